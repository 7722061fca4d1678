#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace nv {

// The cell texts of the grid. Grid row 0 is the header row (the view's
// horizontal header), so grid row r is model row r - 1; grid column 0 is the
// fixed first column. Only texts are held: the editors exist for one row.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Counts including the header row and the fixed column; each at least 1.
    int gridRows() const { return static_cast<int>(m_rows.size()) + 1; }
    int gridColumns() const { return m_columns; }
    void setGridRows(int rows);
    void setGridColumns(int columns);

    // Texts by grid row and column; outside the grid a read fails.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool contains(int row, int column) const;

    void setColumnAlignment(int column, Qt::Alignment alignment);

    // Grows with every change of a text, the rows or the columns.
    quint64 revision() const { return m_revision; }

private:
    QStringList& rowTexts(int row);

    QStringList m_header;
    QList<QStringList> m_rows;
    QList<Qt::Alignment> m_alignment;
    int m_columns = 1;
    quint64 m_revision = 0;
};

}  // namespace nv
