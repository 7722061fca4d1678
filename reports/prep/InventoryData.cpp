/*
 * Fills the scratch tables of the stock reports: each preparation picks a stored query, most by
 * the dialog's options, copies its result through the scratch store and answers the new table's
 * name. Most stop at the copy. The kardex and the month's balances go on to compute columns here:
 * they read the table with prep::eachRow, hold the results in memory by rowid, and then write them
 * back with one UPDATE per row. The rowid ties the two passes together, so nothing may renumber
 * the rows in between.
 */
#include "reports/prep/InventoryData.h"

#include "platform/db/Recordset.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSteps.h"

#include <vector>

namespace nv::report {

namespace {

// Just the value 1 counts as consolidated. A missing, Null or empty option reads as 0 and leads
// the callers to the query for one warehouse; text that is no number makes prep::option throw.
bool consolidated(const clsParameters& parameters)
{
    return prep::option(parameters, "Consolidado") == 1;
}

}  // namespace

// With an opening of 10 units, 5 in on the first row and 3 out on the second, the first row gets
// 10 and 15, the second 15 and 12, whatever opening the second had stored. Equal keys must lie
// together in rowid order: a key that comes back after another one starts afresh from its own
// row's opening.
void kardexRunningBalance(ScratchStore& scratch, const QString& table, const QString& keyColumn)
{
    // The results wait here until the walk is over, so the table is not updated while eachRow
    // still reads from it.
    struct Balances {
        qint64 rowid;
        Currency before, beforeValue, after, afterValue;
    };
    std::vector<Balances> rows;
    // Without this flag a first row with an empty key would equal the initial key, and its stored
    // opening would never be loaded.
    bool started = false;
    QString key;
    Currency units, value;
    prep::eachRow(scratch, table,
                  QStringLiteral("\"%1\", SaldoAnterior, SaldoAnteriorv, Entradas, Salidas, Entradasv, Salidasv")
                      .arg(keyColumn),
                  [&](qint64 rowid, const db::Recordset& row) {
                      // Field 0 is the rowid that eachRow puts in front, so the key is field 1 and
                      // the amounts follow from 2.
                      const QString rowKey = row.field(1).textOr();
                      if (!started || rowKey != key) {
                          started = true;
                          key = rowKey;
                          units = prep::amount(row.field(2));
                          value = prep::amount(row.field(3));
                      }
                      // The opening is taken before the row's own movement is applied; the closing
                      // figures below become the opening of the next row of the run.
                      Balances b{rowid, units, value, {}, {}};
                      units = units + prep::amount(row.field(4)) - prep::amount(row.field(5));
                      value = value + prep::amount(row.field(6)) - prep::amount(row.field(7));
                      b.after = units;
                      b.afterValue = value;
                      rows.push_back(b);
                  });
    const QString sql = QStringLiteral("UPDATE %1 SET SaldoAnterior = :a, SaldoAnteriorv = :av, SaldoActual = :c, "
                                       "SaldoActualv = :cv WHERE rowid = :r")
                            .arg(prep::onTemp(table));
    for (const Balances& b : rows) {
        ReportCommand set;
        set.append({QStringLiteral("a"), 0, 0, Value(b.before)});
        set.append({QStringLiteral("av"), 0, 0, Value(b.beforeValue)});
        set.append({QStringLiteral("c"), 0, 0, Value(b.after)});
        set.append({QStringLiteral("cv"), 0, 0, Value(b.afterValue)});
        set.append({QStringLiteral("r"), 0, 0, Value(b.rowid)});
        scratch.execute(sql, set);
    }
}

PreparedData MovimientosInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                   const PrepContext&)
{
    return prep::copied(scratch, consolidated(parameters) ? "SQLRepInvMovimientos" : "SQLRepInvMovimientosBodega", command);
}

