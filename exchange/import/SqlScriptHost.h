#pragma once

#include "library/ScriptHost.h"

#include <QHash>
#include <QStringList>

namespace nv::dataimport {

// The script host of the import definitions. No general script engine is fed
// by a data file: a script is procedures of one connection argument whose
// lines each run one literal statement on it,
//
//     Sub Main(conn)
//         conn.Execute "UPDATE Clientes SET Zona = '01' WHERE Zona IS NULL"
//     End Sub
//
// with blank lines and comments ("'" or "Rem") between. Anything else
// (message boxes, variables, loops) does not compile here, so the caller's
// run answers -1.
class SqlScriptHost : public ScriptHost {
public:
    void addCode(const QString& source) override;
    bool hasProcedure(const QString& name) const override;
    // Runs the statements on the connection given as the only argument.
    void run(const QString& name, const QList<Value>& arguments) override;
    void reset() override { m_procedures.clear(); }

private:
    struct Procedure {
        QString parameter;
        QStringList statements;
    };
    QHash<QString, Procedure> m_procedures;  // by case-folded name
};

}  // namespace nv::dataimport
