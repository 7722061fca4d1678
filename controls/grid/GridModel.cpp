/*
 * Stores the grid's texts as one caption list plus one list per row below it, and serves them to
 * Qt's views. Captions, alignments and each row hold exactly m_columns entries; the two resizing
 * methods keep that true, and the read paths index by it. Callers using grid rows are checked by
 * contains() before row r is looked up as list r - 1. Changes are announced through Qt's signals,
 * and those to texts or counts also raise the revision.
 */
#include "controls/grid/GridModel.h"

#include "runtime/NvError.h"

#include <QApplication>
#include <QPalette>

namespace nv {

namespace {

constexpr qint32 InvalidRowOrColumn = 30009;

[[noreturn]] void refuse()
{
    throw NvError(InvalidRowOrColumn, QStringLiteral("Valor de fila o columna no válido"), QStringLiteral("GRID"));
}

}  // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent), m_header(1), m_alignment(1, Qt::AlignLeft | Qt::AlignVCenter) {}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell, and a table's cells have none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return m_rows[index.row()][index.column()];
    case Qt::TextAlignmentRole: return QVariant::fromValue(m_alignment[index.column()]);
    case Qt::BackgroundRole:
        if (index.column() == 0)
            return QApplication::palette().button();
        return {};
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns)
        return {};
    // Captions are padded with blanks to place them; the header centres them instead,
    // so that a right-aligned column does not push its caption out of sight.
    if (role == Qt::DisplayRole)
        return m_header[section].trimmed();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

void GridModel::setGridRows(int rows)
{
    if (rows < 1)
        refuse();
    const int wanted = rows - 1;
    const int have = static_cast<int>(m_rows.size());
    if (wanted != have)
        ++m_revision;
    if (wanted > have) {
        // These are model rows: growing from 4 to 6 grid rows gives have = 3 and wanted = 5, so
        // rows 3 to 4 are announced.
        beginInsertRows({}, have, wanted - 1);
        m_rows.reserve(wanted);
        // New rows are made as wide as the grid at once, since data() indexes them by column
        // without a check.
        while (m_rows.size() < wanted)
            m_rows.append(QStringList(m_columns));
        endInsertRows();
    } else if (wanted < have) {
        beginRemoveRows({}, wanted, have - 1);
        m_rows.resize(wanted);
        endRemoveRows();
    }
}

void GridModel::setGridColumns(int columns)
{
    if (columns < 1)
        refuse();
    // An equal count has to leave here, or the removal branch would announce a range ending before
    // its start.
    if (columns == m_columns)
        return;
    const auto resize = [columns](QStringList& texts) { texts.resize(columns); };
    if (columns > m_columns)
        beginInsertColumns({}, m_columns, columns - 1);
    else
        beginRemoveColumns({}, columns, m_columns - 1);
    resize(m_header);
    for (QStringList& row : m_rows)
        resize(row);
    m_alignment.resize(columns, Qt::AlignLeft | Qt::AlignVCenter);
    // Worked out before m_columns is overwritten, because the end call must pair with the begin
    // call made above.
    const bool growing = columns > m_columns;
    m_columns = columns;
    ++m_revision;
    if (growing)
        endInsertColumns();
    else
        endRemoveColumns();
}

bool GridModel::contains(int row, int column) const
{
    return row >= 0 && row < gridRows() && column >= 0 && column < m_columns;
}

// Does no range check; the caller must have passed contains() first.
QStringList& GridModel::rowTexts(int row)
{
    return row == 0 ? m_header : m_rows[row - 1];
}

QString GridModel::cell(int row, int column) const
{
    if (!contains(row, column))
        refuse();
    return row == 0 ? m_header[column] : m_rows[row - 1][column];
}

void GridModel::setCell(int row, int column, const QString& text)
{
    if (!contains(row, column))
        refuse();
    QString& stored = rowTexts(row)[column];
    // Writing the same text again neither raises the revision nor makes the views repaint.
    if (stored == text)
        return;
    stored = text;
    ++m_revision;
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
    else
        emit dataChanged(index(row - 1, column), index(row - 1, column), {Qt::DisplayRole});
}

void GridModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    // Row 0 exists in every grid, so this tests the column alone.
    if (!contains(0, column))
        refuse();
    m_alignment[column] = alignment;
    emit headerDataChanged(Qt::Horizontal, column, column);
    // Without rows the last index would be for row -1, which is no valid cell. The revision stays
    // as it is, since no text changed.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

}  // namespace nv
