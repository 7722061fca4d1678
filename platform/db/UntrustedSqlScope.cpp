/*
 * Puts a policy in force on a connection's statement cache while a scope object lives, then puts
 * back the one it found. An outermost scope builds its policy from the writable tables and the
 * file's table and view names, while a nested one narrows the policy already there. Scopes on one
 * connection must therefore end in the reverse order of their making.
 */
#include "platform/db/UntrustedSqlScope.h"

#include "platform/db/Connection.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/UntrustedPolicy.h"

namespace nv::db {

namespace {

const QString Source = QStringLiteral("UntrustedSqlScope");

// The tables and views of the main file, which no temporary object may hide,
// read again only when the file's schema changed.
const detail::StatementCache::FileObjects& fileObjects(Connection& connection)
{
    detail::Statement version(connection, QStringLiteral("PRAGMA main.schema_version"), Source);
    version.step();
    const qint64 now = version.columnInt64(0);
    detail::StatementCache::FileObjects& known = connection.statements().fileObjects();
    if (known.schemaVersion != now) {
        detail::Statement names(connection,
                                QStringLiteral("SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view')"),
                                Source);
        QSet<QString> objects;
        while (names.step())
            objects.insert(names.columnText(0).toCaseFolded());
        // Names and version are replaced together, so a matching version vouches for the names.
        known = {now, objects};
    }
    return known;
}

detail::UntrustedPolicy outermost(Connection& connection, const QStringList& writableTables)
{
    const detail::StatementCache::FileObjects& objects = fileObjects(connection);
    return detail::UntrustedPolicy(writableTables, objects.names, objects.schemaVersion);
}

}  // namespace

// The connection must already be owned by a shared_ptr, or shared_from_this throws.
UntrustedSqlScope::UntrustedSqlScope(Connection& connection, const QStringList& writableTables)
    : m_connection(connection.shared_from_this()), m_outer(connection.statements().limits())
{
    m_policy = std::make_unique<detail::UntrustedPolicy>(m_outer ? m_outer->narrowedTo(writableTables)
                                                                 : outermost(connection, writableTables));
    connection.statements().limitTo(m_policy.get());
}

// The body runs before m_policy is destroyed, so an open connection is not left pointing at a
// freed policy.
UntrustedSqlScope::~UntrustedSqlScope()
{
    // A connection closed meanwhile has no limits left to restore.
    if (m_connection->isOpen())
        m_connection->statements().limitTo(m_outer);
}

}  // namespace nv::db
