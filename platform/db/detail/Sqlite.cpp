#include "platform/db/detail/Sqlite.h"

#include "platform/db/Connection.h"
#include "platform/db/UntrustedSqlScope.h"
#include "platform/db/detail/ColumnSet.h"
#include "platform/db/detail/UntrustedPolicy.h"
#include "platform/db/detail/ValueCodec.h"
#include "platform/db/detail/WriteWatch.h"
#include "platform/files/WriteErrors.h"

#include <QVarLengthArray>
#include <cmath>

namespace nv::db::detail {

namespace {

// Text(n) columns carry a check named with this prefix (see Catalogue).
constexpr QLatin1StringView LengthCheckPrefix("nvlen_");
// Currency columns carry a check of their stored type named with this prefix:
// a sum that left the range of integers arrives as a REAL.
constexpr QLatin1StringView AmountCheckPrefix("nvamt_");

QString describe(qint32 number)
{
    switch (number) {
    case dberr::LockConflict:
        return QStringLiteral("El archivo está bloqueado por otro usuario; no fue posible completar la operación");
    case dberr::IntegrityViolation:
        return QStringLiteral("La operación viola una regla de integridad de los datos");
    case dberr::DataOverflow:
        return QStringLiteral("El valor excede el tamaño del campo");
    case dberr::NotADatabase:
        return QStringLiteral("El archivo no es una base de datos válida o está cifrado");
    case dberr::PermissionDenied:
        return QStringLiteral("La instrucción SQL no está permitida: solo puede leer datos y escribir en las tablas "
                              "de su proceso o en tablas temporales; no se modificó nada");
    default:
        return QStringLiteral("Error en la base de datos");
    }
}

}  // namespace

NvError sqliteError(int resultCode, const QString& sqliteMessage, const QString& source)
{
    if ((resultCode & 0xff) == SQLITE_CONSTRAINT && sqliteMessage.contains(AmountCheckPrefix))
        return NvError::runtime(rt::Overflow, source);
    qint32 number = dberr::CommandFailed;
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        number = dberr::LockConflict;
        break;
    case SQLITE_CONSTRAINT:
        number = sqliteMessage.contains(LengthCheckPrefix) ? dberr::DataOverflow : dberr::IntegrityViolation;
        break;
    case SQLITE_TOOBIG:
        number = dberr::DataOverflow;
        break;
    case SQLITE_NOTADB:
        number = dberr::NotADatabase;
        break;
    case SQLITE_AUTH:
        number = dberr::PermissionDenied;
        break;
    case SQLITE_ERROR:
        // A statement prepared again after a schema change meets the authorizer there.
        if (sqliteMessage.startsWith(QLatin1String("not authorized")))
            number = dberr::PermissionDenied;
        break;
    default:
        break;
    }
    return NvError(number, NvError::withEngineText(describe(number), sqliteMessage), source);
}

namespace {

// The files the connection writes: its main file and those attached. Asked
// of the engine only when outside text has no limits set (a pragma would be refused).
QStringList writtenFiles(sqlite3* db)
{
    QStringList files;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &list, nullptr) == SQLITE_OK && list) {
        while (sqlite3_step(list) == SQLITE_ROW) {
            const auto* file = reinterpret_cast<const char*>(sqlite3_column_text(list, 2));
            if (file && *file)
                files << QString::fromUtf8(file);
        }
    }
    sqlite3_finalize(list);
    if (files.isEmpty())
        if (const char* file = sqlite3_db_filename(db, "main"); file && *file)
            files << QString::fromUtf8(file);
    return files;
}

// The files to name when a failed call found no room to write; none when it
// did not. The file whose write failed is named when it was noted as it
// failed; otherwise, when the engine says so, every file the connection writes.
QStringList noRoomFiles(sqlite3* db, int resultCode)
{
    const std::optional<QString> failed = takeNoRoomWrite();
    switch (resultCode & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        if (failed)
            return {*failed};
        if ((resultCode & 0xff) == SQLITE_FULL || files::isNoRoom(sqlite3_system_errno(db)))
            return writtenFiles(db);
        return {};
    default:
        return {};
    }
}

// The error of a failed call on `db`; a damaged or unreadable file is named,
// so the person knows which one to restore, and a full disk is said as such
// with the file that could not be written.
NvError errorOn(sqlite3* db, int resultCode, const QString& sqliteMessage, const QString& source)
{
    NvError error = sqliteError(resultCode, sqliteMessage, source);
    if (const QStringList files = noRoomFiles(db, resultCode); !files.isEmpty()) {
        error.setDescription(NvError::withEngineText(files::noRoomText(files), sqliteMessage));
        return error;
    }
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        if (const char* file = sqlite3_db_filename(db, "main"); file && *file)
            error.setDescription(NvError::withEngineText(
                QStringLiteral("%1 (archivo %2; puede estar dañado o incompleto)")
                    .arg(NvError::shownText(error.description()), QString::fromUtf8(file)),
                sqliteMessage));
        break;
    default:
        break;
    }
    return error;
}

}  // namespace

