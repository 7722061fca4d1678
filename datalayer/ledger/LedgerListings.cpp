/*
 * Reads the chart, the entry types and the journal's entries into lists of plain rows. A long
 * entry list works in two steps: entryListKeys gives the ordered keys, and entryListRowsOf then
 * reads the rows for whichever keys are passed to it. entryListPlace counts positions in that same
 * order, so its comparison and EntryOrder must change together. Both build their source through
 * entrySource, and the filter that made the SQL must also bind its values to the command.
 */
#include "datalayer/ledger/LedgerListings.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "platform/db/Catalogue.h"
#include "platform/db/ColumnTexts.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace nv {

namespace {

// Turns a Null field into an empty string, so the lists don't tell the two apart.
QString textOf(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    return value.isNull() ? QString() : value.toString();
}

// The entries of `rows` (the list's view) as the list shows them.
QList<EntryListRow> entryRowsOf(db::Recordset rows)
{
    // Reads forward from the recordset's current row to its end. A Null date becomes an invalid
    // QDate, and Null amounts become 0 through storedAmount.
    QList<EntryListRow> result;
    for (; !rows.eof(); rows.moveNext()) {
        const Value fecha = rows.field(QStringLiteral("Fecha"));
        result.append({textOf(rows, QStringLiteral("Control")), textOf(rows, QStringLiteral("NombreTipo")),
                       textOf(rows, QStringLiteral("Tipo")), textOf(rows, QStringLiteral("Partida")),
                       fecha.isNull() ? QDate() : fecha.toDate(), textOf(rows, QStringLiteral("Congra")),
                       storedAmount(rows.field(QStringLiteral("Cargos"))),
                       storedAmount(rows.field(QStringLiteral("Abonos")))});
    }
    return result;
}

}  // namespace

QList<ChartAccountRow> accountListRows(const clsCollCuenta& chart)
{
    QList<ChartAccountRow> result;
    db::Recordset rows = chart.GetRecordSet();
    for (; !rows.eof(); rows.moveNext()) {
        const Value kind = rows.field(QStringLiteral("TipoMovimiento"));
        // An account without a TipoMovimiento gets kind 0, which is neither a title nor a posting
        // account.
        result.append({textOf(rows, QStringLiteral("CodigoCuenta")), textOf(rows, QStringLiteral("NombreCuenta")),
                       textOf(rows, QStringLiteral("TipoCuenta")),
                       static_cast<qint16>(kind.isNull() ? 0 : kind.toInt32())});
    }
    return result;
}

QList<EntryListRow> entryListRows(const clsPartidas& journal, const ListFilter& filter)
{
    return entryRowsOf(journal.GetRecordSet(filter));
}


namespace {

// The list's one order: by date, type and number, the key last so that equal
// entries stand alike on every workstation.
const QString EntryOrder = QStringLiteral(" ORDER BY p.Fecha, CAST(p.Tipo AS INTEGER), p.Partida, p.CONTROL");

// The entries' source for `filter`: the entries alone when it names their own
// columns only (the view adds the type's name, and its join looks at every
// type for every entry), with the condition after WHERE.
QString entrySource(const clsPartidas& journal, const ListFilter& filter)
{
    const db::Catalogue catalogue(*journal.catalogo().Connection());
    const QStringList entryColumns = catalogue.fieldNames(QStringLiteral("Partidas"));
    const QList<ListFilter::Condition>& conditions = filter.conditions();
    // A condition with no column name, such as one on an expression, sends the query to the view,
    // as does one single column that Partidas lacks. An empty filter passes the test and reads the
    // table alone.
    const bool ownColumns = std::all_of(conditions.cbegin(), conditions.cend(), [&](const auto& condition) {
        return !condition.column.isEmpty() && entryColumns.contains(condition.column, Qt::CaseInsensitive);
    });
    // Both sources take the alias p, because EntryOrder and the callers' column lists refer to p
    // whichever one is chosen.
    QString sql = ownColumns ? QStringLiteral(" FROM Partidas AS p") : QStringLiteral(" FROM SQLPartidas AS p");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ")
               + filter.sql(ownColumns ? entryColumns : catalogue.fieldNames(QStringLiteral("SQLPartidas")));
    return sql;
}

}  // namespace

QStringList entryListKeys(const clsPartidas& journal, const ListFilter& filter, const QString& prefix)
{
    db::Command select(*journal.catalogo().Connection(),
                       QStringLiteral("SELECT p.CONTROL") + entrySource(journal, filter) + EntryOrder);
    filter.bind(select);
    return db::columnTexts(select, prefix);
}

