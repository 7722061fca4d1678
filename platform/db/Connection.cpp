#include "platform/db/Connection.h"

#include "platform/files/PresenceLock.h"
#include "platform/files/WriteTurn.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/SqlFunctions.h"
#include "platform/db/detail/TextRules.h"
#include "platform/db/detail/WriteWatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace nv::db {

namespace {

const QString OpenSource = QStringLiteral("Connection.open");
const QString MemoryPath = QStringLiteral(":memory:");
const QString TransSource = QStringLiteral("Connection.Trans");

// Compares keys of live connections without keeping them: a keyed digest
// with a secret of this process.
QByteArray keyFingerprint(const QString& key)
{
    static const QByteArray secret = [] {
        QByteArray bytes(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 8);
        return bytes;
    }();
    return QMessageAuthenticationCode::hash(key.toUtf8(), secret, QCryptographicHash::Sha256);
}

QString normalisedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QHash<QString, std::weak_ptr<Connection>>& registry()
{
    static QHash<QString, std::weak_ptr<Connection>> connections;
    return connections;
}

void wipe(QByteArray& bytes)
{
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

// True when SQLite reads the file without a key. Asked through SQLite, never
// with a file descriptor of our own: closing one would drop the locks SQLite
// holds on the file for other connections of this process.
bool isPlainDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    bool plain = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                 sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return plain;
}

// Files are made with 4,096-byte pages; files made before with 1,024-byte
// pages still open. An encrypted file does not tell its page size, so an open
// or attach that fails with the new size tries the old one.
constexpr int PageSize = 4096;
constexpr int OldPageSize = 1024;
// Room for the pages of a working year of 100,000 documents (in KiB); taken only as pages are read.
constexpr const char* CacheSizePragma = "PRAGMA cache_size=-262144";

// The page size SQLCipher gives files attached from now on, also in this
// process's other connections.
void setAttachPageSize(sqlite3* db, int size)
{
    const QByteArray pragma = "PRAGMA cipher_default_page_size=" + QByteArray::number(size);
    sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
}

bool isNotADatabase(const NvError& error)
{
    return error.number() == dberr::NotADatabase;
}

using Hooks = std::vector<std::function<void()>>;

// Runs every hook and answers the first exception one raised.
std::exception_ptr runHooks(Hooks hooks, bool newestFirst)
{
    if (newestFirst)
        std::reverse(hooks.begin(), hooks.end());
    std::exception_ptr first;
    for (const auto& hook : hooks) {
        try {
            hook();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    return first;
}

void raiseIf(const std::exception_ptr& failure)
{
    if (failure)
        std::rethrow_exception(failure);
}

// What the person is told when a file does not open with the installation's
// password: SQLCipher cannot tell a wrong password from a damaged file or
// from one that is no database at all.
NvError unreadableFile(const QString& path, const QString& source)
{
    return NvError(dberr::WrongPassword,
                   QStringLiteral("No se puede leer el archivo %1: no es una base de datos de Norvanta, está dañado "
                                  "o se creó con las claves de otra instalación (véase «The installation's secrets» "
                                  "en el README)")
                       .arg(QFileInfo(path).absoluteFilePath()),
                   source);
}

NvError abandonedTransaction()
{
    return NvError(dberr::CommandFailed,
                   QStringLiteral("La transacción fue anulada por un error anterior; no se guardó nada"), TransSource);
}

}  // namespace

struct Connection::Private {
    // The hooks of one open level; levels[0] is the outermost.
    struct LevelHooks {
        Hooks commit;
        Hooks rollback;
        bool counted = false;  // no savepoint of the engine (FlatLevels)
        qint64 changes = 0;    // the connection's changes when a counted level began
    };
    sqlite3* db = nullptr;
    QString path;
    bool encrypted = false;
    QByteArray fingerprint;
    LockWait wait;
    int level = 0;
    std::vector<LevelHooks> levels;  // one per open level
    QElapsedTimer busyTimer;
    files::PresenceLock presence;
    std::unique_ptr<files::WriteTurn> turn;  // none for memory and read-only files
    bool startingWrite = false;              // BEGIN IMMEDIATE is running
    bool reading = false;                    // a ReadScope's transaction is open
    qint64 ownCommits = 0;                   // writes this handle committed
    std::unique_ptr<detail::StatementCache> statements;
    int flatFrom = 0;      // levels inside this one are counted only (FlatLevels); 0 = none
    bool spoiled = false;  // a counted level that wrote was rolled back

    ~Private() { closeHandle(); }

    void closeHandle()
    {
        if (db)
            sqlite3_set_authorizer(db, nullptr, nullptr);
        statements.reset();
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
        presence.unlock();
    }

    // Forgets the levels from `from` (1 = all) inward and answers their
    // rollback hooks in the order registered; their commit hooks are dropped.
    Hooks abandonLevels(int from)
    {
        if (from <= flatFrom)
            flatFrom = 0;
        Hooks undo;
        for (size_t i = size_t(from - 1); i < levels.size(); ++i)
            std::move(levels[i].rollback.begin(), levels[i].rollback.end(), std::back_inserter(undo));
        levels.resize(size_t(from - 1));
        return undo;
    }

    sqlite3* handle() const
    {
        if (!db)
            throw NvError(dberr::CommandFailed, QStringLiteral("La conexión está cerrada"), QStringLiteral("Connection"));
        return db;
    }

    // Runs statements the program wrote (transactions, pragmas of the open,
    // scripts of code), also while outside text has its limits.
    void exec(const char* sql, const QString& source) const
    {
        sqlite3* h = handle();
        const detail::StatementCache::ProgramText own(*statements);
        detail::forgetNoRoomWrite();
        const int rc = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            detail::raiseSqlite(h, rc, source);
    }

    void setPageSize(int size) const
    {
        exec(("PRAGMA cipher_page_size=" + QByteArray::number(size)).constData(), OpenSource);
    }

    // The first read proves the key (and finds the page size of an encrypted file).
    void readFirstPage() const
    {
        constexpr const char* FirstRead = "SELECT count(*) FROM sqlite_master";
        if (!encrypted) {
            exec(FirstRead, OpenSource);
            return;
        }
        setAttachPageSize(db, PageSize);
        setPageSize(PageSize);
        try {
            exec(FirstRead, OpenSource);
        } catch (const NvError& error) {
            if (!isNotADatabase(error))
                throw;
            setPageSize(OldPageSize);
            exec(FirstRead, OpenSource);
        }
    }

    // Waits for another connection's lock in short sleeps of random length
    // until the configured time has passed; SQLite then reports BUSY. A writer
    // waiting to start is marked, so that others let it have its turn.
    static int busyHandler(void* self, int attempt)
    {
        auto* d = static_cast<Private*>(self);
        if (attempt == 0) {
            d->busyTimer.start();
            if (d->turn && d->startingWrite)
                d->turn->startWaiting();
        }
        const qint64 left = qint64(d->wait.totalMs()) - d->busyTimer.elapsed();
        if (left <= 0)
            return 0;
        const qint64 slice = QRandomGenerator::global()->bounded(MinPollMs, MaxPollMs + 1);
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(left, 1, std::min<qint64>(slice, d->wait.delayMs))));
        return 1;
    }

