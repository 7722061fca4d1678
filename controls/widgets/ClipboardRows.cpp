// Clipboard text cut into rows and fields, and pasted into a grid.
#include "controls/widgets/WindowHelpers.h"

#include <QAbstractItemModel>

namespace nv {

QStringList splitFields(const QString& line, QChar separator)
{
    // Splitting an empty line would give one empty field, and pasting it would write empty text
    // into a cell.
    if (line.isEmpty())
        return {};
    // A trailing separator closes the last field: "a;b;" gives a and b, "a;;" gives a and one
    // empty field.
    QStringList fields = line.split(separator);
    if (line.endsWith(separator))
        fields.removeLast();
    return fields;
}

ClipboardRows splitLines(const QString& text, QChar separator)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Only one final line break is dropped; empty text stays one row without fields.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    ClipboardRows rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(splitFields(line, separator));
    return rows;
}

void pasteGridArray(QAbstractItemModel& grid, const ClipboardRows& rows, int startRow, int startColumn,
                    const std::function<bool(int column)>& isColumnHidden)
{
    // Rows past the grid's end are dropped: 10 grid rows, start 8 and 5 pasted rows give min(9,
    // 12) = 9.
    const int lastRow = qMin(grid.rowCount() - 1, startRow + static_cast<int>(rows.size()) - 1);
    for (int row = qMax(startRow, 0); row <= lastRow; ++row) {
        const QStringList& fields = rows.at(row - startRow);
        qsizetype field = 0;
        for (int column = qMax(startColumn, 0); column < grid.columnCount() && field < fields.size(); ++column) {
            // A hidden column uses up no field; the next visible one gets it.
            if (isColumnHidden && isColumnHidden(column))
                continue;
            grid.setData(grid.index(row, column), fields.at(field++), Qt::EditRole);
        }
    }
}

}  // namespace nv
