#include "platform/db/Recordset.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/ColumnSet.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/ValueCodec.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace nv::db {

namespace {

const QString Source = QStringLiteral("Recordset");

using detail::Column;
using detail::ColumnSet;

// The columns of a set not opened yet; searched only, never changed.
const std::shared_ptr<const ColumnSet>& noColumns()
{
    static const std::shared_ptr<const ColumnSet> none = std::make_shared<const ColumnSet>();
    return none;
}

NvError noCurrentRecord()
{
    return NvError::runtime(rt::NoCurrentRecord, Source);
}

NvError rowDeleted()
{
    return NvError(dberr::RowDeleted, QStringLiteral("El registro fue eliminado por otro usuario"), Source);
}

NvError readOnly()
{
    return NvError(dberr::CommandFailed, QStringLiteral("El conjunto de registros es de solo lectura"), Source);
}

}  // namespace

// What both kinds share: the command, the columns and the position.
class Recordset::Impl {
public:
    explicit Impl(const Command& command) : m_command(command) {}
    virtual ~Impl() = default;

    virtual Kind kind() const = 0;
    // Runs the query again; the position goes to the first row.
    virtual void load() = 0;
    // Rows in the set, a row deleted here but not yet left included.
    virtual qint64 count() const = 0;
    virtual void visit() {}
    // The current row's value, valid until the next call on the set.
    virtual const Value& current(int column) const = 0;
    virtual qint64 bookmarkAt(qint64 position) const = 0;
    virtual std::optional<qint64> positionOf(qint64 bookmark) const = 0;

    // Saves a pending edit and forgets a deleted row before a move; true when
    // the current position already holds the next row.
    virtual bool leave() { return false; }
    virtual qint64 deletedHere() const { return 0; }
    virtual EditMode editMode() const { return EditMode::None; }
    // The pending edit's value of a column, none when the column keeps the row's.
    virtual const Value* pending(int) const { return nullptr; }
    virtual void setField(int, const Value&) { throw readOnly(); }
    virtual void addNew() { throw readOnly(); }
    virtual void update() { throw readOnly(); }
    virtual void cancelUpdate() {}
    virtual void deleteCurrent() { throw readOnly(); }

    // A row being added is current: neither BOF nor EOF while it is.
    bool bof() const { return editMode() != EditMode::Add && !(count() > 0 && m_position >= 0); }
    bool eof() const { return editMode() != EditMode::Add && !(count() > 0 && m_position < count()); }
    bool onRow() const { return m_position >= 0 && m_position < count(); }

    void setColumns(std::shared_ptr<const ColumnSet> columns) { m_columns = std::move(columns); }

    int indexOf(const QString& name) const { return m_columns->indexOf(name); }

    int columnIndex(const QString& name) const
    {
        const int index = indexOf(name);
        if (index < 0)
            throw NvError(dberr::ItemNotFound, QStringLiteral("No existe el campo %1").arg(name), Source);
        return index;
    }

    void requireColumn(int index) const
    {
        if (index < 0 || index >= int(m_columns->size()))
            throw NvError(dberr::ItemNotFound, QStringLiteral("No existe el campo número %1").arg(index), Source);
    }

    void moveTo(qint64 position)
    {
        m_position = position;
        if (onRow())
            visit();
    }

    Command m_command;
    std::shared_ptr<const ColumnSet> m_columns = noColumns();  // shared with the statement's other sets
    // The current row's values once read and while no edit is pending: the
    // fields after the first are taken from here. Any call that changes the
    // set forgets it.
    mutable const Value* m_currentRow = nullptr;
    qint64 m_position = 0;
};

class Recordset::StaticImpl : public Recordset::Impl {
public:
    using Impl::Impl;

    Kind kind() const override { return Kind::Static; }

    void load() override
    {
        const detail::CommandLimits limits(m_command);
        detail::Statement statement(m_command.connection(), m_command.sql(), Source);
        detail::bindParameters(statement, m_command);
        m_values.clear();
        m_rowCount = 0;
        // A cached statement learns of a changed table at its first step: its
        // columns are read after it, so they are the table's as it is now.
        bool more = statement.step();
        setColumns(statement.columns());
        // The rows lie one after another in one block, not a block each.
        const size_t columns = m_columns->size();
        for (; more; more = statement.step(), ++m_rowCount) {
            m_values.resize(m_values.size() + columns);
            Value* row = &m_values[m_values.size() - columns];
            for (size_t i = 0; i < columns; ++i)
                detail::readColumnInto(row[i], statement.handle(), int(i), (*m_columns)[i].type);
        }
        m_position = 0;
    }

