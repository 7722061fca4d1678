#pragma once

#include <QSet>
#include <QString>

namespace nv::db::detail {

// The functions that load code or copy the file elsewhere (SQLCipher's own
// among them): outside text never calls them, nor does the body of a view or
// trigger of any file, whoever's statement reads it.
bool isForbiddenFunction(const char* name);

// What SQL text written outside the program may prepare: reads anywhere;
// writes to temporary tables and to the tables named; temporary tables, views
// and indexes that hide no table or view of the file. Everything else is
// refused: pragmas other than the table descriptions, transactions and
// savepoints (the caller's stay whole), ATTACH and DETACH, schema changes,
// triggers, and the functions that load code or copy the file.
class UntrustedPolicy {
public:
    // Names compare without regard to letter case; `fileObjects` come
    // case-folded, as read at the file's `schemaVersion`.
    UntrustedPolicy(const QStringList& writableTables, const QSet<QString>& fileObjects, qint64 schemaVersion);

    // The answer to one authorizer request (SQLITE_OK or SQLITE_DENY).
    int decide(int action, const char* first, const char* second, const char* database, const char* inner) const;

    // What an inner scope may do: the tables both allow.
    UntrustedPolicy narrowedTo(const QStringList& writableTables) const;

    // Equal for two policies that decide alike, so that a statement prepared
    // under one may serve the other.
    const QString& cacheKey() const { return m_key; }

private:
    UntrustedPolicy() = default;
    void makeKey();
    bool writable(const char* table, const char* database, const char* inner) const;
    bool hidesFileObject(const char* name) const;

    QSet<QString> m_writable;     // case-folded
    QSet<QString> m_fileObjects;  // case-folded tables and views of the main file
    qint64 m_schemaVersion = -1;
    QString m_key;
};

}  // namespace nv::db::detail
