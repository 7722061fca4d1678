// The charges total recomputed from the grid's texts (the amount format's
// grouping, parentheses and zero blank read back) beside bare Currency
// parsing and summing of the same plain numbers, in the same run.
//     compound_charges_bench
#include "app/documents/compound/editor/ChargeRules.h"
#include "bench/BenchSize.h"
#include "bench/BenchFigure.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace nv;

constexpr int Rows = 10;
const int Repeats = int(bench::sized(20000, 20));

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<ChargeRow> rows;
    QStringList plain;
    for (int i = 0; i < Rows; ++i) {
        const Currency value = Currency::fromInt(1234 + 17 * i) + Currency::fromRaw(5000);
        ChargeRow row;
        row.total = chargeAmountText(value);
        rows.append(row);
        plain << value.toString();
    }
    Currency project;
    Currency bare;
    const double projectMs = bench::bestOf(5, [&] {
        for (int r = 0; r < Repeats; ++r)
            project = chargesTotal(rows);
    });
    const double bareMs = bench::bestOf(5, [&] {
        for (int r = 0; r < Repeats; ++r) {
            Currency sum;
            for (const QString& text : plain)
                sum += *Currency::parse(text);
            bare = sum;
        }
    });
    if (project != bare) {
        std::fprintf(stderr, "totals differ: %s / %s\n", qPrintable(project.toString()), qPrintable(bare.toString()));
        return 1;
    }
    std::printf("compound charges, %d rows x %d recomputations\n", Rows, Repeats);
    bench::printFigure("charges total from the grid's texts", projectMs, bareMs);
    return 0;
}