    qint64 count() const override { return m_rowCount; }
    const Value& current(int column) const override
    {
        m_currentRow = &m_values[size_t(m_position) * m_columns->size()];
        return m_currentRow[column];
    }
    qint64 bookmarkAt(qint64 position) const override { return position + 1; }

    std::optional<qint64> positionOf(qint64 bookmark) const override
    {
        if (bookmark < 1 || bookmark > count())
            return std::nullopt;
        return bookmark - 1;
    }

private:
    std::vector<Value> m_values;  // row after row, a value per column
    qint64 m_rowCount = 0;
};

class Recordset::KeysetImpl : public Recordset::Impl {
public:
    KeysetImpl(const Command& command, KeysetRead read)
        : Impl(command), m_keysWhenWanted(read == KeysetRead::WhenFirstWanted)
    {
        parse();
    }

    Kind kind() const override { return Kind::Keyset; }

    void load() override
    {
        const detail::CommandLimits limits(m_command);
        {
            // A step (the id left Null matches no row) brings a cached
            // statement up to a table changed since, before its columns are read.
            detail::Statement row(m_command.connection(), m_rowSql, Source);
            row.step();
            setColumns(row.columns());
        }
        // The columns may have changed with the table: writes are made anew.
        m_insertSql = {};
        m_updateSql = {};
        m_wholeTableOrder = wholeTableOrder();
        {
            // Prepared now in any case, so a query that is not one table's fails at open.
            detail::Statement keys(m_command.connection(), keysSql(), Source);
        }
        m_rowIds.clear();
        m_keysRead = false;
        if (m_keysWhenWanted) {
            detail::Statement last(m_command.connection(),
                                   QStringLiteral("SELECT max(rowid) FROM ") + m_tableToken, Source);
            m_lastRowIdAtOpen = last.step() ? last.columnInt64(0) : 0;
        } else {
            m_lastRowIdAtOpen = std::numeric_limits<qint64>::max();
            keys();
        }
        m_window.clear();
        m_windowSize = 1;
        m_pending.assign(m_columns->size(), std::nullopt);
        m_mode = EditMode::None;
        m_currentDeleted = false;
        m_position = 0;
        m_stale = true;
    }

    qint64 count() const override { return qint64(keys().size()); }
    qint64 deletedHere() const override { return m_currentDeleted ? 1 : 0; }

    // The row is read when one of its fields is first wanted, so a move or an
    // insert whose row nobody reads costs no query.
    void visit() override { m_stale = true; }

    const Value& current(int column) const override
    {
        refresh();
        if (m_gone || m_currentDeleted)
            throw rowDeleted();
        const Value* row = &m_windowValues[size_t(m_position - m_windowStart) * m_columns->size()];
        if (m_mode == EditMode::None)
            m_currentRow = row;
        return row[column];
    }

    qint64 bookmarkAt(qint64 position) const override { return keys()[size_t(position)]; }

    std::optional<qint64> positionOf(qint64 bookmark) const override
    {
        keys();
        const auto it = std::find(m_rowIds.begin(), m_rowIds.end(), bookmark);
        if (it == m_rowIds.end() || (m_currentDeleted && it - m_rowIds.begin() == m_position))
            return std::nullopt;
        return qint64(it - m_rowIds.begin());
    }

    bool leave() override
    {
        if (m_mode != EditMode::None)
            update();
        if (!m_currentDeleted)
            return false;
        m_rowIds.erase(m_rowIds.begin() + m_position);
        m_window.clear();
        m_currentDeleted = false;
        return true;
    }

    EditMode editMode() const override { return m_mode; }

    const Value* pending(int column) const override
    {
        static const Value unassigned = Value::null();
        if (m_mode == EditMode::None)
            return nullptr;
        const std::optional<Value>& value = m_pending[size_t(column)];
        if (value)
            return &*value;
        return m_mode == EditMode::Add ? &unassigned : nullptr;
    }