    // Starts the outermost write transaction after letting waiting writers go first.
    void beginWrite()
    {
        if (turn)
            turn->giveWay(GiveWayMs);
        startingWrite = true;
        const auto done = qScopeGuard([this] {
            startingWrite = false;
            if (turn)
                turn->stopWaiting();
        });
        exec("BEGIN IMMEDIATE", TransSource);
    }

    // A waiter looks for the lock every few milliseconds; one who gives way
    // waits long enough for every marked waiter to look at least twice.
    static constexpr int MinPollMs = 2;
    static constexpr int MaxPollMs = 10;
    static constexpr int GiveWayMs = 3 * MaxPollMs;
};

Connection::Connection(std::unique_ptr<Private> p) : d(std::move(p)) {}

Connection::~Connection() = default;

std::shared_ptr<Connection> Connection::openMemory()
{
    return open(MemoryPath, OpenOptions{});
}

std::shared_ptr<Connection> Connection::open(const QString& path, const OpenOptions& options)
{
    const bool memory = path == MemoryPath;
    auto p = std::make_unique<Private>();
    p->path = memory ? path : normalisedPath(path);
    p->encrypted = !options.key.isEmpty();
    p->fingerprint = keyFingerprint(options.key);
    p->wait = options.lockWait;

    const bool exists = memory || QFileInfo::exists(p->path);
    const bool create = options.create && !memory;
    if (create && exists)
        throw NvError(dberr::CommandFailed, QStringLiteral("Ya existe el archivo %1").arg(p->path), OpenSource);
    if (!options.create && !exists)
        throw NvError(dberr::CommandFailed, QStringLiteral("No existe el archivo %1").arg(p->path), OpenSource);
    // SQLite would take an empty file for a new, empty database.
    if (!create && !memory && QFileInfo(p->path).size() == 0)
        throw NvError(dberr::NotADatabase,
                      QStringLiteral("El archivo %1 está vacío (0 bytes): no es una base de datos de Norvanta o se "
                                     "perdió su contenido")
                          .arg(p->path),
                      OpenSource);
    if (options.presenceLock && !memory &&
        !p->presence.lock(p->path, files::PresenceLock::Mode::Shared, p->wait.totalMs()))
        throw NvError(dberr::LockConflict,
                      QStringLiteral("El archivo %1 está siendo usado en forma exclusiva por otra estación").arg(p->path),
                      OpenSource);

    int flags = SQLITE_OPEN_NOMUTEX;
    if (options.readOnly)
        flags |= SQLITE_OPEN_READONLY;
    else
        flags |= SQLITE_OPEN_READWRITE | (create || memory ? SQLITE_OPEN_CREATE : 0);
    auto discard = [&] {
        p->closeHandle();
        if (create) {
            QFile::remove(p->path);
            QFile::remove(p->path + QStringLiteral("-journal"));
        }
    };
    int rc = sqlite3_open_v2(QFile::encodeName(p->path).constData(), &p->db, flags, detail::watchedFileLayer());
    if (rc != SQLITE_OK) {
        const NvError error(dberr::CommandFailed,
                            NvError::withEngineText(QStringLiteral("No se pudo abrir el archivo %1").arg(p->path),
                                                    QString::fromUtf8(p->db ? sqlite3_errmsg(p->db) : "")),
                            OpenSource);
        discard();
        throw error;
    }
    if (p->encrypted) {
        // The passphrase itself keys the file (SQLCipher derives the page key
        // with PBKDF2 at each open), so every file stays openable with the
        // password alone; shared() keeps that cost to once per file and process.
        QByteArray key = options.key.toUtf8();
        rc = sqlite3_key(p->db, key.constData(), int(key.size()));
        wipe(key);
        if (rc != SQLITE_OK) {
            discard();
            throw NvError(dberr::CommandFailed, QStringLiteral("No se pudo aplicar la contraseña"), OpenSource);
        }
    }
    detail::registerTextRules(p->db);
    detail::registerSqlFunctions(p->db);
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
    // An engine that has it keeps views and triggers to harmless functions itself (the authorizer does as well).
    sqlite3_db_config(p->db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
#endif
    sqlite3_busy_handler(p->db, &Private::busyHandler, p.get());
    sqlite3_commit_hook(
        p->db,
        [](void* self) {
            ++static_cast<Private*>(self)->ownCommits;
            return 0;
        },
        p.get());
    // Only files other workstations may share need turns; a held or new file has one writer.
    if (!memory && !options.readOnly && options.presenceLock)
        p->turn = std::make_unique<files::WriteTurn>(p->path);
    p->statements = std::make_unique<detail::StatementCache>(p->db);
    sqlite3_set_authorizer(p->db, &detail::StatementCache::authorize, p->statements.get());

    try {
        // The first read proves the key; a new file gets its first page now so
        // that it is a real (encrypted) database from the start.
        p->readFirstPage();
        p->exec(CacheSizePragma, OpenSource);
        if (!options.readOnly && !memory)
            p->exec("PRAGMA journal_mode=DELETE", OpenSource);
        p->exec("PRAGMA temp_store=MEMORY", OpenSource);
        if (create)
            p->exec("PRAGMA user_version=0; CREATE TABLE nv_init(x); DROP TABLE nv_init", OpenSource);
    } catch (const NvError& error) {
        discard();
        if (error.number() == dberr::NotADatabase && p->encrypted && isPlainDatabase(p->path))
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("El archivo %1 no es una base de datos cifrada").arg(p->path), OpenSource);
        if (error.number() == dberr::NotADatabase && p->encrypted)
            throw unreadableFile(path, OpenSource);
        if (error.number() == dberr::NotADatabase)
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("El archivo %1 no es una base de datos o está cifrado").arg(
                              QFileInfo(path).absoluteFilePath()),
                          OpenSource);
        throw;
    }
    return std::shared_ptr<Connection>(new Connection(std::move(p)));
}