PreparedData KardexArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch, const PrepContext&)
{
    const QString table = scratch.copyQuery(
        QString::fromLatin1(consolidated(parameters) ? "SQLRepInvKardex" : "SQLRepInvKardexBodega"), command);
    // The balances restart wherever Group1 changes, so the query has to deliver each group's rows
    // together and in the order of the movements. A row with a Null Fecha survives the DELETE
    // below because NOT (Null BETWEEN ...) is Null, which a WHERE does not take as true.
    kardexRunningBalance(scratch, table, QStringLiteral("Group1"));
    // The earlier movements have built the opening balances; the period's stay,
    // both ends included, and rows without a date too.
    scratch.execute(QStringLiteral("DELETE FROM %1 WHERE NOT (Fecha BETWEEN :mFechaI AND :mFechaF)").arg(prep::onTemp(table)),
                    command);
    return {{table}, {}};
}

PreparedData SaldosInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch, const PrepContext&)
{
    const bool all = consolidated(parameters);
    const bool moved = prep::option(parameters, "Todos") == 1;
    const char* query = moved ? (all ? "SQLRepInvSaldosSinCeros" : "SQLRepInvSaldosBodegaSinCeros")
                              : (all ? "SQLRepInvSaldos" : "SQLRepInvSaldosBodega");
    const QString table = scratch.copyQuery(QString::fromLatin1(query), command);
    // The unit cost of the closing balance, in double precision: the stored
    // ten-thousandths cancel out in the division.
    std::vector<std::pair<qint64, double>> costs;
    prep::eachRow(scratch, table,
                  QStringLiteral("SaldoAnterior, Entradas, Salidas, SaldoAnteriorv, Entradasv, Salidasv"),
                  [&](qint64 rowid, const db::Recordset& row) {
                      const Currency units =
                          prep::amount(row.field(1)) + prep::amount(row.field(2)) - prep::amount(row.field(3));
                      const Currency value =
                          prep::amount(row.field(4)) + prep::amount(row.field(5)) - prep::amount(row.field(6));
                      // A closing balance of zero units has no unit cost and would divide by zero;
                      // such a row is left out and keeps the CostoMes it was copied with. For 12
                      // units worth 30 the raw figures are 120000 and 300000, and the cost is 2.5.
                      if (!units.isZero())
                          costs.emplace_back(rowid, double(value.raw()) / double(units.raw()));
                  });
    const QString sql = QStringLiteral("UPDATE %1 SET CostoMes = :c WHERE rowid = :r").arg(prep::onTemp(table));
    for (const auto& [rowid, cost] : costs) {
        ReportCommand set;
        set.append({QStringLiteral("c"), 0, 0, Value(cost)});
        set.append({QStringLiteral("r"), 0, 0, Value(rowid)});
        scratch.execute(sql, set);
    }
    return {{table}, {}};
}

PreparedData ExistenciasInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                   const PrepContext&)
{
    return prep::copied(scratch, consolidated(parameters) ? "SQLRepInvExistencias" : "SQLRepInvExistenciasBodega", command);
}

PreparedData ExistenciasFecha(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch, const PrepContext&)
{
    const bool all = consolidated(parameters);
    // Any value but 0 orders by name, so -1 does too, unlike Consolidado, where only 1 counts.
    const bool byName = prep::option(parameters, "OrdenNombre") != 0;
    const char* query = byName ? (all ? "SQLRepInvExistenciasFechaConsolOrderNom" : "SQLRepInvExistenciasFechaOrderNom")
                               : (all ? "SQLRepInvExistenciasFechaConsol" : "SQLRepInvExistenciasFecha");
    return prep::copied(scratch, query, command);
}

PreparedData ComparacionFisicoSistema(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepInvComparaFisicoSistema", command);
}

PreparedData LevantarInventario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                const PrepContext&)
{
    // An absent ExistenciaCero reads as 0 and so picks the query without ConCeros.
    return prep::copied(scratch,
                        prep::option(parameters, "ExistenciaCero") == 1 ? "SQLRepInvLevantarInventarioConCeros"
                                                                        : "SQLRepInvLevantarInventario",
                        command);
}

}  // namespace nv::report