    void setField(int column, const Value& value) override
    {
        const Column& c = (*m_columns)[size_t(column)];
        if (c.origin.isEmpty())
            throw NvError(dberr::CommandFailed, QStringLiteral("El campo %1 no se puede modificar").arg(c.name), Source);
        if (m_mode == EditMode::None) {
            requireCurrent();
            m_mode = EditMode::InProgress;
        }
        m_pending[size_t(column)] =
            c.type.type ? detail::checkedValue(value, *c.type.type, c.type.size, c.name)
                        : (value.isEmpty() ? Value::null() : value);
    }

    void addNew() override
    {
        keys();
        leave();
        m_positionBeforeAdd = m_position;
        m_pending.assign(m_columns->size(), std::nullopt);
        m_mode = EditMode::Add;
    }

    void update() override
    {
        if (m_mode == EditMode::None)
            return;
        // Rows written one after another reuse the one list of what they assign.
        m_assigned.resize(m_columns->size());
        qsizetype count = 0;
        for (size_t i = 0; i < m_columns->size(); ++i) {
            m_assigned[i] = m_pending[i].has_value();
            count += m_assigned[i] ? 1 : 0;
        }
        if (m_mode == EditMode::Add)
            insert(m_assigned);
        else if (count > 0)
            updateCurrent(m_assigned, count);
        m_mode = EditMode::None;
        m_pending.assign(m_columns->size(), std::nullopt);
        visit();
    }

    void cancelUpdate() override
    {
        if (m_mode == EditMode::Add)
            m_position = m_positionBeforeAdd;
        m_mode = EditMode::None;
        m_pending.assign(m_columns->size(), std::nullopt);
    }