std::shared_ptr<Connection> Connection::shared(const QString& path, const OpenOptions& options)
{
    auto& connections = registry();
    const QString key = normalisedPath(path);
    if (auto live = connections.value(key).lock(); live && live->isOpen()) {
        if (live->d->fingerprint != keyFingerprint(options.key))
            throw NvError(dberr::WrongPassword,
                          QStringLiteral("La contraseña de la base de datos no es válida para el archivo %1").arg(key),
                          OpenSource);
        return live;
    }
    for (auto it = connections.begin(); it != connections.end();)
        it = it->expired() ? connections.erase(it) : std::next(it);
    auto connection = open(path, options);
    connections.insert(key, connection);
    return connection;
}

void Connection::close()
{
    endRead();
    if (d->db)
        d->statements->limitTo(nullptr);
    if (d->db && d->level > 0 && !sqlite3_get_autocommit(d->db))
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    d->level = 0;
    // The hooks may still read the file (a cache reloading its rows).
    const std::exception_ptr failure = runHooks(d->abandonLevels(1), true);
    d->closeHandle();
    raiseIf(failure);
}

bool Connection::isOpen() const
{
    return d->db != nullptr;
}

const QString& Connection::path() const
{
    return d->path;
}

bool Connection::openElsewhere()
{
    files::PresenceLock& presence = d->presence;
    if (!presence.isLocked())
        return files::PresenceLock::isShared(d->path);
    if (presence.mode() == files::PresenceLock::Mode::Exclusive)
        return false;  // nobody else can hold it
    if (!presence.tryLock(d->path, files::PresenceLock::Mode::Exclusive))
        return true;
    // Back to what it held: a lock converted by its own holder never conflicts.
    presence.tryLock(d->path, files::PresenceLock::Mode::Shared);
    return false;
}

