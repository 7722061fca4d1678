#pragma once

#include "controls/lists/ListQuery.h"
#include "platform/db/RowDigest.h"

#include <QAbstractTableModel>
#include <QHash>

#include <deque>
#include <functional>
#include <optional>

namespace nv {

// The rows a list shows, keyed by their key value. Rows are either handed
// over whole (setRows), or as keys alone (setKeys) whose cells a reader gives
// when a row is first wanted: then only a window of rows keeps its cells, so
// a list of a hundred thousand rows holds little more than its keys. A sorted
// list keeps its order: a row added or rewritten takes its sorted place.
class ListRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The rows of `keys` that still exist, in any order. `consecutive` says the
    // keys are neighbours in the order the keys were read, so the reader may
    // read the stretch between the first and the last at once.
    using RowReader = std::function<std::vector<ListRow>(const QStringList& keys, bool consecutive)>;
    // The stored versions of the records of the row keys given; none for a record that is gone.
    using VersionReader = std::function<QHash<QString, QByteArray>(const QStringList& keys)>;
    // Keyed rows are read a page at a time.
    static constexpr int PageRows = 128;

    using QAbstractTableModel::QAbstractTableModel;

    // How a column's shown texts sort: as text, as dates "dd/MM/yyyy", or as amounts "#,##0.00".
    enum class ColumnOrder { Text, Date, Amount };

    // The columns sort as text until setColumnOrder says otherwise.
    void setColumns(const QList<LayoutColumn>& columns);
    void setColumnOrder(int column, ColumnOrder order);
    void setRows(std::vector<ListRow> rows);
    void setKeys(const QStringList& keys, RowReader reader);
    // Adds the row (at its sorted place, else at the end), or rewrites it in place when its key is listed.
    void putRow(ListRow row);
    // The same, the row standing at `place` (counted without it) of a list in
    // its source's order; a list sorted by a column keeps it at its sorted place.
    void putRowAt(ListRow row, int place);
    // Rewrites a listed row; false when the key is not listed.
    bool updateRow(const ListRow& row);
    // False when the key is not listed.
    bool removeRowOf(const QString& key);

    // Keeps, for each row, its record's version as it stood when the row's
    // cells were read (rows read as keys: in the same read of the file; rows
    // handed over whole: read as they are shown, and kept only when nothing
    // was written to the file since the hand-over; a single row put or
    // rewritten: at once): a command acts on the record as the person saw it.
    // Kept through every fill.
    void setVersionReader(VersionReader reader) { m_versions = std::move(reader); }
    // The reader of the versions stored in `source`, on the connection that
    // `connection` gives at each read (none: no version is read), the record
    // key of a row key being `recordKey` of it (the row key itself when none).
    void setVersionSource(std::function<db::Connection*()> connection, db::RecordSource source,
                          std::function<QString(const QString&)> recordKey = {});
    // True when the record of the row of `key` is not the one the list showed:
    // its version moved since, or it is gone. False when no version was read.
    bool movedSinceShown(const QString& key) const;
    // The version the row of `key` was shown with; empty when none was read.
    QByteArray shownVersion(const QString& key) const;

    // The row of `key` read again by the reader of a list of keys, as it shows
    // now; none when its record is gone or when the rows were handed over whole.
    std::optional<ListRow> readAgain(const QString& key) const;

    int rowOf(const QString& key) const;
    const QString& keyAt(int row) const { return m_rows[size_t(row)].key; }
    const ListRow& row(int position) const;
    QString cell(int row, int column) const { return this->row(row).cells.value(column); }
    // Rows whose cells are held (all of them unless the rows came as keys).
    int heldRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts by the shown texts in the program's text order (dates and amounts
    // by value where the column says so); stable. The list stays sorted.
    void sort(int column, Qt::SortOrder order) override;

private:
    // The rows changed: the index of their keys is built again when wanted.
    void forgetIndex();
    void buildIndex() const;
    bool before(const ListRow& a, const ListRow& b) const;
    // The place of `row` among the rows but the one at `skip` (-1: all of them).
    int sortedPlace(const ListRow& row, int skip) const;
    void placeSorted(int at);
    // Puts `moving` (the row at `at`, its cells held) at `place`, counted without it.
    void moveRow(int at, int place, ListRow moving);
    // Reads the cells of the rows around `position` when they are not held.
    void hold(int position) const;
    // Reads the cells of the rows at `positions` and, unless a sort wants only
    // their cells, their versions in the same read.
    void read(const std::vector<int>& positions, bool consecutive, bool withVersions = true) const;
    // The versions of the shown row at `position` and the rows around it that
    // have none yet: a list of keys reads their cells again with them (rows
    // read for a sort alone); rows handed over take them as stored, valid
    // while nothing was written to the file since they were handed over.
    void takeShownVersions(int position) const;
    // Reads the versions of the rows at `positions`, whose cells were just read or handed over.
    void takeVersions(const std::vector<int>& positions) const;
    void holdAll() const;
    void forgetOldest() const;

    QList<LayoutColumn> m_columns;
    mutable std::vector<ListRow> m_rows;
    mutable std::vector<bool> m_held;
    // Positions of the rows by their keys' hash, open addressing (-1: a free
    // slot); empty until a second key is sought after the rows changed.
    mutable std::vector<int> m_slots;
    mutable bool m_scanned = false;  // a key was sought by a scan since the rows changed
    RowReader m_reader;
    VersionReader m_versions;
    std::function<db::Connection*()> m_versionConnection;
    // Where the file stood (db::Connection::changeStamp, others' and own) when the rows were handed over whole.
    std::optional<std::pair<qint64, qint64>> m_handedStamp;
    QStringList m_readKeys;
    mutable std::deque<int> m_heldPages;
    bool m_keyOrder = true;  // rows still stand in the order their keys were read
    QHash<int, ColumnOrder> m_orders;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

}  // namespace nv
