#include "platform/db/UntrustedSqlScope.h"

#include "platform/db/Connection.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/UntrustedPolicy.h"

namespace nv::db {

namespace {

// The tables and views of the main file, which no temporary object may hide.
QStringList fileObjects(Connection& connection)
{
    detail::Statement names(connection,
                            QStringLiteral("SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view')"),
                            QStringLiteral("UntrustedSqlScope"));
    QStringList objects;
    while (names.step())
        objects << names.columnText(0);
    return objects;
}

}  // namespace

UntrustedSqlScope::UntrustedSqlScope(Connection& connection, const QStringList& writableTables)
    : m_connection(connection.shared_from_this()), m_outer(connection.statements().limits())
{
    m_policy = std::make_unique<detail::UntrustedPolicy>(
        m_outer ? m_outer->narrowedTo(writableTables) : detail::UntrustedPolicy(writableTables, fileObjects(connection)));
    connection.statements().limitTo(m_policy.get());
}

UntrustedSqlScope::~UntrustedSqlScope()
{
    // A connection closed meanwhile has no limits left to restore.
    if (m_connection->isOpen())
        m_connection->statements().limitTo(m_outer);
}

}  // namespace nv::db