bool Connection::isEncrypted() const
{
    return d->encrypted;
}

LockWait Connection::lockWait() const
{
    return d->wait;
}

void Connection::setLockWait(LockWait wait)
{
    d->wait = wait;
}

int Connection::beginTrans()
{
    endRead();
    const bool counted = d->flatFrom > 0 && d->level >= d->flatFrom;
    if (d->level == 0)
        d->beginWrite();
    else if (!counted)
        d->exec(QStringLiteral("SAVEPOINT nv_%1").arg(d->level + 1).toUtf8().constData(), TransSource);
    Private::LevelHooks& opened = d->levels.emplace_back();
    opened.counted = counted;
    if (counted)
        opened.changes = sqlite3_total_changes(d->db);
    return ++d->level;
}

void Connection::commitTrans()
{
    sqlite3* h = d->handle();
    if (d->level == 0)
        throw NvError(dberr::CommandFailed, QStringLiteral("No hay ninguna transacción activa"), TransSource);
    if (sqlite3_get_autocommit(h)) {
        // SQLite already rolled the whole transaction back after an error.
        d->level = 0;
        runHooks(d->abandonLevels(1), true);
        throw abandonedTransaction();
    }
    if (d->level > 1) {
        if (!d->levels.back().counted)
            d->exec(QStringLiteral("RELEASE nv_%1").arg(d->level).toUtf8().constData(), TransSource);
        if (--d->level < d->flatFrom)
            d->flatFrom = 0;
        Private::LevelHooks released = std::move(d->levels.back());
        d->levels.pop_back();
        Private::LevelHooks& enclosing = d->levels.back();
        std::move(released.commit.begin(), released.commit.end(), std::back_inserter(enclosing.commit));
        std::move(released.rollback.begin(), released.rollback.end(), std::back_inserter(enclosing.rollback));
        return;
    }
    d->exec("COMMIT", TransSource);
    d->level = 0;
    d->flatFrom = 0;
    Hooks done = std::move(d->levels.front().commit);
    d->levels.clear();
    raiseIf(runHooks(std::move(done), false));
}