    void deleteCurrent() override
    {
        if (m_mode == EditMode::Add) {
            cancelUpdate();
            return;
        }
        cancelUpdate();
        requireCurrent();
        detail::Statement remove(m_command.connection(),
                                 QStringLiteral("DELETE FROM %1 WHERE rowid = :nv_rowid").arg(quoteIdentifier(m_table)),
                                 Source);
        remove.bindInt64(1, keys()[size_t(m_position)]);
        if (remove.run() == 0)
            throw rowDeleted();
        m_currentDeleted = true;
    }

private:
    // Splits "SELECT <columns> FROM <table> <rest>" of a one-table query.
    void parse()
    {
        static const QRegularExpression select(
            QStringLiteral(R"(^\s*SELECT\s+(.+?)\s+FROM\s+("(?:[^"]|"")+"|\[[^\]]+\]|[^\s,;()]+)(.*)$)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const auto match = select.match(m_command.sql());
        if (!match.hasMatch())
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("Un conjunto de registros actualizable necesita una instrucción "
                                         "\"SELECT ... FROM tabla\" de una sola tabla"),
                          Source);
        const QString token = match.captured(2);
        m_table = token;
        if (token.startsWith(QLatin1Char('"')))
            m_table = token.mid(1, token.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        else if (token.startsWith(QLatin1Char('[')))
            m_table = token.mid(1, token.size() - 2);
        m_from = (token + match.captured(3)).trimmed();
        m_tableToken = token;
        m_selectList = match.captured(1);
        m_rowSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = :nv_rowid").arg(match.captured(1), token);
    }

    // The row ids of the keyset; rows added since the open are not part of it.
    const std::vector<qint64>& keys() const
    {
        if (m_keysRead)
            return m_rowIds;
        const detail::CommandLimits limits(m_command);
        detail::Statement keys(m_command.connection(), keysSql(), Source);
        detail::bindParameters(keys, m_command);
        while (keys.step()) {
            const qint64 id = keys.columnInt64(0);
            if (id <= m_lastRowIdAtOpen)
                m_rowIds.push_back(id);
        }
        m_keysRead = true;
        return m_rowIds;
    }

    // The current row comes from the window when it was read there and not
    // yet visited, and nothing was written on this connection since: a row
    // visited again is read again, so others' committed changes show.
    void refresh() const
    {
        if (!m_stale)
            return;
        m_stale = false;
        const qint64 offset = m_position - m_windowStart;
        const bool fresh = offset >= 0 && offset < qint64(m_window.size()) && !m_window[size_t(offset)].visited &&
                           sqlite3_total_changes(m_command.connection().nativeHandle()) == m_windowChanges;
        if (!fresh)
            readWindow();
        WindowRow& row = m_window[size_t(m_position - m_windowStart)];
        row.visited = true;
        m_gone = !row.present;
    }

    // Reads the rows from the current position on in one statement. A scan
    // forward doubles the window at each read, up to MaxWindow rows; any other
    // move reads a window of one row.
    void readWindow() const
    {
        m_windowSize = m_position == m_windowStart + qint64(m_window.size())
                           ? std::min(m_windowSize * 2, MaxWindow)
                           : 1;
        const std::vector<qint64>& ids = keys();
        qint64 size = std::min<qint64>(m_windowSize, qint64(ids.size()) - m_position);
        const qint64 first = ids[size_t(m_position)];
        // Ids that run on without a gap (a scan in rowid order) are one range;
        // a window whose ids run on for a while and then jump reads that run.
        qint64 run = 1;
        while (run < size && ids[size_t(m_position + run)] == first + run)
            ++run;
        const bool range = run == size || run >= MinRange;
        if (range)
            size = run;
        // The window's ids in order, each with its place: rows come by id.
        std::vector<std::pair<qint64, size_t>> places;
        const detail::CommandLimits limits(m_command);
        detail::Statement read(m_command.connection(), windowSql(range ? 0 : m_windowSize), Source);
        if (range) {
            read.bindInt64(1, first);
            read.bindInt64(2, first + size - 1);
        } else {
            places.reserve(size_t(size));
            for (qint64 i = 0; i < size; ++i) {
                read.bindInt64(int(i) + 1, ids[size_t(m_position + i)]);
                places.emplace_back(ids[size_t(m_position + i)], size_t(i));
            }
            std::sort(places.begin(), places.end());
        }
        const auto slotOf = [&places](qint64 id) {
            return std::lower_bound(places.begin(), places.end(), std::pair<qint64, size_t>(id, 0))->second;
        };
        const size_t columns = m_columns->size();
        m_window.assign(size_t(size), WindowRow{});
        if (m_windowValues.size() < size_t(size) * columns)
            m_windowValues.resize(size_t(size) * columns);
        m_windowStart = m_position;
        while (read.step()) {
            const qint64 id = read.columnInt64(0);
            const size_t row = range ? size_t(id - first) : slotOf(id);
            m_window[row].present = true;
            for (size_t i = 0; i < columns; ++i)
                detail::readColumnInto(m_windowValues[row * columns + i], read.handle(), int(i) + 1, (*m_columns)[i].type);
        }
        m_windowChanges = sqlite3_total_changes(m_command.connection().nativeHandle());
    }

    QString keysSql() const { return QStringLiteral("SELECT rowid FROM ") + m_from + m_wholeTableOrder; }

    // A whole table comes in its primary key's order, as a table is read
    // without ORDER BY; the engine would otherwise take whichever index is
    // smallest. Rows are mostly stored in that order, so windows read as
    // ranges rather than one lookup per row.
    QString wholeTableOrder() const
    {
        if (m_from != m_tableToken)
            return {};
        const QString primaryKey = quoteIdentifier(m_table + QStringLiteral(".PrimaryKey"));
        detail::Statement key(m_command.connection(), QStringLiteral("PRAGMA index_info(%1)").arg(primaryKey), Source);
        QStringList columns;
        while (key.step())
            columns << quoteIdentifier(key.columnText(2));
        return QStringLiteral(" ORDER BY ") + (columns.isEmpty() ? QStringLiteral("rowid") : columns.join(u','));
    }

    // Reads up to `size` rows by id (unused parameters stay Null and match
    // nothing), or with size 0 the rows of the ids between two parameters.
    const QString& windowSql(qint64 size) const
    {
        QString& sql = size > 0 ? m_listSql : m_rangeSql;
        if (!sql.isEmpty() && (size == 0 || m_listSize == size))
            return sql;
        if (size > 0)
            m_listSize = size;
        QString condition = QStringLiteral("BETWEEN ? AND ?");
        if (size > 0) {
            condition = QStringLiteral("IN (?");
            for (qint64 i = 1; i < size; ++i)
                condition += QStringLiteral(",?");
            condition += QLatin1Char(')');
        }
        sql = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid %3").arg(m_selectList, m_tableToken, condition);
        return sql;
    }

    void requireCurrent() const
    {
        if (!onRow())
            throw noCurrentRecord();
        refresh();
        if (m_gone || m_currentDeleted)
            throw rowDeleted();
    }

    void bindPending(detail::Statement& statement) const
    {
        int index = 1;
        for (size_t i = 0; i < m_columns->size(); ++i) {
            if (m_pending[i])
                statement.bindValue(index++, *m_pending[i], (*m_columns)[i].type.type == FieldType::Binary);
        }
    }

    // The quoted table columns of the assigned ones.
    QStringList assignedColumns(const std::vector<bool>& assigned) const
    {
        QStringList columns;
        for (size_t i = 0; i < m_columns->size(); ++i) {
            if (assigned[i])
                columns << quoteIdentifier((*m_columns)[i].origin);
        }
        return columns;
    }

    // The statement of a write, made again only when other columns are
    // assigned than at the last write of that kind: rows added or changed one
    // after another mostly assign the same ones.
    struct WriteSql {
        std::vector<bool> assigned;
        QString sql;
    };

    const QString& insertSql(const std::vector<bool>& assigned)
    {
        if (m_insertSql.sql.isEmpty() || m_insertSql.assigned != assigned) {
            const QStringList columns = assignedColumns(assigned);
            QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(m_table);
            if (columns.isEmpty()) {
                sql += QStringLiteral(" DEFAULT VALUES");
            } else {
                QStringList marks;
                for (qsizetype i = 0; i < columns.size(); ++i)
                    marks << QStringLiteral("?");
                sql += QStringLiteral(" (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u','));
            }
            m_insertSql = {assigned, sql};
        }
        return m_insertSql.sql;
    }

    const QString& updateSql(const std::vector<bool>& assigned)
    {
        if (m_updateSql.sql.isEmpty() || m_updateSql.assigned != assigned) {
            QStringList assignments;
            for (const QString& column : assignedColumns(assigned))
                assignments << column + QStringLiteral(" = ?");
            m_updateSql = {assigned, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                         .arg(quoteIdentifier(m_table), assignments.join(u','))};
        }
        return m_updateSql.sql;
    }

    void insert(const std::vector<bool>& assigned)
    {
        detail::Statement statement(m_command.connection(), insertSql(assigned), Source);
        bindPending(statement);
        statement.run();
        keys();
        m_rowIds.push_back(sqlite3_last_insert_rowid(statement.db()));
        m_position = count() - 1;
    }

    void updateCurrent(const std::vector<bool>& assigned, qsizetype count)
    {
        detail::Statement statement(m_command.connection(), updateSql(assigned), Source);
        bindPending(statement);
        statement.bindInt64(int(count) + 1, keys()[size_t(m_position)]);
        if (statement.run() == 0)
            throw rowDeleted();
    }

    struct WindowRow {
        bool present = false;  // false: the row is gone
        bool visited = false;
    };
    static constexpr qint64 MaxWindow = 256;
    static constexpr qint64 MinRange = 16;

    const bool m_keysWhenWanted;
    QString m_table;
    QString m_tableToken;  // the table as the query writes it
    QString m_selectList;  // the columns as the query writes them
    QString m_from;        // "<table> <rest>" of the query
    QString m_rowSql;      // the columns of one row
    QString m_wholeTableOrder;  // " ORDER BY ..." of a whole table, else empty
    qint64 m_lastRowIdAtOpen = 0;
    mutable bool m_keysRead = false;
    mutable std::vector<qint64> m_rowIds;
    mutable std::vector<WindowRow> m_window;
    mutable std::vector<Value> m_windowValues;  // the window's rows one after another
    mutable qint64 m_windowStart = 0;
    mutable qint64 m_windowSize = 1;
    mutable QString m_rangeSql;  // the window's statements, made once
    mutable QString m_listSql;
    mutable qint64 m_listSize = 0;
    mutable int m_windowChanges = 0;
    mutable bool m_stale = false;   // the current row is not yet taken from its window
    mutable bool m_gone = false;    // deleted by another connection
    bool m_currentDeleted = false;  // deleted here, still current
    EditMode m_mode = EditMode::None;
    std::vector<std::optional<Value>> m_pending;
    qint64 m_positionBeforeAdd = 0;
    WriteSql m_insertSql;
    WriteSql m_updateSql;
    std::vector<bool> m_assigned;
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&& other) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept = default;

Recordset::Impl& Recordset::impl() const
{
    if (!d)
        throw NvError(dberr::CommandFailed, QStringLiteral("El conjunto de registros está cerrado"), Source);
    return *d;
}

Recordset::Impl& Recordset::changing()
{
    Impl& i = impl();
    i.m_currentRow = nullptr;
    return i;
}

void Recordset::openKeyset(const Command& select, KeysetRead read)
{
    auto opened = std::make_unique<KeysetImpl>(select, read);
    opened->load();
    d = std::move(opened);
}

void Recordset::openStatic(const Command& select)
{
    auto opened = std::make_unique<StaticImpl>(select);
    opened->load();
    d = std::move(opened);
}

void Recordset::close()
{
    if (d && d->editMode() != EditMode::None)
        throw NvError(dberr::CommandFailed,
                      QStringLiteral("El registro actual tiene cambios pendientes; guárdelos o cancélelos antes de "
                                     "cerrar"),
                      Source);
    d.reset();
}

bool Recordset::isOpen() const
{
    return d != nullptr;
}

Recordset::Kind Recordset::kind() const
{
    return impl().kind();
}

void Recordset::requery()
{
    Impl& i = changing();
    i.leave();
    i.load();
    i.moveTo(0);
}

bool Recordset::eof() const
{
    return impl().eof();
}

bool Recordset::bof() const
{
    return impl().bof();
}

void Recordset::moveFirst()
{
    Impl& i = changing();
    i.leave();
    i.moveTo(0);
}

void Recordset::moveNext()
{
    Impl& i = changing();
    if (i.leave()) {
        i.moveTo(i.m_position);
        return;
    }
    if (i.eof())
        throw noCurrentRecord();
    i.moveTo(i.m_position + 1);
}

void Recordset::movePrevious()
{
    Impl& i = changing();
    i.leave();
    if (i.bof())
        throw noCurrentRecord();
    i.moveTo(i.m_position - 1);
}

void Recordset::moveLast()
{
    Impl& i = changing();
    i.leave();
    i.moveTo(std::max<qint64>(i.count() - 1, 0));
}

qint64 Recordset::recordCount() const
{
    return impl().count() - impl().deletedHere();
}

qint64 Recordset::bookmark() const
{
    const Impl& i = impl();
    if (i.editMode() == EditMode::Add || !i.onRow())
        throw noCurrentRecord();
    return i.bookmarkAt(i.m_position);
}

void Recordset::setBookmark(qint64 bookmark)
{
    Impl& i = changing();
    i.leave();
    const auto position = i.positionOf(bookmark);
    if (!position)
        throw NvError(rt::InvalidArgument, QStringLiteral("El marcador no corresponde a ningún registro"), Source);
    i.moveTo(*position);
}

int Recordset::fieldCount() const
{
    return int(impl().m_columns->size());
}

QStringList Recordset::fieldNames() const
{
    return impl().m_columns->names();
}

bool Recordset::hasField(const QString& name) const
{
    return impl().indexOf(name) >= 0;
}

const Value& Recordset::field(const QString& name) const
{
    return field(impl().columnIndex(name));
}

int Recordset::fieldIndex(const QString& name) const
{
    return impl().columnIndex(name);
}

const Value& Recordset::field(int index) const
{
    const Impl& i = impl();
    i.requireColumn(index);
    if (i.m_currentRow)
        return i.m_currentRow[index];
    if (const Value* pending = i.pending(index))
        return *pending;
    if (!i.onRow())
        throw noCurrentRecord();
    return i.current(index);
}

void Recordset::setField(const QString& name, const Value& value)
{
    Impl& i = changing();
    i.setField(i.columnIndex(name), value);
}

void Recordset::setField(int index, const Value& value)
{
    Impl& i = changing();
    i.requireColumn(index);
    i.setField(index, value);
}

void Recordset::addNew()
{
    changing().addNew();
}

void Recordset::update()
{
    changing().update();
}

void Recordset::cancelUpdate()
{
    changing().cancelUpdate();
}

void Recordset::deleteCurrent()
{
    changing().deleteCurrent();
}

EditMode Recordset::editMode() const
{
    return impl().editMode();
}

}  // namespace nv::db
