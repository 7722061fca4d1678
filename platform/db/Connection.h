#pragma once

#include "runtime/NvError.h"
#include "platform/db/Types.h"

#include <QString>
#include <functional>
#include <memory>

struct sqlite3;

namespace nv::db {

namespace detail {
class StatementCache;
}

// One open SQLite (SQLCipher) file. Every connection uses a rollback journal
// (journal_mode=DELETE), keeps temporary storage in memory, and registers the
// text collation NVTEXT, a Unicode-aware like() and the functions IIf, Year,
// Month, Day, DatePart, now(), date() (local), Nz and Val.
//
// "The" connection of a file: call Connection::shared(); it answers the live
// connection of that file in this process (one SQLite handle per file per
// process) or opens one. Connection::open() always opens a new handle (tests,
// work files). Connections are used from one thread.
//
// Statements never stay open between calls, so an idle connection holds no lock.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Opens or creates the file. Raises NvError: dberr::WrongPassword when the
    // key does not open the file (an encrypted file cannot tell a wrong key from
    // damage), dberr::NotADatabase when the file is no database, is encrypted
    // and no key was given, or is plain and a key was given; dberr::LockConflict when
    // another holds the presence lock exclusively, dberr::CommandFailed for a
    // missing file or one that exists when `create` is set. The key never
    // appears in any error text.
    static std::shared_ptr<Connection> open(const QString& path, const OpenOptions& options);
    // A private database in memory (scratch data that must never lie on disk),
    // with the same collation and functions; open(":memory:", {}) is the same.
    static std::shared_ptr<Connection> openMemory();
    // The live connection of the file in this process, or a new one. A live
    // connection is answered only when the key matches the one it was opened with.
    static std::shared_ptr<Connection> shared(const QString& path, const OpenOptions& options);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Rolls back an open transaction (running its rollback hooks) and closes
    // the handle; later use raises.
    void close();
    bool isOpen() const;
    // The absolute path of the file.
    const QString& path() const;
    bool isEncrypted() const;
    // True when another connection, another workstation's or another handle of
    // this process, has the file open (holds its presence lock). Looking takes
    // this handle's lock exclusive for an instant and gives it back.
    bool openElsewhere();

    LockWait lockWait() const;
    void setLockWait(LockWait wait);

    // Starts a transaction and answers its level (1 = outermost: BEGIN IMMEDIATE,
    // so a lock conflict surfaces here; deeper levels are savepoints).
    int beginTrans();
    // Commits the innermost level. A failed commit of level 1 leaves it open.
    void commitTrans();
    // Rolls back the innermost level only.
    void rollbackTrans();
    // 0 when no transaction is open.
    int transactionLevel() const;

    // For ReadScope: begins a read transaction when none and no write
    // transaction is open (true when it did), and ends the one begun. A write,
    // a transaction begun, a script, attach or detach end it first.
    bool beginRead();
    void endRead() noexcept;

    // Hooks tie work outside the database (events, cached figures) to the fate
    // of the writes made so far in the innermost open level:
    // - afterCommit runs once the outermost level commits, at once when no
    //   transaction is open. A savepoint rolled back drops it; a savepoint
    //   released hands it to the enclosing level.
    // - onRollback runs when its level, or an enclosing one, is rolled back
    //   (also when SQLite abandoned the transaction after an error, and by
    //   close()); dropped when the outermost level commits. Outside a
    //   transaction there is nothing to undo and it is dropped.
    // Commit hooks run in the order registered, rollback hooks newest first.
    // A hook may open a new transaction. When a hook throws, the others still
    // run and the first exception is raised afterwards (after the error of the
    // commit or rollback itself, when that failed); the commit or rollback
    // stands and transactionLevel() already answers the new level.
    void afterCommit(std::function<void()> hook);
    void onRollback(std::function<void()> hook);

    // Runs SQL written by code, without values (DDL, fixed maintenance
    // statements); several statements separated by ";" are allowed.
    void executeScript(const QString& sql);

    qint64 lastInsertId() const;

    // Moves on whenever a write to the file commits, through this connection or
    // any other: two equal stamps mean nothing was written in between, so what
    // was read then still stands.
    struct ChangeStamp {
        qint64 others = 0;
        qint64 own = 0;
        bool operator==(const ChangeStamp&) const = default;
    };
    ChangeStamp changeStamp();

    // Attaches another file under `alias` (path and key travel as bound
    // parameters; an empty key attaches a plain file). Not inside a transaction.
    void attach(const QString& path, const QString& alias, const QString& key);
    void detach(const QString& alias);

    // For the layer's own classes.
    sqlite3* nativeHandle() const;
    detail::StatementCache& statements();

private:
    friend class FlatLevels;
    struct Private;
    explicit Connection(std::unique_ptr<Private> d);

    std::unique_ptr<Private> d;
};

// True when the error is another connection holding the file (SQLite BUSY or
// LOCKED after the lock wait, or an exclusive presence lock).
bool isLockConflict(const NvError& error);

// Reads made while it lives share one read transaction: the file is locked
// and checked once instead of once a statement, and every read sees the file
// as the first one found it. It holds other connections' writes back until it
// goes, so it spans reads only, never a question to the user. Inside a
// transaction, or another scope, it adds nothing.
class ReadScope {
public:
    explicit ReadScope(Connection& connection);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    Connection& m_connection;
    bool m_began;
};

// While it lives, the levels begun inside the innermost level open when it
// was made take no savepoint of the engine, which copies (and encrypts) every
// page a level first writes: they are counted only, their hooks kept as
// always. Their writes are undone only with the level that holds them, so a
// counted level rolled back after it wrote spoils the scope: the caller
// rolls that level back and does its work again without the scope. The scope
// ends with its level.
class FlatLevels {
public:
    explicit FlatLevels(Connection& connection);
    ~FlatLevels();
    FlatLevels(const FlatLevels&) = delete;
    FlatLevels& operator=(const FlatLevels&) = delete;

    bool spoiled() const;

private:
    Connection& m_connection;
    int m_previousFrom = 0;
    bool m_previousSpoiled = false;
};

// While it lives, the connection's statements fire no trigger (SQLite's own
// switch of the connection; statements prepared before are prepared again).
// For a writer that keeps, inside its own transaction, what the triggers
// would keep, for many rows at once. Other connections fire theirs as always.
class TriggersOff {
public:
    explicit TriggersOff(Connection& connection);
    ~TriggersOff();
    TriggersOff(const TriggersOff&) = delete;
    TriggersOff& operator=(const TriggersOff&) = delete;

private:
    Connection& m_connection;
    int m_enabled = 1;
};

// Rolls back unless committed: the usual way to write.
//     Transaction tx(*conn);  ...writes...  tx.commit();
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    int level() const { return m_level; }

private:
    Connection& m_connection;
    int m_level;
    bool m_open = true;
};

}  // namespace nv::db
