#pragma once

// Bare SQLite for the baselines of the benchmarks: one prepared statement
// bound by position and stepped, and the way a benchmark gives up.

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace nv::bench {

[[noreturn]] inline void fail(const char* what, sqlite3* db = nullptr)
{
    std::fprintf(stderr, "benchmark: %s %s\n", what, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

class BareStatement {
public:
    BareStatement(sqlite3* db, const char* sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail("prepare", db);
    }
    ~BareStatement() { sqlite3_finalize(m_statement); }
    BareStatement(const BareStatement&) = delete;
    BareStatement& operator=(const BareStatement&) = delete;

    BareStatement& text(int index, const QString& value)
    {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    BareStatement& real(int index, double value)
    {
        sqlite3_bind_double(m_statement, index, value);
        return *this;
    }
    BareStatement& integer(int index, qint64 value)
    {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    void run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail("step", m_db);
        sqlite3_reset(m_statement);
    }
    sqlite3_stmt* handle() const { return m_statement; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// Steps a bound statement to its end reading every column as text; the row count.
inline qint64 readRows(BareStatement& select)
{
    qint64 rows = 0;
    while (sqlite3_step(select.handle()) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(select.handle()); ++column)
            sqlite3_column_text(select.handle(), column);
        ++rows;
    }
    return rows;
}

// Reads every column of every row of `sql` as text, by bare SQLite; the row count.
inline qint64 bareReadAll(sqlite3* db, const char* sql)
{
    BareStatement select(db, sql);
    return readRows(select);
}

// A keyed file opened by the engine alone, with the program's page size; the
// key is derived at the first read.
inline sqlite3* bareOpenKeyed(const QString& path, const QString& key, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK)
        fail("open", db);
    const QByteArray passphrase = key.toUtf8();
    sqlite3_key(db, passphrase.constData(), int(passphrase.size()));
    sqlite3_exec(db, "PRAGMA cipher_page_size=4096", nullptr, nullptr, nullptr);
    return db;
}

// Each file opened with the key, its schema read and the file closed: what
// the engine needs to open a company and its year.
inline void bareOpen(const QStringList& paths, const QString& key)
{
    for (const QString& path : paths) {
        sqlite3* db = bareOpenKeyed(path, key, SQLITE_OPEN_READWRITE);
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("first read", db);
        sqlite3_close(db);
    }
}

}  // namespace nv::bench
