/*
 * Prepares the article and account lists: each copies a stored query into a scratch table, and
 * those that show prices with tax then hand that table to addTax. There each price goes through
 * priceWithTax at the context's rate and is written back by rowid. Where source and target columns
 * are the same the stored prices are replaced, so the step may run only once on a table; a second
 * run would tax the taxed price.
 */
#include "reports/prep/ListsData.h"

#include "library/clsLibraryString.h"
#include "platform/db/Recordset.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSteps.h"

namespace nv::report {

namespace {

// Writes target = source with tax for every row; an empty price stays empty.
void addTax(ScratchStore& scratch, const QString& table, const QStringList& sources, const QStringList& targets,
            Currency rate)
{
    // One row's new prices in the order of the sources: prices[i] is bound as :p followed by i.
    struct Change {
        qint64 rowid;
        std::vector<Value> prices;
    };
    std::vector<Change> changes;
    prep::eachRow(scratch, table, sources.join(u", "), [&](qint64 rowid, const db::Recordset& row) {
        Change change{rowid, {}};
        for (int i = 0; i < sources.size(); ++i) {
            const Value price = row.field(i + 1);
            change.prices.push_back(price.isNull() ? price : Value(priceWithTax(price.toDouble(), rate)));
        }
        changes.push_back(std::move(change));
    });
    // Targets pair with sources by position, so both lists need the same length: a target too many
    // would leave its placeholder without a value. Two targets give "precio1" = :p0, "precio2" =
    // :p1.
    QStringList sets;
    for (int i = 0; i < targets.size(); ++i)
        sets << QStringLiteral("\"%1\" = :p%2").arg(targets.at(i)).arg(i);
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = :r").arg(prep::onTemp(table), sets.join(u", "));
    for (const Change& change : changes) {
        ReportCommand set;
        for (size_t i = 0; i < change.prices.size(); ++i)
            set.append({QStringLiteral("p%1").arg(i), 0, 0, change.prices[i]});
        set.append({QStringLiteral("r"), 0, 0, Value(change.rowid)});
        scratch.execute(sql, set);
    }
}

const QStringList FivePrices = {QStringLiteral("precio1"), QStringLiteral("precio2"), QStringLiteral("precio3"),
                                QStringLiteral("precio4"), QStringLiteral("precio5")};

}  // namespace

// At 13 percent a price of 9.99 becomes 9.99 * 1.13 = 11.2887 and is rounded to 11.29. The sum 1 +
// rate / 100 can miss the double nearest to the decimal factor by its last bit, which could tip a
// product lying on half a cent; passing it through text removes that difference.
double priceWithTax(double price, Currency rate)
{
    // The factor as the 15 significant digits it is written with (1.13, 1.125, 1).
    const double factor = QString::number(1.0 + rate.toDouble() / 100.0, 'g', 15).toDouble();
    return clsLibraryString::RoundArith(Value(price * factor), 2, true);
}

PreparedData MaestroArticulos(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepGralMaestroArticulos", command);
}

PreparedData ArticulosCostoPrecio(ReportCommand& command, clsParameters&, ScratchStore& scratch,
                                  const PrepContext& context)
{
    PreparedData data = prep::copied(scratch, "SQLRepGralArticulosCostoPrecio", command);
    addTax(scratch, data.tables.first(), FivePrices, FivePrices, context.taxRate);
    return data;
}

PreparedData ArticulosPrecio1Impuesto(ReportCommand& command, clsParameters&, ScratchStore& scratch,
                                      const PrepContext& context)
{
    PreparedData data = prep::copied(scratch, "SQLRepGralArticulosPrecio1Impuesto", command);
    // The taxed price goes to its own column, so precio1 keeps the price without tax beside it.
    addTax(scratch, data.tables.first(), {QStringLiteral("precio1")}, {QStringLiteral("precio1iva")}, context.taxRate);
    return data;
}

PreparedData ArticulosUbicacion(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext& context)
{
    PreparedData data = prep::copied(scratch, "SQLRepGralArticulosUbicacion", command);
    addTax(scratch, data.tables.first(), FivePrices, FivePrices, context.taxRate);
    return data;
}

PreparedData MaestroCuentas(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepGralMaestroCuentas", command);
}

}  // namespace nv::report
