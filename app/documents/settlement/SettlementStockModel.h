#pragma once

#include "datalayer/documents/SettlementListings.h"

#include <QAbstractTableModel>
#include <QList>

namespace nv {

// The warehouse's stock on the settlement's day: code, name and stock of each
// article, held as read and written out only for the rows drawn, since a
// route's warehouse lists thousands.
class SettlementStockModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<SettlementStockRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<SettlementStockRow> m_rows;
};

}  // namespace nv
