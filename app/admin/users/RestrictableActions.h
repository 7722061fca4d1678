#pragma once

#include <QList>
#include <QString>

namespace nv {

// A menu option or task that can be restricted per user: its text (the key of
// the user's restriction) and its action code.
struct Restrictable {
    QString text;
    qint16 code;
};

// The menu options (restriction type 1), in the order the user editor offers them.
const QList<Restrictable>& restrictableActions();
// The tasks (restriction type 2), in order.
const QList<Restrictable>& restrictableTasks();

// The action code of the users administration, which nobody may take from himself.
inline constexpr qint16 UsersAdministrationCode = 403;

}  // namespace nv
