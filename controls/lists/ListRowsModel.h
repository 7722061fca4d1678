#pragma once

#include "controls/lists/ListQuery.h"

#include <QAbstractTableModel>
#include <QHash>

namespace nv {

// The rows a record list shows, keyed by their key value; the list owns them
// and reads them only through ListQuery.
class ListRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setColumns(const QList<LayoutColumn>& columns);
    void setRows(std::vector<ListRow> rows);
    // Adds the row at the end, or rewrites it in place when its key is listed.
    void putRow(ListRow row);
    // Rewrites a listed row; false when the key is not listed.
    bool updateRow(const ListRow& row);
    // False when the key is not listed.
    bool removeRowOf(const QString& key);

    int rowOf(const QString& key) const { return m_rowOfKey.value(key, -1); }
    const QString& keyAt(int row) const { return m_rows[size_t(row)].key; }
    const ListRow& row(int position) const { return m_rows[size_t(position)]; }
    QString cell(int row, int column) const { return m_rows[size_t(row)].cells.value(column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void reindex();

    QList<LayoutColumn> m_columns;
    std::vector<ListRow> m_rows;
    QHash<QString, int> m_rowOfKey;
};

}  // namespace nv
