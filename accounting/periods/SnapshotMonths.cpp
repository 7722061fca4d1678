#include "accounting/periods/SnapshotMonths.h"

#include "accounting/periods/BalanceSnapshot.h"
#include "datalayer/company/YearTriggers.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "runtime/Value.h"

#include <QStringList>

#include <algorithm>

namespace nv::snapshots {

namespace {

using TableText = yeartriggers::SnapshotTable;
using yeartriggers::allStale;

const QString NamePrefix = yeartriggers::snapshotPrefix();

const TableText& textOf(Table table)
{
    return table == Table::Accounts ? yeartriggers::snapshotAccounts() : yeartriggers::snapshotArticles();
}

bool triggersInPlace(db::Connection& connection, int year)
{
    const QStringList names = db::triggerNames(connection, NamePrefix);
    const QString ours = NamePrefix + QString::number(year) + QLatin1Char('_');
    return !names.isEmpty() && names.size() == yeartriggers::snapshotStatements(year).size() &&
           std::all_of(names.cbegin(), names.cend(), [&](const QString& name) { return name.startsWith(ours); });
}

bool hasRows(db::Connection& connection, const QString& table, int month)
{
    db::Command select(connection, QStringLiteral("SELECT 1 FROM %1 WHERE mes = :m LIMIT 1").arg(table));
    select.bind(QStringLiteral("m"), Value(month));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// The month's own movements by key, over the date index: the stored query's
// sums restricted to documents dated from..before.
QString accountMovements()
{
    const QString total = QStringLiteral(
        "t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno + CASE WHEN "
        "tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END");
    return QStringLiteral(
               "SELECT m.Cuenta AS k, SUM(m.CargoC) AS CargosC, SUM(m.AbonoC) AS AbonosC, SUM(m.CargoP) AS CargosP, "
               "SUM(m.AbonoP) AS AbonosP FROM ("
               "SELECT t.Cuenta, CASE WHEN tt.Appcxc <> 0 AND tt.Naturaleza = 2 THEN %1 ELSE 0 END AS CargoC, "
               "CASE WHEN tt.Appcxc <> 0 AND tt.Naturaleza = 1 THEN %1 ELSE 0 END AS AbonoC, "
               "CASE WHEN tt.Appcxp <> 0 AND tt.Naturaleza = 1 THEN %1 ELSE 0 END AS CargoP, "
               "CASE WHEN tt.Appcxp <> 0 AND tt.Naturaleza = 2 THEN %1 ELSE 0 END AS AbonoP "
               "FROM Transaccion t JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
               "JOIN FormasPago fp ON fp.FormaPago = t.FormaPago "
               "WHERE fp.Dias > 0 AND t.Fecha >= :from AND t.Fecha < :before "
               "UNION ALL "
               "SELECT d.Cuenta, 0, CASE WHEN pt.Appcxc <> 0 AND f.TipoMovimiento = 1 THEN a.ValorTotal ELSE 0 END, "
               "0, CASE WHEN pt.Appcxp <> 0 AND f.TipoMovimiento = 2 THEN a.ValorTotal ELSE 0 END "
               "FROM Transaccion p JOIN DetDocumentos a ON a.CONTROL = p.CONTROL "
               "JOIN TipoTransaccion pt ON pt.Codigo = p.Codigo JOIN Flujo f ON f.Flujo = p.CodigoFlujo "
               "JOIN Transaccion d ON d.CONTROL = a.Numero "
               "WHERE p.Fecha >= :from AND p.Fecha < :before) m GROUP BY m.Cuenta")
        .arg(total);
}

QString articleMovements()
{
    return QStringLiteral(
        "SELECT m.CodigoArticulo AS k, SUM(m.Entrada) AS Entradas, SUM(m.Salida) AS Salidas, "
        "CAST(ROUND(SUM(m.EntradaV)) AS INTEGER) AS Entradasv, CAST(ROUND(SUM(m.SalidaV)) AS INTEGER) AS Salidasv "
        "FROM (SELECT d.CodigoArticulo, CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad ELSE 0 END AS Entrada, "
        "CASE WHEN tt.Naturaleza = 2 THEN d.Cantidad ELSE 0 END AS Salida, "
        "CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad * COALESCE(d.PrecioCosto, 0) ELSE 0 END AS EntradaV, "
        "CASE WHEN tt.Naturaleza = 2 THEN d.Cantidad * COALESCE(d.PrecioCosto, 0) ELSE 0 END AS SalidaV "
        "FROM Transaccion t JOIN DetArticulos d ON d.CONTROL = t.CONTROL "
        "JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
        "WHERE tt.AppInventarios <> 0 AND t.Fecha >= :from AND t.Fecha < :before) m GROUP BY m.CodigoArticulo");
}

// Keys of the master without a row in month `month` that have movements
// before `first`: their opening cannot come from that month.
bool openingUnknown(db::Connection& connection, Table table, int month, const QDate& first)
{
    const TableText& t = textOf(table);
    const QString moved = table == Table::Accounts
                              ? QStringLiteral("EXISTS (SELECT 1 FROM Transaccion x WHERE x.Cuenta = c.Cuenta AND "
                                               "x.Fecha < :first) OR EXISTS (SELECT 1 FROM Transaccion x JOIN "
                                               "DetDocumentos a ON a.Numero = x.CONTROL JOIN Transaccion p ON "
                                               "p.CONTROL = a.CONTROL WHERE x.Cuenta = c.Cuenta AND p.Fecha < :first)")
                              : QStringLiteral("EXISTS (SELECT 1 FROM DetArticulos x JOIN Transaccion p ON "
                                               "p.CONTROL = x.CONTROL WHERE x.CodigoArticulo = c.CodigoArticulo AND "
                                               "p.Fecha < :first)");
    db::Command select(connection, QStringLiteral("SELECT 1 FROM %1 c WHERE NOT EXISTS (SELECT 1 FROM %2 s WHERE "
                                                  "s.mes = :m AND s.%3 = c.%3) AND (%4) LIMIT 1")
                                       .arg(t.master, t.table, t.key, moved));
    select.bind(QStringLiteral("m"), Value(month)).bind(QStringLiteral("first"), Value(isoDate(first)));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

// Month `month` from the previous month's rows (or, for January, what is dated
// before the year) and the month's own movements.
void writeFromPreviousMonth(db::Connection& connection, Table table, int month, const QDate& first)
{
    const TableText& t = textOf(table);
    const bool accounts = table == Table::Accounts;
    const QString movements = accounts ? accountMovements() : articleMovements();
    // Opening = previous opening + movements of the previous month.
    const QString opening =
        accounts ? QStringLiteral("COALESCE(s.SaldoAnteriorC + s.CargosC - s.AbonosC, 0) + COALESCE(o.CargosC - o.AbonosC, 0), "
                                  "COALESCE(s.SaldoAnteriorP + s.CargosP - s.AbonosP, 0) + COALESCE(o.CargosP - o.AbonosP, 0), "
                                  "COALESCE(x.CargosC, 0), COALESCE(x.CargosP, 0), COALESCE(x.AbonosC, 0), "
                                  "COALESCE(x.AbonosP, 0)")
                 : QStringLiteral("COALESCE(s.SaldoAnterior + s.Entradas - s.Salidas, 0) + COALESCE(o.Entradas - o.Salidas, 0), "
                                  "COALESCE(x.Entradas, 0), COALESCE(x.Salidas, 0), "
                                  "COALESCE(s.SaldoAnteriorv + s.Entradasv - s.Salidasv, 0) + "
                                  "COALESCE(o.Entradasv - o.Salidasv, 0), COALESCE(x.Entradasv, 0), "
                                  "COALESCE(x.Salidasv, 0)");
    const QDate yearStart(first.year(), 1, 1);
    db::Command clear(connection, QStringLiteral("DELETE FROM %1 WHERE mes = :m").arg(t.table));
    clear.bind(QStringLiteral("m"), Value(month)).execute();
    // January has no previous month here: its opening is what is dated before the year.
    db::Command insert(connection,
                       QStringLiteral("INSERT INTO %1 (mes, %2, %3) SELECT :m, c.%2, %4 FROM %5 c "
                                      "LEFT JOIN %1 s ON s.mes = :previous AND s.%2 = c.%2 "
                                      "LEFT JOIN (%6) x ON x.k = c.%2 "
                                      "LEFT JOIN (%7) o ON o.k = c.%2")
                           .arg(t.table, t.key, t.amounts.join(QStringLiteral(", ")), opening, t.master, movements,
                                QString(movements)
                                    .replace(QStringLiteral(":from"), QStringLiteral(":earliest"))
                                    .replace(QStringLiteral(":before"), QStringLiteral(":yearStart"))));
    insert.bind(QStringLiteral("m"), Value(month))
        .bind(QStringLiteral("previous"), Value(month == 1 ? -1 : month - 1))  // month 0 is the carried opening
        .bind(QStringLiteral("from"), Value(isoDate(first)))
        .bind(QStringLiteral("before"), Value(isoDate(first.addMonths(1))))
        .bind(QStringLiteral("earliest"), Value(month == 1 ? QStringLiteral("0000") : QStringLiteral("9999")))
        .bind(QStringLiteral("yearStart"), Value(isoDate(yearStart)))
        .execute();
}

void corrections(db::Connection& connection, Table table)
{
    const TableText& t = textOf(table);
    for (const QString& column : t.amounts)
        connection.executeScript(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IS NULL").arg(t.table, column));
    // Services keep no balance, in any month; posting counts every type from 3 up as one.
    if (table == Table::Articles)
        connection.executeScript(
            QStringLiteral("UPDATE SaldosArticulos SET %1 = 0 WHERE CodigoArticulo IN "
                           "(SELECT CodigoArticulo FROM Articulos WHERE Tipo >= 3)")
                .arg(t.amounts.join(QStringLiteral(" = 0, "))));
}

void writeMonth(db::Connection& connection, Table table, int month, const QDate& first, const QDate& last)
{
    const bool calendar = first.day() == 1 && last == first.addMonths(1).addDays(-1);
    const bool previousKnown = month == 1 || hasRows(connection, textOf(table).table, month - 1);
    if (calendar && previousKnown && !(month > 1 && openingUnknown(connection, table, month - 1, first))) {
        writeFromPreviousMonth(connection, table, month, first);
        return;
    }
    if (table == Table::Accounts) {
        writeAccountSnapshot(connection, month, first, last);
        return;
    }
    const TableText& t = textOf(table);
    writeSnapshot(connection, t.table, QStringLiteral("SQLCierreMensualArticulos"), QStringList{t.key} + t.amounts,
                  month, first, last);
}

}  // namespace

void ensureTriggers(db::Connection& connection, int year)
{
    if (year < 1 || triggersInPlace(connection, year))
        return;
    db::Transaction tx(connection);
    for (const QString& name : db::triggerNames(connection, NamePrefix))
        connection.executeScript(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
    for (const QString& statement : yeartriggers::snapshotStatements(year))
        connection.executeScript(statement);
    // What was written before them is not known to be current.
    connection.executeScript(allStale(QStringLiteral("SaldosCuentas")) + allStale(QStringLiteral("SaldosArticulos")));
    tx.commit();
}

void closeMonth(db::Connection& connection, int year, Table table, const QDate& first, const QDate& last)
{
    ensureTriggers(connection, year);
    const int month = first.month();
    // A previous month to build from: those before it that lack their rows first.
    if (month > 1 && first.day() == 1)
        bringCurrent(connection, year, table, month - 1);
    writeMonth(connection, table, month, first, last);
    corrections(connection, table);
}

void bringCurrent(db::Connection& connection, int year, Table table, int month)
{
    if (year < 1)
        return;
    ensureTriggers(connection, year);
    const QString& name = textOf(table).table;
    int from = 1;
    while (from <= month && hasRows(connection, name, from))
        ++from;
    if (from > month)
        return;
    db::Transaction tx(connection);
    for (int m = from; m <= month; ++m) {
        const QDate first(year, m, 1);
        writeMonth(connection, table, m, first, first.addMonths(1).addDays(-1));
    }
    corrections(connection, table);
    tx.commit();
}

}  // namespace nv::snapshots