void Connection::rollbackTrans()
{
    sqlite3* h = d->handle();
    if (d->level == 0)
        throw NvError(dberr::CommandFailed, QStringLiteral("No hay ninguna transacción activa"), TransSource);
    const int level = d->level--;
    if (sqlite3_get_autocommit(h)) {
        // SQLite already rolled back; the outer levels are gone as well.
        d->level = 0;
        const std::exception_ptr failure = runHooks(d->abandonLevels(1), true);
        if (level > 1)
            throw abandonedTransaction();
        raiseIf(failure);
        return;
    }
    // The level counts as gone even when the statement fails, so its hooks run in any case.
    const Private::LevelHooks& closing = d->levels.back();
    const bool counted = closing.counted;
    // Its writes stay until the level that holds them is rolled back.
    if (counted && sqlite3_total_changes(h) != closing.changes)
        d->spoiled = true;
    Hooks undo = d->abandonLevels(level);
    std::exception_ptr failure;
    try {
        if (level == 1)
            d->exec("ROLLBACK", TransSource);
        else if (!counted)
            d->exec(QStringLiteral("ROLLBACK TO nv_%1; RELEASE nv_%1").arg(level).toUtf8().constData(), TransSource);
    } catch (...) {
        failure = std::current_exception();
    }
    const std::exception_ptr hookFailure = runHooks(std::move(undo), true);
    raiseIf(failure ? failure : hookFailure);
}

int Connection::transactionLevel() const
{
    return d->level;
}

bool Connection::beginRead()
{
    // A transaction the connection's text opened itself (a script's savepoint) already holds the reads together.
    if (d->level > 0 || d->reading || !sqlite3_get_autocommit(d->handle()))
        return false;
    d->exec("BEGIN DEFERRED", TransSource);
    d->reading = true;
    return true;
}

