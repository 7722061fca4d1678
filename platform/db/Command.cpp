/*
 * Keeps an SQL text with its named values and, on each run, prepares the text afresh and matches
 * the values to its placeholders. Values are stored once per name, without ':', in the order first
 * bound. Short statements look each name up in the statement; longer ones build a table of places
 * that the command keeps for later runs. Both ways raise an error when a value has no placeholder
 * or a placeholder has no value, so a statement does not run half bound.
 */
#include "platform/db/Command.h"

#include "platform/db/Connection.h"
#include "platform/db/UntrustedSqlScope.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/ValueCodec.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace nv::db {

namespace {

const QString ExecuteSource = QStringLiteral("Command.execute");

// Takes off one leading ':', so "id" and ":id" name the same parameter.
QString bareName(const QString& name)
{
    return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
}

}  // namespace

// Holds a share of the connection, which therefore outlives the command; the connection must
// already be owned by a shared_ptr, or shared_from_this() throws.
Command::Command(Connection& connection, QString sql)
    : m_connection(connection.shared_from_this()), m_sql(std::move(sql))
{
    // Most statements take a few values: one allocation holds them.
    m_parameters.reserve(4);
}

Command& Command::bind(const QString& name, FieldType type, const Value& value, int size)
{
    // The value is checked before store() is entered, so one that is refused leaves the
    // parameter's earlier value in place.
    const QString bare = bareName(name);
    return store(Parameter{bare, type, size, true, detail::checkedValue(value, type, size, bare, u":")});
}

Command& Command::bind(const QString& name, const Value& value)
{
    if (value.isObject())
        throw NvError::runtime(rt::TypeMismatch, QStringLiteral("Command.bind"));
    // With typed false the Memo type is only a filler: binding ignores it and goes by the value.
    return store(Parameter{bareName(name), FieldType::Memo, 0, false, value});
}

Command& Command::reserve(qsizetype count)
{
    m_parameters.reserve(size_t(count));
    m_positions.reserve(count);
    return *this;
}

// Adds the parameter or replaces the one of that name at the same index. Parameters are never
// removed or moved, and the places kept by bindParameters() rely on that.
Command& Command::store(Parameter parameter)
{
    // A name bound again takes the new value. Past a few names a table finds it,
    // so that a long list of values binds in linear time.
    constexpr size_t IndexedFrom = 8;
    // The table is built once, by the first call that finds 8 parameters stored; with fewer, the
    // plain search below serves.
    if (m_parameters.size() >= IndexedFrom && m_positions.isEmpty()) {
        for (size_t i = 0; i < m_parameters.size(); ++i)
            m_positions.insert(m_parameters[i].name, i);
    }
    if (!m_positions.isEmpty()) {
        const auto at = m_positions.constFind(parameter.name);
        if (at != m_positions.constEnd()) {
            m_parameters[*at] = std::move(parameter);
            return *this;
        }
        // The new index is the size before push_back: with 8 stored, the ninth gets 8. The name
        // must be read here, before the parameter is moved from.
        m_positions.insert(parameter.name, m_parameters.size());
        m_parameters.push_back(std::move(parameter));
        return *this;
    }
    for (Parameter& existing : m_parameters) {
        if (existing.name == parameter.name) {
            existing = std::move(parameter);
            return *this;
        }
    }
    m_parameters.push_back(std::move(parameter));
    return *this;
}

Command& Command::limitTo(const QStringList& writableTables)
{
    // A later call replaces the list of tables but nothing lifts the limit again.
    m_limited = true;
    m_writable = writableTables;
    return *this;
}

qint64 Command::execute()
{
    // The limits must exist before the statement is prepared and last until it has run, hence the
    // order of these locals.
    const detail::CommandLimits limits(*this);
    detail::Statement statement(*m_connection, m_sql, ExecuteSource);
    detail::bindParameters(statement, *this);
    return statement.run();
}

qint64 Command::lastInsertId() const
{
    // The number belongs to the connection, so an insert by another command on it changes the
    // answer; read it right after execute().
    return m_connection->lastInsertId();
}

