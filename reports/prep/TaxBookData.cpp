/*
 * Prepares the sales and purchase books by copying stored queries into scratch tables and adding
 * what the printed book needs beyond them. The books of sales to taxpayers take the longest path:
 * the book is copied with extra columns, two summary queries are run for the same period, their
 * figures are combined into totals, and these go both into the table's first row and into the
 * returned values. Two listings just get line numbers, and the rest are plain copies. The consumer
 * book by salesperson also writes a heading into the caller's parameters. Nothing is shared
 * between calls except what the caller passes in.
 */
#include "reports/prep/TaxBookData.h"

#include "platform/db/Recordset.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSteps.h"

namespace nv::report {

namespace {

// The summary columns in front of the taxpayer book, in table order.
const char* const SummaryColumns[] = {"fcfgravado", "fcfimpuesto", "fcfexportacion", "ccfgravado",
                                      "ccfimpuesto", "fcfexento",   "ccfexento",      "totalventas",
                                      "totalexentas", "totalgeneral", "totalimpuesto"};

// The extra column that a table must have before it goes to prep::numberLines.
QList<ColumnDecl> itemColumn()
{
    return {{QStringLiteral("Item"), ColumnDecl::Kind::Integer}};
}

// The eleven amounts come first and Item last. The amounts are later filled by name, so the names
// here are the ones that the UPDATE in taxpayerBook uses.
QList<ColumnDecl> summaryColumns()
{
    QList<ColumnDecl> columns;
    for (const char* name : SummaryColumns)
        columns.append({QString::fromLatin1(name), ColumnDecl::Kind::Amount});
    return columns + itemColumn();
}

// The first row of a summary query; Null or no row counts 0.
QHash<QString, Currency> firstRow(ScratchStore& scratch, const QString& queryName, const ReportCommand& command,
                                  const QStringList& columns)
{
    // Stays empty when the query gives no row; value() then answers a default Currency, so a
    // missing figure adds nothing. The keys keep the spelling given in columns and are
    // case-sensitive: "Exento" must be looked up with its capital.
    QHash<QString, Currency> figures;
    bool first = true;
    prep::readQuery(scratch, queryName, command, [&](const db::Recordset& row) {
        // Later rows are still read but leave the figures alone.
        if (!first)
            return;
        first = false;
        for (const QString& column : columns)
            figures.insert(column, prep::amount(row.field(column)));
    });
    return figures;
}

// The summaries' own parameters: the period under their names, the rest
// (salespeople, customers) as the book's dialog gave them.
ReportCommand summaryCommand(const ReportCommand& book, bool bySalesperson)
{
    // Built as a new command, so the renamed parameters do not get into the book's own command.
    // For example, the book's mFechai becomes mFecIni here with the same value.
    ReportCommand summary;
    const auto copy = [&](const char* from, const char* to, qint32 type, qint32 size) {
        // An absent one stays absent: a summary that uses it then fails by name.
        if (const ReportParameter* p = book.find(QString::fromLatin1(from)))
            summary.append({QString::fromLatin1(to), type, size, p->value});
    };
    copy("mFechai", "mFecIni", 7, 0);
    copy("mFechaf", "mFecFin", 7, 0);
    // The salesperson range is passed on just for the books limited by it, so that their totals
    // cover the same sales as their lines.
    if (bySalesperson) {
        copy("mVendedorI", "mVendedorI", 129, 2);
        copy("mVendedorF", "mVendedorF", 129, 2);
    }
    copy("mClienteI", "mClienteI", 129, 10);
    copy("mClienteF", "mClienteF", 129, 10);
    return summary;
}

// Shared by both taxpayer books, which differ in their three query names and in whether the
// salesperson range reaches the summaries. The summaries get the book's period and customers, so
// the figures belong to the lines above them.
PreparedData taxpayerBook(const char* bookQuery, const char* consumerQuery, const char* taxpayerQuery,
                          bool bySalesperson, ReportCommand& command, ScratchStore& scratch)
{
    const QString table = scratch.copyQuery(QString::fromLatin1(bookQuery), command, summaryColumns());
    ReportCommand summary = summaryCommand(command, bySalesperson);
    const QHash<QString, Currency> consumer =
        firstRow(scratch, QString::fromLatin1(consumerQuery), summary,
                 {QStringLiteral("gravado"), QStringLiteral("impuesto"), QStringLiteral("exportacion"), QStringLiteral("Exento")});
    const QHash<QString, Currency> taxpayer =
        firstRow(scratch, QString::fromLatin1(taxpayerQuery), summary,
                 {QStringLiteral("gravado"), QStringLiteral("impuesto"), QStringLiteral("Exento")});

    QHash<QString, Value> values;
    const auto put = [&](const char* name, Currency amount) { values.insert(QString::fromLatin1(name), Value(amount)); };
    // The prefix fcf marks figures from the consumer summary and ccf those from the taxpayer
    // summary. The latter is not asked for exports.
    const Currency fcfGravado = consumer.value(QStringLiteral("gravado"));
    const Currency fcfImpuesto = consumer.value(QStringLiteral("impuesto"));
    const Currency fcfExportacion = consumer.value(QStringLiteral("exportacion"));
    const Currency fcfExento = consumer.value(QStringLiteral("Exento"));
    const Currency ccfGravado = taxpayer.value(QStringLiteral("gravado"));
    const Currency ccfImpuesto = taxpayer.value(QStringLiteral("impuesto"));
    const Currency ccfExento = taxpayer.value(QStringLiteral("Exento"));
    put("fcfgravado", fcfGravado);
    put("fcfimpuesto", fcfImpuesto);
    put("fcfexportacion", fcfExportacion);
    put("ccfgravado", ccfGravado);
    put("ccfimpuesto", ccfImpuesto);
    put("fcfexento", fcfExento);
    put("ccfexento", ccfExento);
    // With taxed sales of 100 and 200, exempt sales of 10 and 20, and exports of 50, totalventas
    // is 300, totalexentas 30 and totalgeneral 380. Tax is in none of these three; it has its own
    // total.
    put("totalventas", fcfGravado + ccfGravado);
    put("totalexentas", fcfExento + ccfExento);
    // Exports are no exempt sales: they count once, from the consumer summary.
    put("totalgeneral", fcfGravado + ccfGravado + ccfExento + fcfExento + fcfExportacion);
    put("totalimpuesto", fcfImpuesto + ccfImpuesto);

    // The first row carries the figures too, so a column's sum is its value;
    // the footer reads them as report values, which an empty book keeps.
    QStringList sets;
    // Each column is set from a parameter of the same name, as in "fcfgravado = :fcfgravado". A
    // name added to SummaryColumns needs its put() above, or a default Value is bound for it.
    ReportCommand figures;
    for (const char* name : SummaryColumns) {
        sets << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(name));
        figures.append({QString::fromLatin1(name), 0, 0, values.value(QString::fromLatin1(name))});
    }
    const QString t = prep::onTemp(table);
    // In an empty table min(rowid) is null, so no row matches and the statement changes nothing.
    scratch.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)").arg(t, sets.join(u", ")),
                    figures);
    prep::numberLines(scratch, table);
    return {{table}, values};
}

