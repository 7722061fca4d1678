#pragma once

#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace nv::dberr {
// A statement that outside SQL text may not run (ADO's permission denied).
inline constexpr qint32 PermissionDenied = static_cast<qint32>(0x80040E09);
}  // namespace nv::dberr

namespace nv::db {

class Connection;

namespace detail {
class UntrustedPolicy;
}

// Limits what SQL text written outside the program (an import definition's
// statements and script, a stored query a person may replace, a list layout's
// or a report's source) can do on the connection while the scope lives: it
// reads, writes temporary tables and the tables named, and nothing else. Key,
// cipher, journal and schema pragmas, ATTACH and DETACH, transactions, schema
// changes to the file's tables and loading code are refused at prepare time
// with dberr::PermissionDenied, before anything is written. The program's own
// statements run inside the scope under the same limits, so keep it tight
// around the outside text; a nested scope never allows more than its outer one.
class UntrustedSqlScope {
public:
    explicit UntrustedSqlScope(Connection& connection, const QStringList& writableTables = {});
    ~UntrustedSqlScope();
    UntrustedSqlScope(const UntrustedSqlScope&) = delete;
    UntrustedSqlScope& operator=(const UntrustedSqlScope&) = delete;

private:
    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<detail::UntrustedPolicy> m_policy;
    const detail::UntrustedPolicy* m_outer;
};

}  // namespace nv::db
