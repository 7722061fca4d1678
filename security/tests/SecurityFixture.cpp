/*
 * Builds a complete company file for each test and gives the tests short ways to read and change
 * it. The constructor opens the file, creates the tables and the first user, then connects a users
 * collection and logs in. Tests act through that collection, while exec(), query() and count() go
 * straight to the same connection, so what was stored can be checked apart from what the
 * collection reports.
 */
#include "security/tests/SecurityFixture.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "security/PasswordHash.h"
#include "security/SecuritySchema.h"
#include "security/clsUser.h"

#include <QDir>
#include <QFile>

namespace nv::test {

// The order matters: the cheaper digest cost is set before the first password is hashed, and the
// tables exist before the first user is written. connectedUsers() uses m_connection, so it comes
// after the open.
SecurityTest::SecurityTest()
{
    // Digests of the tests are cheap; stored forms keep their own cost.
    PasswordHash::setIterations(1000);
    m_prompter = std::make_shared<ScriptedPrompter>();
    m_prompterScope = std::make_unique<PrompterScope>(m_prompter);

    db::OpenOptions options;
    options.key = Key;
    options.create = true;
    options.presenceLock = false;
    m_connection = db::Connection::open(companyPath(), options);
    // The tests do not need their scratch file synced to disk.
    m_connection->executeScript(QStringLiteral("PRAGMA synchronous = OFF"));
    db::Catalogue catalogue(*m_connection);
    for (const db::TableDef& table : securityTables())
        catalogue.createTable(table);
    clsUsers::createFirstUser(*m_connection, QStringLiteral("Supervisor"), SupervisorPassword);

    m_users = connectedUsers();
    EXPECT_TRUE(m_users->Access(QStringLiteral("Supervisor"), SupervisorPassword));
}

// Members are destroyed in reverse order of declaration, so the users collection and this hold on
// the connection go before the scratch folder is removed.
SecurityTest::~SecurityTest() = default;

// The four texts go in together and the two numbers fill %5 and %6 afterwards. An empty filter
// leaves two colons side by side, as in "Ana:Zonas:*::3:3".
QStringList SecurityTest::storedRoleRows() const
{
    QStringList result;
    for (db::Recordset rows = query(QStringLiteral("SELECT * FROM UserRoles ORDER BY [ID]")); !rows.eof();
         rows.moveNext())
        result << QStringLiteral("%1:%2:%3:%4:%5:%6")
                      .arg(rows.field(QStringLiteral("User")).toString(),
                           rows.field(QStringLiteral("Collection")).toString(),
                           rows.field(QStringLiteral("Keyword")).toString(),
                           rows.field(QStringLiteral("Filter")).toString())
                      .arg(rows.field(QStringLiteral("Status")).toInt32())
                      .arg(rows.field(QStringLiteral("Attrib")).toInt32());
    return result;
}

std::shared_ptr<db::Connection> SecurityTest::otherWorkstation() const
{
    db::OpenOptions options;
    options.key = Key;
    options.presenceLock = false;
    auto connection = db::Connection::open(companyPath(), options);
    connection->executeScript(QStringLiteral("PRAGMA synchronous = OFF"));
    return connection;
}

// A failed EXPECT does not stop the test, so the collection is returned even when it could not
// connect.
std::unique_ptr<clsUsers> SecurityTest::connectedUsers() const
{
    auto users = std::make_unique<clsUsers>(logFolder());
    EXPECT_TRUE(users->Connect(m_connection, QStringLiteral("NV1")));
    return users;
}

// One flag sets all three rights. The write goes through m_users, so the current user must hold
// the right to append.
clsUsers::UserPtr SecurityTest::addUser(const QString& code, const QString& password, bool rights)
{
    auto user = std::make_shared<clsUser>();
    user->setUser(code);
    user->setUserName(QStringLiteral("Usuario ") + code);
    user->setPassword(password);
    user->setRightAppend(rights);
    user->setRightEdit(rights);
    user->setRightDelete(rights);
    return m_users->add(user);
}

namespace {

// Names are given without the colon: the pair "u" fills :u in the statement.
db::Command command(db::Connection& connection, const QString& sql, const QList<std::pair<QString, Value>>& params)
{
    db::Command result(connection, sql);
    for (const auto& [name, value] : params)
        result.bind(name, value);
    return result;
}

}  // namespace

void SecurityTest::exec(const QString& sql, const QList<std::pair<QString, Value>>& params) const
{
    command(*m_connection, sql, params).execute();
}

db::Recordset SecurityTest::query(const QString& sql, const QList<std::pair<QString, Value>>& params) const
{
    db::Recordset rows;
    rows.openStatic(command(*m_connection, sql, params));
    return rows;
}

// Reads the first column of the first row, so it suits statements such as count(*) that give a row
// even for an empty table.
qint64 SecurityTest::count(const QString& sql, const QList<std::pair<QString, Value>>& params) const
{
    return query(sql, params).field(0).toInt64();
}

// Table names come from the catalogue, so a new table is covered unasked. The bar after each value
// keeps neighbours from running together into a text that neither holds.
QString SecurityTest::dumpAllRows() const
{
    QString dump;
    for (const QString& table : db::Catalogue(*m_connection).tableNames())
        for (db::Recordset rows = query(QStringLiteral("SELECT * FROM %1").arg(db::quoteIdentifier(table)));
             !rows.eof(); rows.moveNext())
            for (int i = 0; i < rows.fieldCount(); ++i)
                dump += rows.field(i).textOr() + u'|';
    return dump;
}

// A log that cannot be opened gives an empty list, which tests take as nothing logged. Skipping
// empty parts drops the piece after the last line break, so one record counts as 1.
QStringList SecurityTest::logLines() const
{
    QFile file(QDir(logFolder()).filePath(QStringLiteral("Norvanta.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace nv::test