QList<EntryListRow> entryListRowsOf(const clsPartidas& journal, const QStringList& controls)
{
    // Controls are compared exactly as passed, so they must be in their stored form and without
    // the prefix entryListKeys may have added.
    const QString sql =
        keyBatch() + QStringLiteral("SELECT p.* FROM SQLPartidas AS p WHERE p.Control IN (SELECT k FROM w)");
    QList<EntryListRow> result;
    // 70 controls take three runs, starting at 0, 32 and 64; the last binds 6 keys and 26 Nulls.
    // No order holds across or within the runs, so the caller matches rows to keys by control.
    for (qsizetype start = 0; start < controls.size(); start += KeysAtOnce) {
        db::Command select(*journal.catalogo().Connection(), sql);
        bindKeyBatch(select, controls, start);
        result += entryRowsOf(staticRows(select));
    }
    return result;
}

int entryListPlace(const clsPartidas& journal, const ListFilter& filter, const QString& control)
{
    const QString source = entrySource(journal, filter);
    // The row comparison goes column by column in the terms of EntryOrder, so the result is the
    // entry's zero-based index when the entry meets the filter itself. With 5 matching entries
    // ahead of it the result is 5. A control that isn't in Partidas makes the subquery yield
    // Nulls, the comparison is never true, and the count is 0. The condition joins with AND when
    // entrySource has already written a WHERE.
    db::Command count(*journal.catalogo().Connection(),
                      QStringLiteral("SELECT count(*)%1 %2 (p.Fecha, CAST(p.Tipo AS INTEGER), p.Partida, p.CONTROL) < "
                                     "(SELECT x.Fecha, CAST(x.Tipo AS INTEGER), x.Partida, x.CONTROL FROM Partidas AS "
                                     "x WHERE x.CONTROL = :placed)")
                          .arg(source, filter.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral("AND")));
    filter.bind(count);
    count.bind(QStringLiteral("placed"), Value(control));
    const db::Recordset rows = staticRows(count);
    return rows.eof() ? 0 : rows.field(0).toInt32();
}

ListFilter entryMonth(const clsPartidas& journal, int month)
{
    db::Command bounds(*journal.catalogo().Connection(),
                       QStringLiteral("SELECT (SELECT min(Fecha) FROM Partidas), (SELECT max(Fecha) FROM Partidas)"));
    db::Recordset rows;
    rows.openStatic(bounds);
    const QString first = rows.eof() ? QString() : rows.field(0).textOr();
    const QString last = rows.eof() ? QString() : rows.field(1).textOr();
    bool ok = false;
    const int year = first.left(4).toInt(&ok);
    ListFilter condition;
    // When the earliest and latest dates share their first four characters, all dates between them
    // lie in that year too. An empty journal gives empty texts, so ok is false and the month
    // expression below is used.
    if (ok && first.size() >= 10 && last.left(4) == first.left(4)) {
        const QDate from(year, month, 1);
        // The upper bound is the first day of the next month and is left out, so month length and
        // year end need no special case: December 2024 runs from 2024-12-01 to before 2025-01-01.
        condition.where(QStringLiteral("Fecha"), ListFilter::GreaterOrEqual, Value(from.toString(Qt::ISODate)))
            .where(QStringLiteral("Fecha"), ListFilter::Less, Value(from.addMonths(1).toString(Qt::ISODate)));
    } else {
        // With several years in the journal no single range covers the month, so the month of each
        // date is compared instead.
        condition.whereExpression(QStringLiteral("Month(Fecha)"), ListFilter::Equal, Value(qint64(month)));
    }
    return condition;
}

int latestEntryMonth(const clsPartidas& journal)
{
    db::Command latest(*journal.catalogo().Connection(), QStringLiteral("SELECT max(Fecha) FROM Partidas"));
    db::Recordset rows;
    rows.openStatic(latest);
    // max over an empty table still returns one row, holding Null, so testing eof alone would not
    // catch a journal without dates.
    const QDate date = rows.eof() || rows.field(0).isNull() ? QDate() : rows.field(0).toDate();
    return date.isValid() ? date.month() : 0;
}

bool hasSubAccounts(const clsCollCuenta& chart, const QString& code)
{
    // accountCode raises the invalid-argument error for a code over 12 characters; the blanks it
    // adds are then trimmed, since they would stop longer codes from matching. For "11" the query
    // finds "1101", but not "11" itself, whose length without blanks is not above 2.
    const QString prefix = accountCode(code).trimmed();
    db::Command select(*chart.Connection(),
                       QStringLiteral("SELECT 1 FROM Catalogo WHERE substr(CodigoCuenta, 1, :n) = :prefix "
                                      "AND length(rtrim(CodigoCuenta)) > :n LIMIT 1"));
    select.bind(QStringLiteral("n"), Value(qint64(prefix.size())));
    select.bind(QStringLiteral("prefix"), Value(prefix));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

QList<EntryTypeRow> entryTypeRows(const clsTipoPartidas& types)
{
    QList<EntryTypeRow> result;
    db::Recordset rows = types.GetRecordSet();
    for (; !rows.eof(); rows.moveNext())
        result.append({textOf(rows, QStringLiteral("TipoPartida")), textOf(rows, QStringLiteral("Nombre"))});
    return result;
}

}  // namespace nv
