#include "controls/lists/ListRowsModel.h"

#include "controls/lists/ShownVersions.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "runtime/Currency.h"

#include <QDate>

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <exception>
#include <optional>

namespace nv {

namespace {

// The window of rows read as keys: a few pages kept.
constexpr size_t HeldPages = 8;
// Rows read at once while a sort wants every row.
constexpr size_t SortBatch = 2000;

Qt::Alignment alignmentOf(qint16 code)
{
    switch (code) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

void ListRowsModel::setColumns(const QList<LayoutColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    m_rows.clear();
    m_held.clear();
    forgetIndex();
    m_readKeys.clear();
    m_reader = nullptr;
    m_heldPages.clear();
    m_orders.clear();
    m_sortColumn = -1;
    endResetModel();
}

void ListRowsModel::setRows(std::vector<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // Rows handed over are shown from now on: their versions are read as they are.
    for (ListRow& row : m_rows)
        row.versionRead = false;
    m_held.assign(m_rows.size(), true);
    m_readKeys.clear();
    m_reader = nullptr;
    m_heldPages.clear();
    m_keyOrder = true;
    // Their versions are read a page at a time as they are shown, and stand
    // for the cells handed over only while nothing was written since.
    m_handedStamp.reset();
    if (db::Connection* connection = m_versions && m_versionConnection ? m_versionConnection() : nullptr) {
        try {
            const db::Connection::ChangeStamp stamp = connection->changeStamp();
            m_handedStamp = std::pair(stamp.others, stamp.own);
        } catch (const std::exception& error) {
            qWarning("ListRowsModel: %s", error.what());
        }
    }
    if (m_sortColumn >= 0) {
        m_keyOrder = false;
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [this](const ListRow& a, const ListRow& b) { return before(a, b); });
    }
    forgetIndex();
    endResetModel();
}

void ListRowsModel::setKeys(const QStringList& keys, RowReader reader)
{
    beginResetModel();
    m_rows.clear();
    m_rows.resize(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        m_rows[size_t(i)].key = keys[i];
    m_held.assign(m_rows.size(), false);
    m_readKeys = keys;
    m_reader = std::move(reader);
    m_heldPages.clear();
    m_keyOrder = true;
    forgetIndex();
    endResetModel();
    // A sorted list stays sorted through later fills.
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
}

const ListRow& ListRowsModel::row(int position) const
{
    hold(position);
    return m_rows[size_t(position)];
}

int ListRowsModel::heldRows() const
{
    return int(std::count(m_held.begin(), m_held.end(), true));
}

void ListRowsModel::hold(int position) const
{
    if (m_held[size_t(position)])
        return;
    const int first = position / PageRows * PageRows;
    const int last = std::min(first + PageRows, int(m_rows.size()));
    std::vector<int> wanted;
    for (int at = first; at < last; ++at)
        if (!m_held[size_t(at)])
            wanted.push_back(at);
    read(wanted, m_keyOrder);
    m_heldPages.push_back(first / PageRows);
    forgetOldest();
}

void ListRowsModel::read(const std::vector<int>& positions, bool consecutive, bool withVersions) const
{
    QStringList keys;
    keys.reserve(qsizetype(positions.size()));
    for (const int at : positions)
        keys << m_rows[size_t(at)].key;
    std::vector<ListRow> found;
    // The cells and their records' versions in one read of the file.
    std::optional<db::ReadScope> together;
    try {
        if (db::Connection* connection = withVersions && m_versionConnection ? m_versionConnection() : nullptr)
            together.emplace(*connection);
        found = m_reader(keys, consecutive);
    } catch (const std::exception& error) {
        // Rows are read while the list paints: a failed read shows them empty rather than break the paint.
        qWarning("ListRowsModel: %s", error.what());
    }
    QHash<QString, ListRow*> byKey;
    for (ListRow& row : found)
        byKey.insert(row.key, &row);
    for (const int at : positions) {
        ListRow& target = m_rows[size_t(at)];
        if (ListRow* source = byKey.value(target.key)) {
            target.cells = std::move(source->cells);
            target.versionRead = false;
            target.bold = source->bold;
            target.red = source->red;
            target.blue = source->blue;
        }
        m_held[size_t(at)] = true;
    }
    if (withVersions)
        takeVersions(positions);
}

void ListRowsModel::takeShownVersions(int position) const
{
    if (!m_versions || !m_held[size_t(position)] || m_rows[size_t(position)].versionRead)
        return;
    const int first = position / PageRows * PageRows;
    const int last = std::min(first + PageRows, int(m_rows.size()));
    std::vector<int> wanted;
    for (int at = first; at < last; ++at)
        if (m_held[size_t(at)] && !m_rows[size_t(at)].versionRead)
            wanted.push_back(at);
    // Rows read for a sort alone are read again, with their versions, once they are shown.
    if (m_reader) {
        read(wanted, false);
        return;
    }
    std::optional<db::ReadScope> together;
    bool late = !m_handedStamp;
    try {
        if (db::Connection* connection = m_versionConnection ? m_versionConnection() : nullptr) {
            together.emplace(*connection);
            const db::Connection::ChangeStamp stamp = connection->changeStamp();
            late = late || std::pair(stamp.others, stamp.own) != *m_handedStamp;
        }
    } catch (const std::exception& error) {
        qWarning("ListRowsModel: %s", error.what());
        late = true;
    }
    takeVersions(wanted);
    // Written to since the rows were handed over: a version read now may be
    // newer than the cells shown, so the rows are checked by their cells alone.
    if (late)
        for (const int at : wanted)
            m_rows[size_t(at)].version.clear();
}

void ListRowsModel::setVersionSource(std::function<db::Connection*()> connection, db::RecordSource source,
                                     std::function<QString(const QString&)> recordKey)
{
    m_versionConnection = connection;
    setVersionReader(storedVersions(std::move(connection), std::move(source), std::move(recordKey)));
}

void ListRowsModel::takeVersions(const std::vector<int>& positions) const
{
    if (!m_versions || positions.empty())
        return;
    QStringList keys;
    keys.reserve(qsizetype(positions.size()));
    for (const int at : positions)
        keys << m_rows[size_t(at)].key;
    QHash<QString, QByteArray> found;
    try {
        found = m_versions(keys);
    } catch (const std::exception& error) {
        // Without a version the row is checked by its cells alone.
        qWarning("ListRowsModel: %s", error.what());
    }
    for (const int at : positions) {
        ListRow& target = m_rows[size_t(at)];
        target.version = found.value(target.key);
        target.versionRead = true;
    }
}

bool ListRowsModel::movedSinceShown(const QString& key) const
{
    const int at = rowOf(key);
    if (!m_versions || at < 0)
        return false;
    const ListRow& shown = m_rows[size_t(at)];
    if (!shown.versionRead || shown.version.isEmpty())
        return false;
    return m_versions({key}).value(key) != shown.version;
}

QByteArray ListRowsModel::shownVersion(const QString& key) const
{
    const int at = rowOf(key);
    return at < 0 || !m_rows[size_t(at)].versionRead ? QByteArray() : m_rows[size_t(at)].version;
}

std::optional<ListRow> ListRowsModel::readAgain(const QString& key) const
{
    if (!m_reader)
        return std::nullopt;
    for (ListRow& row : m_reader({key}, false))
        if (row.key == key)
            return std::move(row);
    return std::nullopt;
}

void ListRowsModel::holdAll() const
{
    // Batches follow the order the keys were read in, so that each is one stretch for the reader.
    std::vector<int> wanted;
    const auto flush = [&](bool consecutive) {
        if (!wanted.empty())
            read(wanted, consecutive, false);
        wanted.clear();
    };
    for (const QString& key : m_readKeys) {
        if (const int at = rowOf(key); at >= 0 && !m_held[size_t(at)])
            wanted.push_back(at);
        if (wanted.size() == SortBatch)
            flush(true);
    }
    flush(true);
    for (size_t at = 0; at < m_rows.size(); ++at) {
        if (!m_held[at])
            wanted.push_back(int(at));
        if (wanted.size() == SortBatch)
            flush(false);
    }
    flush(false);
}

void ListRowsModel::forgetOldest() const
{
    while (m_heldPages.size() > HeldPages) {
        const int first = m_heldPages.front() * PageRows;
        m_heldPages.pop_front();
        const int last = std::min(first + PageRows, int(m_rows.size()));
        for (int at = first; at < last; ++at) {
            m_rows[size_t(at)].cells = QStringList();
            m_rows[size_t(at)].versionRead = false;
            m_held[size_t(at)] = false;
        }
    }
}

void ListRowsModel::putRow(ListRow row)
{
    if (updateRow(row))
        return;
    const int at = m_sortColumn >= 0 ? sortedPlace(row, -1) : int(m_rows.size());
    beginInsertRows({}, at, at);
    row.versionRead = false;
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_held.insert(m_held.begin() + at, true);
    takeVersions({at});
    forgetIndex();
    endInsertRows();
}

void ListRowsModel::putRowAt(ListRow row, int place)
{
    if (m_sortColumn >= 0) {
        putRow(std::move(row));
        return;
    }
    if (!updateRow(row))
        putRow(row);
    const int at = rowOf(row.key);
    moveRow(at, place, m_rows[size_t(at)]);
}

bool ListRowsModel::updateRow(const ListRow& row)
{
    const int at = rowOf(row.key);
    if (at < 0)
        return false;
    m_rows[size_t(at)] = row;
    m_rows[size_t(at)].versionRead = false;
    m_held[size_t(at)] = true;
    takeVersions({at});
    emit dataChanged(index(at, 0), index(at, std::max(0, columnCount() - 1)));
    if (m_sortColumn >= 0)
        placeSorted(at);
    return true;
}

bool ListRowsModel::removeRowOf(const QString& key)
{
    const int at = rowOf(key);
    if (at < 0)
        return false;
    beginRemoveRows({}, at, at);
    m_rows.erase(m_rows.begin() + at);
    m_held.erase(m_held.begin() + at);
    forgetIndex();
    endRemoveRows();
    return true;
}

void ListRowsModel::forgetIndex()
{
    m_slots.clear();
    m_scanned = false;
}

void ListRowsModel::buildIndex() const
{
    // Open addressing over the rows' own keys: no copy of a key and no node per
    // row, where a list of a hundred thousand keys is filled often. A key listed
    // twice finds its last row.
    size_t size = 16;
    while (size < 2 * m_rows.size())
        size *= 2;
    m_slots.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        size_t at = qHash(m_rows[i].key) & mask;
        while (m_slots[at] >= 0 && m_rows[size_t(m_slots[at])].key != m_rows[i].key)
            at = (at + 1) & mask;
        m_slots[at] = int(i);
    }
}

int ListRowsModel::rowOf(const QString& key) const
{
    if (m_slots.empty()) {
        // The first key sought after the rows changed is found by a scan, which
        // costs less than indexing a long list for it (a fill seeks only the
        // current row's); the next builds the index.
        if (!m_scanned) {
            m_scanned = true;
            for (size_t at = m_rows.size(); at-- > 0;) {
                if (m_rows[at].key == key)
                    return int(at);
            }
            return -1;
        }
        buildIndex();
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t at = qHash(key) & mask; m_slots[at] >= 0; at = (at + 1) & mask) {
        if (m_rows[size_t(m_slots[at])].key == key)
            return m_slots[at];
    }
    return -1;
}

void ListRowsModel::setColumnOrder(int column, ColumnOrder order)
{
    m_orders.insert(column, order);
}

bool ListRowsModel::before(const ListRow& a, const ListRow& b) const
{
    const QString x = a.cells.value(m_sortColumn);
    const QString y = b.cells.value(m_sortColumn);
    int compared = 0;
    switch (m_orders.value(m_sortColumn, ColumnOrder::Text)) {
    case ColumnOrder::Text: compared = db::compareText(x, y); break;
    case ColumnOrder::Date: {
        const QString format = QStringLiteral("dd/MM/yyyy");
        const QDate first = QDate::fromString(x, format);
        const QDate second = QDate::fromString(y, format);
        compared = first < second ? -1 : second < first ? 1 : 0;
        break;
    }
    case ColumnOrder::Amount: {
        const auto value = [](const QString& text) {
            return Currency::parse(QString(text).remove(QLatin1Char(','))).value_or(Currency()).raw();
        };
        const qint64 first = value(x);
        const qint64 second = value(y);
        compared = first < second ? -1 : second < first ? 1 : 0;
        break;
    }
    }
    return m_sortOrder == Qt::AscendingOrder ? compared < 0 : compared > 0;
}

int ListRowsModel::sortedPlace(const ListRow& row, int skip) const
{
    // After the rows it does not sort before: equal texts keep their arrival order.
    int low = 0;
    int high = int(m_rows.size()) - (skip >= 0 ? 1 : 0);
    while (low < high) {
        const int middle = (low + high) / 2;
        const int position = skip >= 0 && middle >= skip ? middle + 1 : middle;
        if (before(row, this->row(position)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void ListRowsModel::placeSorted(int at)
{
    // A copy: reading other rows for the comparisons may let this row's cells go.
    // A copy: reading other rows for the comparisons may let this row's cells go.
    ListRow moving = m_rows[size_t(at)];
    const int place = sortedPlace(moving, at);
    moveRow(at, place, std::move(moving));
}

void ListRowsModel::moveRow(int at, int place, ListRow moving)
{
    place = std::clamp(place, 0, int(m_rows.size()) - 1);
    if (place == at)
        return;
    beginMoveRows({}, at, at, {}, place > at ? place + 1 : place);
    m_rows.erase(m_rows.begin() + at);
    m_held.erase(m_held.begin() + at);
    m_rows.insert(m_rows.begin() + place, std::move(moving));
    m_held.insert(m_held.begin() + place, true);
    forgetIndex();
    endMoveRows();
}

void ListRowsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size())
        return;
    if (m_reader)
        holdAll();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QStringList persistentKeys;
    for (const QModelIndex& index : persistent)
        persistentKeys << m_rows[size_t(index.row())].key;
    m_sortColumn = column;
    m_sortOrder = order;
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this](const ListRow& a, const ListRow& b) { return before(a, b); });
    m_keyOrder = false;
    forgetIndex();
    if (m_reader) {
        for (ListRow& row : m_rows)
            row.cells = QStringList();
        m_held.assign(m_rows.size(), false);
        m_heldPages.clear();
    }
    QModelIndexList moved;
    for (qsizetype i = 0; i < persistent.size(); ++i)
        moved << index(rowOf(persistentKeys[i]), persistent[i].column());
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ListRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(m_columns[index.column()].alignment));
    if (role != Qt::DisplayRole && role != Qt::FontRole && role != Qt::ForegroundRole)
        return {};
    const ListRow& shown = row(index.row());
    if (role == Qt::DisplayRole)
        takeShownVersions(index.row());
    if (role == Qt::DisplayRole) {
        // Codes are stored padded with blanks; a left column shows its text
        // from the left edge (the row keeps the stored text, and sorts by it).
        const QString cell = shown.cells.value(index.column());
        return alignmentOf(m_columns[index.column()].alignment).testFlag(Qt::AlignLeft) ? cell.trimmed() : cell;
    }
    if (role == Qt::FontRole && shown.bold) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::ForegroundRole && shown.red)
        return QBrush(Qt::red);
    if (role == Qt::ForegroundRole && shown.blue)
        return QBrush(Qt::blue);
    return {};
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(m_columns[section].alignment));
    return {};
}

}  // namespace nv