// For listings that need line numbers but no figures: the Item column is added by the copy, then
// numbered.
PreparedData numbered(const char* query, ReportCommand& command, ScratchStore& scratch)
{
    const QString table = scratch.copyQuery(QString::fromLatin1(query), command, itemColumn());
    prep::numberLines(scratch, table);
    return {{table}, {}};
}

}  // namespace

// Passes false, so the summaries run without a salesperson range.
PreparedData LibroVentasContribuyente(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return taxpayerBook("SQLRepImpVentasContribuyente", "SQLImpResumenVentasConsumidor",
                        "SQLImpResumenVentasContribuyente", false, command, scratch);
}

// Uses the V queries throughout; passing true hands mVendedorI and mVendedorF to both summaries.
PreparedData LibroVentasContribuyenteV(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return taxpayerBook("SQLRepImpVentasContribuyenteV", "SQLImpResumenVentasConsumidorV",
                        "SQLImpResumenVentasContribuyenteV", true, command, scratch);
}

PreparedData LibroCompras(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return numbered("SQLRepImpCompras", command, scratch);
}

PreparedData LibroVentasConsumidor(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepImpVentasConsumidor", command);
}

PreparedData DetalleAnexoExportaciones(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return numbered("SQLRepImpAnexoExportaciones", command, scratch);
}

PreparedData LibroVentasConsumidorV(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                    const PrepContext& context)
{
    // A heading left by an earlier run is replaced, not refused.
    parameters.Remove(Value(QStringLiteral("Encabezado")));
    // Goes into the caller's own parameters, so the heading is still there after the return for
    // whoever prints the report.
    parameters.add(parameters.CreateParameter(QStringLiteral("Encabezado"), 2,
                                              Value(QStringLiteral("Registro: ") + context.nrc)));
    return prep::copied(scratch, "SQLRepImpVentasConsumidorV", command);
}

PreparedData DetalleVentasConsumidor(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepImpVentasConsumidorDetalle", command);
}

PreparedData LibroVentasConsumidorSer(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepImpVentasConsumidorSer", command);
}

PreparedData LibroVentasConsumidorBod(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepImpVentasConsumidorBod", command);
}

}  // namespace nv::report
