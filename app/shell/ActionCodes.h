#pragma once

#include <QList>
#include <QString>

namespace nv {

// One action code of the program: what the user editor calls it when it offers
// the code for restriction, the access-history text the command gate writes
// before it opens the target, and the target (Targets.h).
struct ActionCode {
    qint16 code = 0;
    QString label;    // empty: never offered for restriction
    QString history;  // empty: no history line
    QString target;   // empty: the target depends on the command name, or there is none
    bool restrictableTask = false;  // a task inside an editor (9001, 9002), not a menu command
};

// Every action code, in code order.
const QList<ActionCode>& actionCodes();
// The row of a code; none for a code without one.
const ActionCode* findActionCode(qint16 code);
// The target the gate opens for a code and command name: the invoice list
// instead of the document browser when `versionList` is 1 (302), the year
// process of the name (405). Empty when the code opens nothing.
QString targetOf(const ActionCode& row, const QString& name, qint16 versionList);

}  // namespace nv
