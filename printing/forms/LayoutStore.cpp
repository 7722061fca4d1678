/*
 * Reads and rewrites the frmReport rows that share one layout name. Both public loads go through
 * read() and differ only in the ORDER BY text they pass, while the small helpers above them turn
 * Null fields into plain values. replace() does not update rows in place: inside one transaction
 * it checks the rights, deletes what is stored under the name and inserts the new rows in vector
 * order. That insertion order is what load() later gets back through rowid. Nothing is cached, so
 * each call queries the shared connection again.
 */
#include "printing/forms/LayoutStore.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "platform/writes/WriteCore.h"

#include <cmath>

namespace nv::forms {

namespace {

const QString StoreSource = QStringLiteral("CtrlDesingTool.Save");

// Rows of older files may hold Nulls: they read as the column's empty value.
QString text(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    return value.isNull() ? QString() : value.toString();
}

double number(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    return value.isNull() ? 0.0 : value.toDouble();
}

qint32 whole(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    return value.isNull() ? 0 : value.toInt32();
}

bool flag(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    // The Null test comes first, so a Null flag reads as false without being converted.
    return !value.isNull() && value.toBool();
}

// Tells whether a layout exists at all, which is the same as having at least one row. One row is
// enough for the answer, hence LIMIT 1, and a recordset at its end right after opening means there
// is none.
bool hasRows(db::Connection& database, const QString& name)
{
    db::Command select(database, QStringLiteral("SELECT 1 FROM frmReport WHERE \"Report\" = :name LIMIT 1"));
    select.bind(QStringLiteral("name"), db::FieldType::Text, name);
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

}  // namespace

// The connection is shared with the caller and dereferenced by every read and write without a
// test, so it must not be null. clsDEFPrintForms::output checks its own pointer before it builds a
// store.
LayoutStore::LayoutStore(std::shared_ptr<db::Connection> database) : m_database(std::move(database)) {}

std::vector<LayoutRow> LayoutStore::load(const QString& name) const
{
    // replace() inserts the rows in the caller's order, so ascending rowid gives that order back.
    return read(name, QStringLiteral("rowid"));
}

std::vector<LayoutRow> LayoutStore::loadByPosition(const QString& name) const
{
    // The trailing rowid settles ties: two items at the same Top and Left come out in their stored
    // order. The column names are quoted because LEFT is also an SQL keyword.
    return read(name, QStringLiteral("\"Top\", \"Left\", rowid"));
}

// `order` is joined to the SQL text, since a bound value cannot name columns. It must therefore
// stay fixed text from this class, as in both callers, and never carry anything typed or loaded.
std::vector<LayoutRow> LayoutStore::read(const QString& name, const QString& order) const
{
    db::Command select(*m_database, QStringLiteral("SELECT * FROM frmReport WHERE \"Report\" = :name ORDER BY ") + order);
    select.bind(QStringLiteral("name"), db::FieldType::Text, name);
    db::Recordset rows;
    rows.openStatic(select);
    // A name without rows gives an empty vector, not an error; output() in clsDEFPrintForms relies
    // on that to tell the user that the form is missing.
    std::vector<LayoutRow> layout;
    for (; !rows.eof(); rows.moveNext()) {
        LayoutRow row;
        row.linetype = whole(rows, QStringLiteral("linetype"));
        row.valueobj = text(rows, QStringLiteral("valueobj"));
        row.top = number(rows, QStringLiteral("Top"));
        row.left = number(rows, QStringLiteral("Left"));
        row.width = number(rows, QStringLiteral("Width"));
        row.height = number(rows, QStringLiteral("Height"));
        row.font.name = text(rows, QStringLiteral("FontName"));
        row.font.size = number(rows, QStringLiteral("FontSize"));
        row.font.bold = flag(rows, QStringLiteral("Bold"));
        row.font.italic = flag(rows, QStringLiteral("Italic"));
        row.cangrow = flag(rows, QStringLiteral("Cangrow"));
        // A Null here replaces the defaults of LayoutPage with 0 instead of keeping letter and
        // portrait. 0 is none of the size or orientation codes, so ApplyPageSize would leave such
        // a page as it is.
        row.page.size = whole(rows, QStringLiteral("PageSize"));
        row.page.width = whole(rows, QStringLiteral("PageWidth"));
        row.page.height = whole(rows, QStringLiteral("PageHeight"));
        row.page.orientation = whole(rows, QStringLiteral("PageOrientation"));
        layout.push_back(std::move(row));
    }
    return layout;
}

void LayoutStore::replace(const QString& name, const std::vector<LayoutRow>& rows, const UserRights& rights)
{
    WriteCore write(StoreSource);
    write.run([&] {
        write.transact(*m_database, [&] {
            // Looked up before the DELETE, because afterwards no layout would seem stored and
            // every change would be judged by the append right. Being inside the transaction, the
            // check belongs to the same unit of work as the writes.
            const bool stored = hasRows(*m_database, name);
            if (stored ? !rights.edit : !rights.append)
                write.refuse(stored ? dataerr::NoEditRight : dataerr::NoAppendRight);
            // With an empty `rows` this is the whole effect: the layout is gone, and storing it
            // again later asks for the append right.
            db::Command remove(*m_database, QStringLiteral("DELETE FROM frmReport WHERE \"Report\" = :name"));
            remove.bind(QStringLiteral("name"), db::FieldType::Text, name);
            remove.execute();
            // The order of this loop becomes the rowid order, so sorting or regrouping here would
            // change what load() returns.
            for (const LayoutRow& row : rows) {
                db::Command insert(*m_database,
                                   QStringLiteral("INSERT INTO frmReport (\"Report\", linetype, valueobj, \"Top\", \"Left\", "
                                                  "\"Width\", \"Height\", FontName, FontSize, Bold, Italic, Cangrow, "
                                                  "PageSize, PageWidth, PageHeight, PageOrientation) VALUES (:name, "
                                                  ":kind, :value, :top, :left, :width, :height, :font, :size, :bold, "
                                                  ":italic, :grow, :page, :pagew, :pageh, :orient)"));
                insert.bind(QStringLiteral("name"), db::FieldType::Text, name, 50);
                insert.bind(QStringLiteral("kind"), db::FieldType::Integer, row.linetype);
                insert.bind(QStringLiteral("value"), db::FieldType::Text, row.valueobj, 255);
                insert.bind(QStringLiteral("top"), db::FieldType::Single, row.top);
                insert.bind(QStringLiteral("left"), db::FieldType::Single, row.left);
                insert.bind(QStringLiteral("width"), db::FieldType::Single, row.width);
                insert.bind(QStringLiteral("height"), db::FieldType::Single, row.height);
                insert.bind(QStringLiteral("font"), db::FieldType::Text, row.font.name, 50);
                // A font object keeps four decimals of its size.
                insert.bind(QStringLiteral("size"), db::FieldType::Double, roundHalfEven(row.font.size * 10000.0) / 10000.0);
                insert.bind(QStringLiteral("bold"), db::FieldType::Boolean, row.font.bold);
                insert.bind(QStringLiteral("italic"), db::FieldType::Boolean, row.font.italic);
                insert.bind(QStringLiteral("grow"), db::FieldType::Boolean, row.cangrow);
                // The page settings are repeated on every item row, so a layout stored without
                // items keeps no page either.
                insert.bind(QStringLiteral("page"), db::FieldType::Long, row.page.size);
                insert.bind(QStringLiteral("pagew"), db::FieldType::Long, row.page.width);
                insert.bind(QStringLiteral("pageh"), db::FieldType::Long, row.page.height);
                insert.bind(QStringLiteral("orient"), db::FieldType::Long, row.page.orientation);
                insert.execute();
            }
        });
    });
}

}  // namespace nv::forms