void Connection::endRead() noexcept
{
    if (!d->reading)
        return;
    d->reading = false;
    if (!d->db || sqlite3_get_autocommit(d->db))
        return;
    // The program's own text: outside SQL running meanwhile may not end transactions, but this one must end.
    const detail::StatementCache::ProgramText own(*d->statements);
    // A transaction that wrote nothing ends either way; a failed end must not leave the lock held.
    if (sqlite3_exec(d->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::afterCommit(std::function<void()> hook)
{
    if (d->level == 0)
        hook();
    else
        d->levels.back().commit.push_back(std::move(hook));
}

void Connection::onRollback(std::function<void()> hook)
{
    if (d->level > 0)
        d->levels.back().rollback.push_back(std::move(hook));
}

void Connection::executeScript(const QString& sql)
{
    endRead();
    d->exec(sql.toUtf8().constData(), QStringLiteral("Connection.executeScript"));
}

qint64 Connection::lastInsertId() const
{
    return sqlite3_last_insert_rowid(d->handle());
}

Connection::ChangeStamp Connection::changeStamp()
{
    // The engine's count moves only for other connections' writes; this one's are counted by its commit hook.
    detail::Statement version(*this, QStringLiteral("PRAGMA data_version"), QStringLiteral("Connection.changeStamp"));
    version.step();
    return {version.columnInt64(0), d->ownCommits};
}

void Connection::attach(const QString& path, const QString& alias, const QString& key)
{
    endRead();
    detail::Statement attach(*this, QStringLiteral("ATTACH DATABASE :path AS :alias KEY :key"),
                             QStringLiteral("Connection.attach"));
    attach.bindText(attach.parameterIndex(QStringLiteral("path")), QFileInfo(path).absoluteFilePath());
    attach.bindText(attach.parameterIndex(QStringLiteral("alias")), alias);
    attach.bindText(attach.parameterIndex(QStringLiteral("key")), key);
    try {
        try {
            attach.run();
        } catch (const NvError& error) {
            if (key.isEmpty() || !isNotADatabase(error) || !QFileInfo::exists(path))
                throw;
            setAttachPageSize(d->db, OldPageSize);
            try {
                attach.run();
            } catch (...) {
                setAttachPageSize(d->db, PageSize);
                throw;
            }
            setAttachPageSize(d->db, PageSize);
        }
    } catch (const NvError& error) {
        if (error.number() == dberr::NotADatabase && !key.isEmpty())
            throw unreadableFile(path, QStringLiteral("Connection.attach"));
        throw;
    }
}

void Connection::detach(const QString& alias)
{
    endRead();
    detail::Statement detach(*this, QStringLiteral("DETACH DATABASE :alias"), QStringLiteral("Connection.detach"));
    detach.bindText(1, alias);
    detach.run();
}

sqlite3* Connection::nativeHandle() const
{
    return d->handle();
}

detail::StatementCache& Connection::statements()
{
    d->handle();
    return *d->statements;
}

bool isLockConflict(const NvError& error)
{
    return error.number() == dberr::LockConflict;
}

TriggersOff::TriggersOff(Connection& connection) : m_connection(connection)
{
    sqlite3* db = m_connection.nativeHandle();
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &m_enabled);
    int now = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &now);
}

TriggersOff::~TriggersOff()
{
    int now = 0;
    sqlite3_db_config(m_connection.nativeHandle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, m_enabled, &now);
}

FlatLevels::FlatLevels(Connection& connection) : m_connection(connection)
{
    Connection::Private& d = *connection.d;
    if (d.level == 0)
        throw NvError(dberr::CommandFailed, QStringLiteral("No hay ninguna transacción activa"), TransSource);
    m_previousFrom = std::exchange(d.flatFrom, d.level);
    m_previousSpoiled = std::exchange(d.spoiled, false);
}

FlatLevels::~FlatLevels()
{
    Connection::Private& d = *m_connection.d;
    d.flatFrom = m_previousFrom;
    d.spoiled = m_previousSpoiled || d.spoiled;
}

bool FlatLevels::spoiled() const
{
    return m_connection.d->spoiled;
}

ReadScope::ReadScope(Connection& connection) : m_connection(connection), m_began(connection.beginRead()) {}

ReadScope::~ReadScope()
{
    if (m_began)
        m_connection.endRead();
}

Transaction::Transaction(Connection& connection) : m_connection(connection), m_level(connection.beginTrans()) {}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    // Each call takes one level away, even when it raises.
    while (m_connection.isOpen() && m_connection.transactionLevel() >= m_level) {
        try {
            m_connection.rollbackTrans();
        } catch (...) {
            // Nothing more can be done here (a failing rollback hook included).
        }
    }
}

void Transaction::commit()
{
    m_connection.commitTrans();
    m_open = false;
}

void Transaction::rollback()
{
    // A failure leaves the guard open, so its destructor rolls back what is left.
    while (m_connection.transactionLevel() >= m_level)
        m_connection.rollbackTrans();
    m_open = false;
}

}  // namespace nv::db
