#pragma once

#include "printing/statements/DesignGrid.h"

#include <QAbstractTableModel>
#include <QColor>

namespace nv::statements {

// The design grid as a table model: texts, fonts, alignments and the static
// colour per cell; headers number the rows and columns from 1.
class DesignGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static const QColor StaticColour;

    explicit DesignGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    const DesignGrid& grid() const { return m_grid; }
    void reset(const DesignGrid& grid);
    // Runs `change` on the cell at (row, column), counted from 1, and shows it.
    template <class Change>
    void change(int row, int column, Change&& change)
    {
        change(m_grid.cell(row, column));
        const QModelIndex at = index(row - 1, column - 1);
        emit dataChanged(at, at);
    }
    void setStaticFlag(int row, qint32 flag) { m_grid.setStaticFlag(row, flag); }
    void setColumnWidth(int column, qint32 twips) { m_grid.setColumnWidth(column, twips); }
    bool insertDesignRow(int row);
    bool removeDesignRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QFont fontOf(const CellFormat& format);
    static Qt::Alignment alignmentOf(qint16 code);

private:
    DesignGrid m_grid;
};

}  // namespace nv::statements