namespace detail {

namespace {

[[noreturn]] void raiseUnknownParameter(const QString& name)
{
    throw NvError(dberr::CommandFailed, QStringLiteral("La instrucción no tiene el parámetro :%1").arg(name),
                  ExecuteSource);
}

[[noreturn]] void raiseMissingParameter(const QString& name)
{
    throw NvError(dberr::CommandFailed, QStringLiteral("Falta el valor del parámetro :%1").arg(name), ExecuteSource);
}

// The statement's name for parameter `index`, without its prefix, and whether it is a ":name".
std::pair<QString, bool> statementParameter(sqlite3_stmt* statement, int index)
{
    const char* name = sqlite3_bind_parameter_name(statement, index);
    // A bare "?" has no name in SQLite, so its position stands in: the third one is reported as
    // "3".
    if (!name)
        return {QString::number(index), false};
    return {QString::fromUtf8(name + 1), name[0] == ':'};
}

// Each name looked up walks the statement's list of names; a long list is
// walked once by position instead, its names matched through a table. Each
// place's value is the index in the command's parameters.
std::vector<size_t> placesOf(Statement& statement, const Command& command, int count)
{
    QHash<QString, size_t> byName;
    byName.reserve(qsizetype(command.parameters().size()));
    for (size_t i = 0; i < command.parameters().size(); ++i)
        byName.insert(command.parameters()[i].name, i);
    constexpr size_t Unplaced = size_t(-1);
    std::vector<size_t> places(size_t(count), Unplaced);
    std::vector<bool> placed(command.parameters().size(), false);
    QString missing;
    qsizetype used = 0;
    for (int index = 1; index <= count; ++index) {
        const auto [name, named] = statementParameter(statement.handle(), index);
        // Only ":name" placeholders can match; in a long statement any other kind counts as
        // missing.
        const auto found = named ? byName.constFind(name) : byName.constEnd();
        if (found == byName.constEnd()) {
            // Keeps the first unmatched placeholder and goes on, because unknown values can be
            // told only after the whole walk.
            if (missing.isEmpty())
                missing = name;
            continue;
        }
        places[size_t(index - 1)] = *found;
        if (!placed[*found]) {
            placed[*found] = true;
            ++used;
        }
    }
    // As the lookup by name reports: a value the statement has no place for first.
    if (used < byName.size()) {
        for (size_t i = 0; i < placed.size(); ++i)
            if (!placed[i])
                raiseUnknownParameter(command.parameters()[i].name);
    }
    if (!missing.isEmpty())
        raiseMissingParameter(missing);
    // No Unplaced entry gets this far: each unmatched placeholder set `missing`, which has raised
    // by now.
    return places;
}

}  // namespace

CommandLimits::CommandLimits(const Command& command)
{
    // An unlimited command leaves m_scope empty and runs without restrictions of its own.
    if (command.isLimited())
        m_scope = std::make_unique<UntrustedSqlScope>(command.connection(), command.writableTables());
}

CommandLimits::~CommandLimits() = default;

void bindParameters(Statement& statement, const Command& command)
{
    constexpr int ManyParameters = 8;
    const int count = sqlite3_bind_parameter_count(statement.handle());
    if (count > ManyParameters) {
        // A command run row after row with the same names keeps its places.
        if (command.m_placesFor != command.m_parameters.size() || command.m_places.size() != size_t(count)) {
            command.m_places = placesOf(statement, command, count);
            command.m_placesFor = command.m_parameters.size();
        }
        for (int index = 1; index <= count; ++index) {
            // SQLite counts placeholders from 1 and the vector from 0, so placeholder 1 reads
            // m_places[0].
            const Command::Parameter& parameter = command.m_parameters[command.m_places[size_t(index - 1)]];
            statement.bindValue(index, parameter.value, parameter.typed && parameter.type == FieldType::Binary);
        }
        return;
    }
    int bound = 0;
    for (const Command::Parameter& parameter : command.parameters()) {
        const int index = statement.parameterIndex(parameter.name);
        // Index 0 means the statement has no such placeholder, as SQLite numbers them from 1.
        if (index == 0)
            raiseUnknownParameter(parameter.name);
        statement.bindValue(index, parameter.value, parameter.typed && parameter.type == FieldType::Binary);
        ++bound;
    }
    // Stored names are distinct, so each bound value fills its own placeholder and a lower count
    // proves a gap: 2 values for 3 placeholders. Only then are the names compared, to report the
    // first one without a value.
    if (bound < count) {
        for (int index = 1; index <= count; ++index) {
            const QString bare = statementParameter(statement.handle(), index).first;
            bool found = false;
            for (const Command::Parameter& parameter : command.parameters())
                found = found || parameter.name == bare;
            if (!found)
                raiseMissingParameter(bare);
        }
    }
}

}  // namespace detail

}  // namespace nv::db
