#pragma once

#include "testsupport/ErrorOf.h"

#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "security/clsUsers.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace nv::test {

// A company file of its own in a scratch folder, with the security tables and
// the first user "Supervisor" (password "Maestro"), and a users collection
// connected to it and logged in as Supervisor. The security log goes to the
// scratch folder; a scripted prompter answers every question.
class SecurityTest : public ::testing::Test {
protected:
    static inline const QString Key = QStringLiteral("clave-de-la-instalacion");
    static inline const QString SupervisorPassword = QStringLiteral("Maestro");

    SecurityTest();
    ~SecurityTest() override;

    QString companyPath() const { return m_dir.filePath(QStringLiteral("Empresa.nv1")); }
    QString logFolder() const { return m_dir.filePath(QStringLiteral("state")); }
    // A second handle on the company file, as another workstation has.
    std::shared_ptr<db::Connection> otherWorkstation() const;
    // A new collection connected to the company file, nobody logged in.
    std::unique_ptr<clsUsers> connectedUsers() const;

    // Adds a user (through the logged-in Supervisor) and answers it.
    clsUsers::UserPtr addUser(const QString& code, const QString& password, bool rights = false);
    void exec(const QString& sql, const QList<std::pair<QString, Value>>& params = {}) const;
    db::Recordset query(const QString& sql, const QList<std::pair<QString, Value>>& params = {}) const;
    qint64 count(const QString& sql, const QList<std::pair<QString, Value>>& params = {}) const;
    // The UserRoles rows in order: "User:Collection:Keyword:Filter:Status:Attrib".
    QStringList storedRoleRows() const;
    // Every value of every row of every table, as text.
    QString dumpAllRows() const;
    QStringList logLines() const;

    template <class F>
    static NvError errorOf(F&& call)
    {
        return nv::test::errorOf(std::forward<F>(call));
    }

    QTemporaryDir m_dir;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<clsUsers> m_users;
    std::shared_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<PrompterScope> m_prompterScope;
};

}  // namespace nv::test
