/*
 * Pivots a query's sales rows into days down and salespeople across, cut into bands of seven
 * columns. The query is first read to its end into memory, because the number of bands and the
 * place of a total depend on how many salespeople appear. Then two scratch tables are filled, one
 * with the headings of a band and one with its amounts by day, tied together by the same two-digit
 * band code. Both put the total right after the band's last salesperson, so they must agree on the
 * band's size. The second report here is a plain copy of its stored query.
 */
#include "reports/prep/SalesSummaryData.h"

#include "platform/db/Recordset.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSteps.h"
#include "runtime/NvError.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <map>

namespace nv::report {

namespace {

// Salespeople per band. The tables have one amount column more, because a full band needs an
// eighth place for its total.
constexpr int BandWidth = 7;
// The highest band number that fits the two digits of bandCode; with seven columns it allows 693
// salespeople.
constexpr int MaxBands = 99;

struct DayRow {
    int band = 0;
    QDate date;
    // Places 0 to 6 take salespeople; place 7 leaves room for a full band's total. A shorter band
    // has its total earlier.
    std::array<Currency, BandWidth + 1> amounts{};
};

QList<ColumnDecl> dayColumns()
{
    QList<ColumnDecl> columns{{QStringLiteral("Indice"), ColumnDecl::Kind::Text},
                              {QStringLiteral("Grupo"), ColumnDecl::Kind::Text},
                              {QStringLiteral("Fecha"), ColumnDecl::Kind::Date}};
    for (int i = 1; i <= BandWidth + 1; ++i)
        columns.append({QStringLiteral("F%1").arg(i), ColumnDecl::Kind::Amount});
    return columns;
}

QList<ColumnDecl> headingColumns()
{
    QList<ColumnDecl> columns{{QStringLiteral("Grupo"), ColumnDecl::Kind::Text}};
    for (int i = 1; i <= BandWidth + 1; ++i)
        columns.append({QStringLiteral("V%1").arg(i), ColumnDecl::Kind::Text});
    return columns;
}

// Counts from 1 and pads with a zero: band 0 gives "01" and band 9 gives "10", so the codes sort
// as text in band order.
QString bandCode(int band)
{
    return QStringLiteral("%1").arg(band + 1, 2, 10, QLatin1Char('0'));
}

}  // namespace

PreparedData VentasRangoFecha(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    // Columns go by salesperson code in order of first appearance; a second
    // row of one salesperson and day adds to the first.
    QStringList codes;
    QStringList names;
    std::vector<DayRow> days;
    // Gives the position in days for a band and date. It is an index and not a pointer because the
    // vector moves its rows as it grows.
    std::map<std::pair<int, QDate>, size_t> dayIndex;
    prep::readQuery(scratch, QStringLiteral("SQLRepVtaResumenVendedorFecha"), command, [&](const db::Recordset& row) {
        const QString code = row.field(QStringLiteral("Vendedor")).textOr();
        qsizetype column = codes.indexOf(code);
        if (column < 0) {
            if (codes.size() == BandWidth * MaxBands)
                throw NvError(rt::Overflow,
                              QStringLiteral("El resumen admite hasta %1 vendedores").arg(BandWidth * MaxBands),
                              QStringLiteral("basReportes"));
            column = codes.size();
            codes << code;
            names << row.field(QStringLiteral("NombreVendedor")).textOr().left(30);
        }
        // The tenth salesperson has column 9, which is band 1 and place 2 within it.
        const int band = int(column / BandWidth);
        const Value fecha = row.field(QStringLiteral("Fecha"));
        // Rows without a date share the invalid QDate as their key, so they add up in one row per
        // band, stored with a null Fecha.
        const QDate date = fecha.isNull() ? QDate() : fecha.toDate();
        auto [it, added] = dayIndex.try_emplace({band, date}, days.size());
        if (added)
            days.push_back({band, date, {}});
        Currency& cell = days[it->second].amounts[size_t(column % BandWidth)];
        cell = cell + prep::amount(row.field(QStringLiteral("Venta")));
    });

    const QString data = scratch.create(dayColumns());
    const QString headings = scratch.create(headingColumns());
    // Rounds up: 9 salespeople give (9 + 6) / 7 = 2 bands, of sizes 7 and 2. Without rows there
    // are 0 bands and both tables stay empty.
    const int bands = int((codes.size() + BandWidth - 1) / BandWidth);
    const auto bandSize = [&](int band) { return int(std::min<qsizetype>(BandWidth, codes.size() - band * BandWidth)); };

    for (int band = 0; band < bands; ++band) {
        ReportCommand row;
        row.append({QStringLiteral("Grupo"), 0, 0, Value(bandCode(band))});
        QStringList values{QStringLiteral(":Grupo")};
        // With two salespeople in the band, V1 and V2 are names, V3 is TOTALES and V4 to V8 are
        // null.
        for (int i = 0; i <= BandWidth; ++i) {
            Value text = Value::null();
            if (i < bandSize(band))
                text = Value(names.at(band * BandWidth + i));
            else if (i == bandSize(band))
                text = Value(QStringLiteral("TOTALES"));
            row.append({QStringLiteral("V%1").arg(i + 1), 0, 0, text});
            values << QStringLiteral(":V%1").arg(i + 1);
        }
        // The INSERT names no columns, so the order of values must match headingColumns.
        scratch.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(prep::onTemp(headings), values.join(u", ")), row);
    }
    for (DayRow& day : days) {
        const int k = bandSize(day.band);
        Currency total;
        for (int i = 0; i < k; ++i)
            total = total + day.amounts[size_t(i)];
        // Lands under the heading TOTALES; the places behind it keep their zero.
        day.amounts[size_t(k)] = total;
        ReportCommand row;
        // The ISO date keeps the day rows of a band in date order.
        row.append({QStringLiteral("Indice"), 0, 0,
                    Value(bandCode(day.band) + QLatin1Char('_') + day.date.toString(Qt::ISODate))});
        row.append({QStringLiteral("Grupo"), 0, 0, Value(bandCode(day.band))});
        row.append({QStringLiteral("Fecha"), 7, 0, day.date.isValid() ? Value(day.date) : Value::null()});
        QStringList values{QStringLiteral(":Indice"), QStringLiteral(":Grupo"), QStringLiteral(":Fecha")};
        for (int i = 0; i <= BandWidth; ++i) {
            row.append({QStringLiteral("F%1").arg(i + 1), 0, 0, Value(day.amounts[size_t(i)])});
            values << QStringLiteral(":F%1").arg(i + 1);
        }
        scratch.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(prep::onTemp(data), values.join(u", ")), row);
    }
    return {{data, headings}, {}};
}

PreparedData ResumenVentasCosto(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return prep::copied(scratch, "SQLRepVtaResumenVentasCosto", command);
}

}  // namespace nv::report