void raiseSqlite(sqlite3* db, int resultCode, const QString& source)
{
    throw errorOn(db, resultCode, QString::fromUtf8(sqlite3_errmsg(db)), source);
}

StatementCache::~StatementCache()
{
    clear();
}

StatementKey StatementCache::cacheKey(const QString& sql) const
{
    // The program's own text (also what the layer runs for itself inside a
    // scope) goes by its text alone; outside text by its limits' key as well.
    if (!m_limits || m_programText)
        return {QString(), sql};
    return {m_limits->cacheKey(), sql};
}

StatementCache::Entry* StatementCache::recent(const StatementKey& key)
{
    // A text that shares the storage of a recent key's is that text: the copy
    // held here keeps the storage from being freed and used again meanwhile.
    for (const Recent& r : m_recent) {
        if (r.entry && r.key.sql.constData() == key.sql.constData() && r.key.sql.size() == key.sql.size() &&
            r.key.limits.isNull() == key.limits.isNull() && r.key.limits == key.limits)
            return r.entry;
    }
    return nullptr;
}

StatementCache::Use StatementCache::acquire(const StatementKey& key, const QString& source)
{
    constexpr size_t MaxEntries = 128;
    Entry* known = recent(key);
    if (!known) {
        const auto it = m_entries.find(key);
        known = it != m_entries.end() ? &it->second : nullptr;
        if (known) {
            m_recent[m_nextRecent] = {key, known};
            m_nextRecent = (m_nextRecent + 1) % RecentCount;
        }
    }
    if (known && !known->inUse) {
        known->inUse = true;
        return {known->statement, known};
    }
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = key.sql.toUtf8();
    const char* tail = nullptr;
    m_refused = false;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, &tail);
    // SQLite reports a refused function as a plain error.
    if (rc != SQLITE_OK)
        raiseSqlite(m_db, m_refused ? SQLITE_AUTH : rc, source);
    if (!statement)  // only blanks or a comment
        throw NvError(dberr::CommandFailed, QStringLiteral("La instrucción SQL está vacía"), source);
    if (tail && !QByteArrayView(tail).trimmed().isEmpty() && QByteArrayView(tail).trimmed() != ";") {
        sqlite3_finalize(statement);
        throw NvError(dberr::CommandFailed, QStringLiteral("Solo se admite una instrucción SQL por comando"), source);
    }
    if (known)  // a statement in use is not shared: the second one lives only for this use
        return {statement, nullptr};
    if (m_entries.size() >= MaxEntries)
        clear();
    Entry& entry = m_entries.emplace(key, Entry{statement, true}).first->second;
    m_recent[m_nextRecent] = {key, &entry};
    m_nextRecent = (m_nextRecent + 1) % RecentCount;
    return {statement, &entry};
}

int StatementCache::authorize(void* cache, int action, const char* first, const char* second, const char* database,
                              const char* inner)
{
    const auto* self = static_cast<const StatementCache*>(cache);
    // A file's schema is not trusted (as SQLite's trusted_schema=OFF, which
    // this engine lacks): the body of a view or trigger never calls what loads
    // code or copies the file, whoever's statement reads the view or fires the
    // trigger, the program's own included.
    if (action == SQLITE_FUNCTION && inner && isForbiddenFunction(second)) {
        self->m_refused = true;
        return SQLITE_DENY;
    }
    if (!self->m_limits || self->m_programText)
        return SQLITE_OK;
    const int answer = self->m_limits->decide(action, first, second, database, inner);
    self->m_refused = self->m_refused || answer != SQLITE_OK;
    return answer;
}

void StatementCache::release(const Use& use)
{
    sqlite3_reset(use.statement);
    sqlite3_clear_bindings(use.statement);
    if (use.entry)
        use.entry->inUse = false;
    else
        sqlite3_finalize(use.statement);
}

void StatementCache::clear()
{
    m_recent = {};
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.inUse) {
            ++it;
        } else {
            sqlite3_finalize(it->second.statement);
            it = m_entries.erase(it);
        }
    }
}

Statement::Statement(Connection& connection, const QString& sql, const QString& source)
    : m_connection(connection),
      m_db(connection.nativeHandle()),
      m_use(connection.statements().acquire(connection.statements().cacheKey(sql), source)),
      m_statement(m_use.statement),
      m_source(source)
{
    // A read scope never writes: its transaction ends before a write runs on its own.
    if (!sqlite3_stmt_readonly(m_statement))
        connection.endRead();
}

Statement::~Statement()
{
    m_connection.statements().release(m_use);
}

