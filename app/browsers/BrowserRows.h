#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <vector>

namespace nv {

// One row of a list window: its key ("i" and the record's key), its cells,
// bold for a summary record, red for a record that needs the user's eye,
// blue for one to watch (an article at its minimum stock).
struct BrowserRow {
    QString key;
    QStringList cells;
    bool bold = false;
    bool red = false;
    bool blue = false;
};

// A column of a list window: caption, share of the list's width, alignment.
struct BrowserColumn {
    QString caption;
    double widthShare = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The rows of a list window, found by key, so that one record's row is added,
// rewritten or removed without filling the list again.
class BrowserRows : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setColumns(const QList<BrowserColumn>& columns);
    const QList<BrowserColumn>& columns() const { return m_columns; }
    // Replaces every row in one go.
    void setRows(std::vector<BrowserRow> rows);
    void clear() { setRows({}); }
    // Adds the row at the end, or rewrites the row of its key.
    void putRow(BrowserRow row);
    // False when the key has no row.
    bool removeRow(const QString& key);

    int rowOf(const QString& key) const { return m_rowOfKey.value(key, -1); }
    const BrowserRow& row(int position) const { return m_rows[size_t(position)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void reindex();

    QList<BrowserColumn> m_columns;
    std::vector<BrowserRow> m_rows;
    QHash<QString, int> m_rowOfKey;
};

}  // namespace nv
