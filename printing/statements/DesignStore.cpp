/*
 * Stores statement designs as rows of the table frmEstados, keyed by design name. Row 0 holds a
 * design's column widths and rows from 1 hold its cells. Reading runs one query for each kind:
 * load() puts the widths on a new grid and then fills it from cells(), which drops positions the
 * grid does not have. save() replaces a design by deleting its rows and inserting the grid again
 * inside one transaction. Cells without text are not written, so on reading they keep what a new
 * grid gives them.
 */
#include "printing/statements/DesignStore.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/writes/WriteCore.h"
#include "runtime/NvError.h"

namespace nv::statements {

namespace {

const QString SaveSource = QStringLiteral("frmDesignReport.SaveConfig");
const QString LoadSource = QStringLiteral("frmDesignReport.LoadConfig");

// NULL reads as 0. For Col that puts the cell outside the grid, so such a row is skipped instead
// of being used as an index.
qint32 whole(const db::Recordset& rows, const char* field)
{
    const Value value = rows.field(QLatin1String(field));
    return value.isNull() ? 0 : value.toInt32();
}

// Both indexes count from 1 and the upper bounds are inclusive. Row 0 is not a cell row, because
// the table uses it for the column widths.
bool inGrid(qint32 row, qint32 column)
{
    return row >= 1 && row <= DesignRows && column >= 1 && column <= DesignColumns;
}

// A stored cell outside the grid cannot be shown or printed: logged, skipped.
void logOutside(const QString& name, qint32 row, qint32 column)
{
    errorReporter()->report(NvError(rt::SubscriptOutOfRange,
                                    QStringLiteral("Celda fuera de la cuadricula en el diseño %1: fila %2, columna %3")
                                        .arg(name)
                                        .arg(row)
                                        .arg(column),
                                    QStringLiteral("frmEstados")),
                            LoadSource, true);
}

// The name is the one parameter bound here, so the SQL passed in must use :name and no other
// placeholder.
db::Recordset select(db::Connection& database, const QString& sql, const QString& name)
{
    db::Command command(database, sql);
    command.bind(QStringLiteral("name"), db::FieldType::Text, name);
    db::Recordset rows;
    rows.openStatic(command);
    return rows;
}

}  // namespace

DesignStore::DesignStore(std::shared_ptr<db::Connection> database) : m_database(std::move(database)) {}

DesignGrid DesignStore::load(const QString& name) const
{
    DesignGrid grid;
    db::Recordset widths = select(*m_database,
                                  QStringLiteral("SELECT Col, ColWidth FROM frmEstados WHERE \"Report\" = :name AND \"Row\" = 0"),
                                  name);
    // A column without a width row keeps the width of the new grid. A column number outside the
    // grid is passed over here without a log entry.
    for (; !widths.eof(); widths.moveNext()) {
        const qint32 column = whole(widths, "Col");
        if (column >= 1 && column <= DesignColumns)
            grid.setColumnWidth(column, whole(widths, "ColWidth"));
    }
    for (const StoredCell& stored : cells(name)) {
        // No range check is needed at this point, because cells() has already removed positions
        // outside the grid.
        DesignCell& cell = grid.cell(stored.row, stored.column);
        cell.text = stored.valuecell;
        cell.format = stored.format;
        // Static rows are shown as such, or a second toggle would clear an unseen mark.
        cell.marked = stored.staticFlag == 1;
        // The table repeats the flag on each cell, while the grid keeps one per row. Cells come in
        // column order, so if they differ the last stored column decides.
        grid.setStaticFlag(stored.row, stored.staticFlag);
    }
    return grid;
}

std::vector<StoredCell> DesignStore::cells(const QString& name) const
{
    // The printing code depends on this order: it collects a row from neighbouring entries and
    // recognises a block by consecutive columns. Unsorted cells would split rows and blocks.
    db::Recordset rows = select(*m_database,
                                QStringLiteral("SELECT * FROM frmEstados WHERE \"Report\" = :name AND \"Row\" <> 0 "
                                               "ORDER BY \"Row\", Col"),
                                name);
    std::vector<StoredCell> cells;
    for (; !rows.eof(); rows.moveNext()) {
        StoredCell cell;
        cell.row = whole(rows, "Row");
        cell.column = whole(rows, "Col");
        // The position is checked before anything else is used, so one bad cell costs only itself
        // and the rest of the design still loads.
        if (!inGrid(cell.row, cell.column)) {
            logOutside(name, cell.row, cell.column);
            continue;
        }
        cell.columnWidth = whole(rows, "ColWidth");
        cell.currentY = whole(rows, "CurrentY");
        const Value font = rows.field(QStringLiteral("FontName"));
        cell.format.fontName = font.isNull() ? QString() : font.toString();
        const Value size = rows.field(QStringLiteral("FontSize"));
        cell.format.fontSize = size.isNull() ? 0.0 : size.toDouble();
        cell.format.bold = whole(rows, "FontBold") != 0;
        cell.format.italic = whole(rows, "FontItalic") != 0;
        cell.format.underline = whole(rows, "FontUnderline") != 0;
        cell.format.alignment = qint16(whole(rows, "Alignment"));
        cell.staticFlag = whole(rows, "Static");
        const Value text = rows.field(QStringLiteral("valuecell"));
        cell.valuecell = text.isNull() ? QString() : text.toString();
        cells.push_back(std::move(cell));
    }
    return cells;
}

void DesignStore::save(const QString& name, const DesignGrid& grid, std::optional<UserRights> rights)
{
    WriteCore write(SaveSource);
    write.run([&] {
        write.transact(*m_database, [&] {
            // The rights check must come before the DELETE, because it tells a new design from a
            // stored one by whether rows exist. Without rights passed in, the check is skipped.
            if (rights) {
                db::Recordset stored = select(*m_database,
                                              QStringLiteral("SELECT 1 FROM frmEstados WHERE \"Report\" = :name LIMIT 1"), name);
                if (stored.eof() ? !rights->append : !rights->edit)
                    write.refuse(stored.eof() ? dataerr::NoAppendRight : dataerr::NoEditRight);
            }
            // The old rows go first; otherwise a cell blanked in the grid would survive from the
            // previous save, since blank cells produce no row that could replace it.
            db::Command remove(*m_database, QStringLiteral("DELETE FROM frmEstados WHERE \"Report\" = :name"));
            remove.bind(QStringLiteral("name"), db::FieldType::Text, name);
            remove.execute();
            db::Command width(*m_database, QStringLiteral("INSERT INTO frmEstados (\"Report\", \"Row\", Col, ColWidth) "
                                                          "VALUES (:name, 0, :col, :width)"));
            width.bind(QStringLiteral("name"), db::FieldType::Text, name, 50);
            // Every column gets its width row, even in a design without text. A saved design
            // therefore has rows, and the existence check above finds it next time.
            for (int c = 1; c <= DesignColumns; ++c) {
                width.bind(QStringLiteral("col"), db::FieldType::Integer, c);
                width.bind(QStringLiteral("width"), db::FieldType::Long, grid.columnWidth(c));
                width.execute();
            }
            // One command serves all cells. The name is bound once, row and static flag once per
            // grid row, and the rest for each cell, so a value that varies by cell has to be bound
            // inside the inner loop.
            db::Command insert(*m_database,
                               QStringLiteral("INSERT INTO frmEstados (\"Report\", \"Row\", Col, ColWidth, CurrentY, "
                                              "FontName, FontSize, FontBold, FontItalic, FontUnderline, Alignment, "
                                              "\"Static\", valuecell) VALUES (:name, :row, :col, :width, :y, :font, "
                                              ":size, :bold, :italic, :underline, :align, :static, :value)"));
            insert.bind(QStringLiteral("name"), db::FieldType::Text, name, 50);
            for (int r = 1; r <= grid.rowCount(); ++r) {
                insert.bind(QStringLiteral("row"), db::FieldType::Integer, r);
                insert.bind(QStringLiteral("static"), db::FieldType::Long, grid.staticFlag(r));
                // Running sum of the widths to the left. With widths 1000, 2000 and 1500 the cells
                // get y = 0, 1000 and 3000.
                qint32 left = 0;
                for (int c = 1; c <= DesignColumns; ++c) {
                    const DesignCell& cell = grid.cell(r, c);
                    const qint32 y = left;
                    // The width is added before the blank test, so a skipped cell still pushes the
                    // cells to its right along.
                    left += grid.columnWidth(c);
                    if (DesignGrid::isBlank(cell.text))
                        continue;
                    insert.bind(QStringLiteral("col"), db::FieldType::Integer, c);
                    insert.bind(QStringLiteral("width"), db::FieldType::Long, grid.columnWidth(c));
                    insert.bind(QStringLiteral("y"), db::FieldType::Long, y);
                    insert.bind(QStringLiteral("font"), db::FieldType::Text, cell.format.fontName, 50);
                    insert.bind(QStringLiteral("size"), db::FieldType::Single, cell.format.fontSize);
                    insert.bind(QStringLiteral("bold"), db::FieldType::Boolean, cell.format.bold);
                    insert.bind(QStringLiteral("italic"), db::FieldType::Boolean, cell.format.italic);
                    insert.bind(QStringLiteral("underline"), db::FieldType::Boolean, cell.format.underline);
                    insert.bind(QStringLiteral("align"), db::FieldType::Integer, cell.format.alignment);
                    insert.bind(QStringLiteral("value"), db::FieldType::Text, cell.text, MaxCellText);
                    insert.execute();
                }
            }
        });
    });
}

}  // namespace nv::statements
