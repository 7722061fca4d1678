/*
 * Answers SQLite's authorizer requests from a list of what is allowed, and denies the rest.
 * decide() takes each request and passes writes to writable() and the names of new temporary
 * objects to hidesFileObject(). Both look names up in case-folded sets that are filled when the
 * policy is made and do not change afterwards; makeKey() runs last, since the key is derived from
 * them.
 */
#include "platform/db/detail/UntrustedPolicy.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>

namespace nv::db::detail {

namespace {

// Folds as foldedSet() does, because the sets compare exactly; a null name becomes empty text and
// is looked up like any other.
QString folded(const char* name)
{
    return QString::fromUtf8(name ? name : "").toCaseFolded();
}

QSet<QString> foldedSet(const QStringList& names)
{
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toCaseFolded());
    return set;
}

bool isTemp(const char* database)
{
    return database && qstricmp(database, "temp") == 0;
}

// Pragmas that only describe tables and indexes.
bool isDescribingPragma(const char* name)
{
    static const char* const allowed[] = {"table_info", "table_xinfo", "index_list", "index_info",
                                          "index_xinfo", "foreign_key_list", "collation_list"};
    for (const char* pragma : allowed)
        if (name && qstricmp(name, pragma) == 0)
            return true;
    return false;
}

}  // namespace

// A null name is refused too. The last test is on the first nine letters, so sqlcipher_export and
// whatever else begins that way is caught.
bool isForbiddenFunction(const char* name)
{
    return !name || qstricmp(name, "load_extension") == 0 || qstricmp(name, "fts3_tokenizer") == 0 ||
           qstrnicmp(name, "sqlcipher", 9) == 0;
}

UntrustedPolicy::UntrustedPolicy(const QStringList& writableTables, const QSet<QString>& fileObjects,
                                 qint64 schemaVersion)
    : m_writable(foldedSet(writableTables)), m_fileObjects(fileObjects), m_schemaVersion(schemaVersion)
{
    makeKey();
}

// Takes the intersection, so an inner scope cannot gain a table: {a, b} narrowed to {B, c} leaves
// {b}.
UntrustedPolicy UntrustedPolicy::narrowedTo(const QStringList& writableTables) const
{
    UntrustedPolicy inner;
    inner.m_writable = m_writable & foldedSet(writableTables);
    inner.m_fileObjects = m_fileObjects;
    inner.m_schemaVersion = m_schemaVersion;
    inner.makeKey();
    return inner;
}

void UntrustedPolicy::makeKey()
{
    // The file objects follow from the schema version; names hold no NUL.
    QStringList tables(m_writable.cbegin(), m_writable.cend());
    // A set has no fixed order; unsorted, equal policies could get different keys.
    tables.sort();
    m_key = QString::number(m_schemaVersion) + QChar(0) + tables.join(QChar(0));
}

bool UntrustedPolicy::writable(const char* table, const char* database, const char* inner) const
{
    if (isTemp(database))
        return true;
    // A trigger of the file's own schema writes what it was made to write.
    if (inner)
        return true;
    // A listed name counts in main alone: the same table name in an attached file is refused.
    return database && qstricmp(database, "main") == 0 && m_writable.contains(folded(table));
}

bool UntrustedPolicy::hidesFileObject(const char* name) const
{
    return m_fileObjects.contains(folded(name));
}

int UntrustedPolicy::decide(int action, const char* first, const char* second, const char* database,
                            const char* inner) const
{
    bool allowed = false;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        allowed = true;
        break;
    case SQLITE_FUNCTION:
        allowed = !isForbiddenFunction(second);
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        allowed = writable(first, database, inner);
        break;
    case SQLITE_PRAGMA:
        allowed = isDescribingPragma(first);
        break;
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_VIEW:
        allowed = !hidesFileObject(first);
        break;
    case SQLITE_CREATE_TEMP_INDEX:
        // SQLite passes the index name first and its table second, so here the table's name is
        // checked.
        allowed = !hidesFileObject(second);
        break;
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TEMP_INDEX:
        allowed = true;
        break;
    default:
        // Transactions, savepoints, ATTACH, DETACH, schema changes, triggers
        // (a temporary one would fire on the file's tables later), ANALYZE,
        // REINDEX, virtual tables and anything newer.
        allowed = false;
        break;
    }
    return allowed ? SQLITE_OK : SQLITE_DENY;
}

}  // namespace nv::db::detail
