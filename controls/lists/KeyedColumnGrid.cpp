/*
 * Fills and reads a table by column key instead of column number. Each key is kept in its header
 * item, and keyed calls look it up there, so columns must be added before their cells are written.
 * Writers share one path that creates a missing cell or throws on a bad key or row, while readers
 * answer empty text or zero. An indent is stored with its cell in pixels and counts both in
 * drawing and in measuring the column's width.
 */
#include "controls/lists/KeyedColumnGrid.h"

#include "runtime/NvError.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace nv {

namespace {

constexpr int IndentRole = Qt::UserRole + 1;

// Draws a cell's text moved right by its indent, without the blanks that pad
// it to its column's width: a blank remark of fifty blanks would show as an
// ellipsis, a padded name would be cut before its last letters need it, and a
// code padded on the left would stand away from its column's edge.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        // Only what is drawn is trimmed; cellText() still answers the blanks.
        return QStyledItemDelegate::displayText(value, locale).trimmed();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the left edge moves: an indent of 12 in a cell 100 wide leaves 88 for the text. A
        // cell with no indent stored reads as 0.
        option->rect.adjust(index.data(IndentRole).toInt(), 0, 0, 0);
    }
};

}  // namespace

KeyedColumnGrid::KeyedColumnGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // A list of rows: Tab goes on to the next control instead of walking the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // With sorting on, writing a text could move its row, and the index addRow() answered would
    // point to another one.
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A view does not own its delegate; the parent deletes it.
    setItemDelegate(new IndentDelegate(this));
}

void KeyedColumnGrid::clearGrid()
{
    // clear() drops the items and headers but keeps the table's size, so both counts are zeroed as
    // well.
    clear();
    setRowCount(0);
    setColumnCount(0);
}

void KeyedColumnGrid::clearRows()
{
    // The header items stay, and with them the keys.
    setRowCount(0);
}

void KeyedColumnGrid::addColumn(const Column& column)
{
    const int index = columnCount();
    setColumnCount(index + 1);
    auto* header = new QTableWidgetItem(column.header);
    header->setData(Qt::UserRole, column.key);
    setHorizontalHeaderItem(index, header);
    // Never narrower than the caption: every header stays readable.
    const int caption = horizontalHeader()->fontMetrics().horizontalAdvance(column.header) + 16;
    // With a caption of 90, a width of 80 becomes 90. With width 0 and a default of 100, a caption
    // of 90 leaves 100 and one of 130 gives 130.
    if (column.width > 0 || caption > columnWidth(index))
        setColumnWidth(index, qMax(column.width, caption));
    // Hidden last, because a hidden column reports a width of 0 and would upset the comparison
    // above.
    setColumnHidden(index, !column.visible);
}

// Searches from the left, so of two columns with the same key the first is found and the second is
// out of reach by key.
int KeyedColumnGrid::columnOf(const QString& key) const
{
    for (int column = 0; column < columnCount(); ++column)
        if (columnKey(column).compare(key, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

QString KeyedColumnGrid::columnKey(int column) const
{
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    return header ? header->data(Qt::UserRole).toString() : QString();
}

int KeyedColumnGrid::addRow()
{
    const int row = rowCount();
    // The new row has no items yet; cellItem() makes each one at its first write.
    insertRow(row);
    return row;
}

QTableWidgetItem& KeyedColumnGrid::cellItem(int row, const QString& key)
{
    const int column = columnOf(key);
    // Checked before anything is created, since the table would not take an item outside its
    // range. With three rows, row 3 already throws.
    if (column < 0 || row < 0 || row >= rowCount())
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("KeyedColumnGrid"));
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // The table now owns the item; the reference handed out is good only while that cell
        // exists.
        setItem(row, column, cell);
    }
    return *cell;
}

QString KeyedColumnGrid::cellText(int row, const QString& key) const
{
    const int column = columnOf(key);
    // Never creates a cell: an unknown key, a row out of range and a cell not yet written all
    // answer empty text.
    const QTableWidgetItem* cell = column < 0 ? nullptr : item(row, column);
    return cell ? cell->text() : QString();
}

void KeyedColumnGrid::setCellText(int row, const QString& key, const QString& text)
{
    cellItem(row, key).setText(text);
}

void KeyedColumnGrid::setCellBackground(int row, const QString& key, const QBrush& brush)
{
    cellItem(row, key).setBackground(brush);
}

void KeyedColumnGrid::setCellBold(int row, const QString& key, bool bold)
{
    QTableWidgetItem& cell = cellItem(row, key);
    // Starts from the cell's own font so that its other settings survive the change of weight.
    QFont font = cell.font();
    font.setBold(bold);
    cell.setFont(font);
}

void KeyedColumnGrid::setCellIndent(int row, const QString& key, int pixels)
{
    cellItem(row, key).setData(IndentRole, pixels);
}

int KeyedColumnGrid::cellIndent(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->data(IndentRole).toInt() : 0;
}

int KeyedColumnGrid::selectedRow() const
{
    return currentRow();
}

void KeyedColumnGrid::selectShownRow(int row)
{
    // The current cell must be in a shown column; when all are hidden, the selection stays as it
    // was.
    for (int column = 0; column < columnCount(); ++column)
        if (!isColumnHidden(column)) {
            setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
}

// Call it after texts, bold and indents are set: it measures what the cells hold now, and later
// writes do not widen the column.
void KeyedColumnGrid::widenToTexts(const QString& key)
{
    const int column = columnOf(key);
    if (column < 0)
        return;
    const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4;
    int widest = columnWidth(column);
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* cell = item(row, column);
        if (!cell)
            continue;
        const QFont font = cell->font();
        // Measured as drawn: blanks trimmed, in the cell's own font, so bold counts at its real
        // width. A text of 80 with indent 12 and margin 10 needs 102.
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(cell->text().trimmed()) + cellIndent(row, column) + margin);
    }
    setColumnWidth(column, widest);
}

}  // namespace nv
