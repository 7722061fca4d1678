#pragma once

#include <QSet>
#include <QString>

namespace nv::db::detail {

// What SQL text written outside the program may prepare: reads anywhere;
// writes to temporary tables and to the tables named; temporary tables, views
// and indexes that hide no table or view of the file. Everything else is
// refused: pragmas other than the table descriptions, transactions and
// savepoints (the caller's stay whole), ATTACH and DETACH, schema changes,
// triggers, and the functions that load code or copy the file.
class UntrustedPolicy {
public:
    // Names compare without regard to letter case.
    UntrustedPolicy(const QStringList& writableTables, const QStringList& fileObjects);

    // The answer to one authorizer request (SQLITE_OK or SQLITE_DENY).
    int decide(int action, const char* first, const char* second, const char* database, const char* inner) const;

    // What an inner scope may do: the tables both allow.
    UntrustedPolicy narrowedTo(const QStringList& writableTables) const;

private:
    UntrustedPolicy() = default;
    bool writable(const char* table, const char* database, const char* inner) const;
    bool hidesFileObject(const char* name) const;

    QSet<QString> m_writable;     // case-folded
    QSet<QString> m_fileObjects;  // case-folded tables and views of the main file
};

}  // namespace nv::db::detail
