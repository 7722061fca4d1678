#pragma once

// The layer's own access to SQLCipher; never included by public headers.

#include "runtime/NvError.h"
#include "runtime/Value.h"

#include <sqlcipher/sqlite3.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nv::db {
class Connection;
}

namespace nv::db::detail {

// The layer's error for an SQLite result code: BUSY/LOCKED -> LockConflict,
// CONSTRAINT -> IntegrityViolation (a Text(n) length check -> DataOverflow),
// TOOBIG -> DataOverflow, NOTADB -> NotADatabase, AUTH -> PermissionDenied,
// others -> CommandFailed.
// The description is Spanish followed by SQLite's message.
NvError sqliteError(int resultCode, const QString& sqliteMessage, const QString& source);
[[noreturn]] void raiseSqlite(sqlite3* db, int resultCode, const QString& source);

class ColumnSet;
class UntrustedPolicy;

// The key under which a statement is kept: its text, and while limits of
// outside SQL are set, their key too, so that outside text reuses only a
// statement the authorizer checked under limits that decide alike. The
// program's own text has no limits key.
struct StatementKey {
    QString limits;
    QString sql;
    friend bool operator==(const StatementKey& a, const StatementKey& b)
    {
        return a.limits.isNull() == b.limits.isNull() && a.sql == b.sql && a.limits == b.limits;
    }
    friend size_t qHash(const StatementKey& key, size_t seed = 0) { return qHashMulti(seed, key.limits, key.sql); }
};

// Prepared statements of one connection, kept reset between uses so that none
// holds a lock; prepared again only when the schema changes. Every statement
// of the connection is prepared here or by the connection's own exec(), so the
// cache also keeps the limits of outside SQL text (UntrustedSqlScope) that the
// connection's authorizer applies.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : m_db(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The key under which the text's statement is kept.
    StatementKey cacheKey(const QString& sql) const;
    struct Entry;
    // A statement taken for one use: its cache entry, none when the entry was
    // in use already and the statement lives only for this use.
    struct Use {
        sqlite3_stmt* statement = nullptr;
        Entry* entry = nullptr;
    };
    // A reset statement for the key's text; the caller gives it back with release().
    Use acquire(const StatementKey& key, const QString& source);
    void release(const Use& use);
    void clear();

    // None: the program's own text.
    void limitTo(const UntrustedPolicy* policy) { m_limits = policy; }
    const UntrustedPolicy* limits() const { return m_limits; }

    // The main file's tables and views (case-folded) at a schema version,
    // kept for the limits of outside SQL.
    struct FileObjects {
        qint64 schemaVersion = -1;
        QSet<QString> names;
    };
    FileObjects& fileObjects() { return m_fileObjects; }

    // Marks statements the layer runs for itself (transactions, pragmas of the
    // open, scripts of code) while it lives: no limits apply to them.
    class ProgramText {
    public:
        explicit ProgramText(StatementCache& cache) : m_cache(cache), m_outer(cache.m_programText)
        {
            cache.m_programText = true;
        }
        ~ProgramText() { m_cache.m_programText = m_outer; }
        ProgramText(const ProgramText&) = delete;
        ProgramText& operator=(const ProgramText&) = delete;

    private:
        StatementCache& m_cache;
        bool m_outer;
    };

    // The connection's authorizer; its argument is the cache.
    static int authorize(void* cache, int action, const char* first, const char* second, const char* database,
                         const char* inner);

    struct Entry {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
        // Its result columns as last read.
        std::shared_ptr<const ColumnSet> columns = {};
        // Its ":name" parameters found so far, with their indexes: the text fixes them.
        std::vector<std::pair<QString, int>> parameters = {};
    };

private:
    struct KeyHash {
        size_t operator()(const StatementKey& key) const { return qHash(key); }
    };
    // The entries taken last, by their keys: statements run row after row
    // with the same text are found again without hashing the text.
    struct Recent {
        StatementKey key;
        Entry* entry = nullptr;
    };
    static constexpr size_t RecentCount = 4;
    Entry* recent(const StatementKey& key);

    sqlite3* m_db;
    const UntrustedPolicy* m_limits = nullptr;
    bool m_programText = false;
    mutable bool m_refused = false;  // the authorizer refused part of the statement being prepared
    // Node-based: an entry stays where it is while others come and go.
    std::unordered_map<StatementKey, Entry, KeyHash> m_entries;
    std::array<Recent, RecentCount> m_recent;
    size_t m_nextRecent = 0;
    FileObjects m_fileObjects;
};

// One use of a cached statement: bind, step, read; reset when it goes.
class Statement {
public:
    Statement(Connection& connection, const QString& sql, const QString& source);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return m_statement; }
    sqlite3* db() const { return m_db; }

    // 1-based index of ":name", 0 when the SQL has no such parameter.
    int parameterIndex(const QString& name) const;
    void bindInt64(int index, qint64 value);
    void bindText(int index, const QString& value);
    // Binds a value by its own type (Currency as ten-thousandths, Date as text).
    void bindValue(int index, const Value& value, bool asBlob = false);

    // True while a row is available; false when done. Raises the mapped error.
    bool step();
    // Runs to the end and answers the rows changed.
    qint64 run();
    // Ready for the next run: reset, its values and their room cleared.
    void rewind();

    QString columnText(int column) const;
    qint64 columnInt64(int column) const;
    // The result columns as the statement is prepared now: taken after a step,
    // which prepares it again when the schema changed since.
    std::shared_ptr<const ColumnSet> columns() const;

private:
    int engineParameterIndex(const QString& name) const;

    Connection& m_connection;
    sqlite3* m_db;
    StatementCache::Use m_use;
    sqlite3_stmt* m_statement;
    QString m_source;
    // Room for the text bound during this use: the engine reads it in place
    // until the statement is given back, and nothing here is written twice.
    std::array<char, 256> m_texts;
    size_t m_textsUsed = 0;
};

}  // namespace nv::db::detail