int Statement::parameterIndex(const QString& name) const
{
    // Called for every parameter of every execution: a kept statement finds its names again.
    StatementCache::Entry* entry = m_use.entry;
    if (entry) {
        for (const auto& [known, index] : entry->parameters)
            if (known == name)
                return index;
    }
    const int index = engineParameterIndex(name);
    if (entry && index > 0)
        entry->parameters.emplace_back(name, index);
    return index;
}

int Statement::engineParameterIndex(const QString& name) const
{
    // No heap text for the usual short names.
    QVarLengthArray<char, 64> key;
    key.append(':');
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return sqlite3_bind_parameter_index(m_statement, (QLatin1Char(':') + name).toUtf8().constData());
        key.append(char(c.unicode()));
    }
    key.append('\0');
    return sqlite3_bind_parameter_index(m_statement, key.constData());
}

void Statement::bindInt64(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void Statement::bindText(int index, const QString& value)
{
    // The files keep UTF-8: text handed over as UTF-8 is copied once, not converted again at every step.
    if (value.isEmpty()) {
        sqlite3_bind_text(m_statement, index, "", 0, SQLITE_STATIC);
        return;
    }
    // Plain text that fits is kept in the statement's own room until the use
    // ends, so the engine reads it there instead of copying it.
    const size_t size = size_t(value.size());
    const bool kept = size <= m_texts.size() - m_textsUsed;
    QVarLengthArray<char, 256> utf8;
    if (!kept)
        utf8.resize(value.size());
    char* const start = kept ? m_texts.data() + m_textsUsed : utf8.data();
    char* out = start;
    for (const QChar c : value) {
        if (c.unicode() >= 0x80) {
            // SQLite would store a lone surrogate changed: such text is refused, never altered.
            // Plain text has none, so only text beyond it is looked at.
            if (!QStringView(value).isValidUtf16()) {
                const char* name = sqlite3_bind_parameter_name(m_statement, index);
                requireValidText(value, name ? QString::fromUtf8(name) : QStringLiteral("?%1").arg(index));
            }
            const QByteArray wide = value.toUtf8();
            sqlite3_bind_text(m_statement, index, wide.constData(), int(wide.size()), SQLITE_TRANSIENT);
            return;
        }
        *out++ = char(c.unicode());
    }
    if (kept)
        m_textsUsed += size;
    sqlite3_bind_text(m_statement, index, start, int(size), kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

void Statement::bindValue(int index, const Value& value, bool asBlob)
{
    switch (value.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
    case Value::Type::Missing:
        sqlite3_bind_null(m_statement, index);
        break;
    case Value::Type::Boolean:
        bindInt64(index, value.toBool() ? 1 : 0);
        break;
    case Value::Type::Integer:
        bindInt64(index, value.toInt64());
        break;
    case Value::Type::Double:
        // SQLite would store NaN as Null and keep an infinity: neither is a number to keep.
        if (!std::isfinite(value.toDouble()))
            throw NvError::runtime(rt::Overflow, m_source);
        sqlite3_bind_double(m_statement, index, value.toDouble());
        break;
    case Value::Type::Currency:
        bindInt64(index, value.toCurrency().raw());
        break;
    case Value::Type::Date:
        bindText(index, dateText(value.toDateTime()));
        break;
    case Value::Type::Text:
        if (asBlob) {
            const QByteArray bytes = value.toString().toLatin1();
            sqlite3_bind_blob(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else {
            bindText(index, value.toString());
        }
        break;
    case Value::Type::Object:
        throw NvError::runtime(rt::TypeMismatch, m_source);
    }
}

bool Statement::step()
{
    forgetNoRoomWrite();
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_statement);
    throw errorOn(m_db, rc, message, m_source);
}

qint64 Statement::run()
{
    const qint64 before = sqlite3_total_changes(m_db);
    while (step()) {
    }
    return sqlite3_total_changes(m_db) - before;
}

void Statement::rewind()
{
    sqlite3_reset(m_statement);
    // The engine holds no bound text once the bindings are cleared: the room is free again.
    sqlite3_clear_bindings(m_statement);
    m_textsUsed = 0;
}

QString Statement::columnText(int column) const
{
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    return text ? QString::fromUtf16(text, sqlite3_column_bytes16(m_statement, column) / 2) : QString();
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::shared_ptr<const ColumnSet> Statement::columns() const
{
    // Comparing the engine's texts costs far less than reading them into a new set.
    StatementCache::Entry* entry = m_use.entry;
    if (entry && entry->columns && entry->columns->describes(m_statement))
        return entry->columns;
    auto columns = std::make_shared<const ColumnSet>(m_statement);
    if (entry)
        entry->columns = columns;
    return columns;
}

}  // namespace nv::db::detail
