#pragma once

#include <QTableWidget>

namespace nv {

// A grid of keyed columns to which rows are appended: each column has a key,
// a header, a width in pixels and a visibility; each cell a text shown on one
// line (cut with an ellipsis), and optionally a background, a bold font and an
// indent. A header click does not sort: the rows keep the order they came in.
class KeyedColumnGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString key;
        QString header;
        int width = 0;  // pixels, widened to the caption; 0 keeps the grid's default width
        bool visible = true;
    };

    explicit KeyedColumnGrid(QWidget* parent = nullptr);

    // Takes away every row and column.
    void clearGrid();
    // Takes away every row; the columns stay.
    void clearRows();
    void addColumn(const Column& column);
    // The column of a key (case ignored); -1 for none.
    int columnOf(const QString& key) const;
    QString columnKey(int column) const;

    // Appends an empty row and answers its index.
    int addRow();
    QString cellText(int row, const QString& key) const;
    void setCellText(int row, const QString& key, const QString& text);
    void setCellBackground(int row, const QString& key, const QBrush& brush);
    void setCellBold(int row, const QString& key, bool bold);
    void setCellIndent(int row, const QString& key, int pixels);
    int cellIndent(int row, int column) const;
    // Widens the column to its widest text, indent included; it never narrows.
    void widenToTexts(const QString& key);
    // The row of the current cell; -1 when there is none.
    int selectedRow() const;
    // Makes `row` the current and only selected row, its current cell in the first shown column.
    void selectShownRow(int row);

private:
    QTableWidgetItem& cellItem(int row, const QString& key);
};

}  // namespace nv
