// The totals of a purchase of many lines, worked again on every cell the user
// leaves: the editor's totals beside bare Currency arithmetic doing the same
// sums, in the same run.
//     stock_totals_bench
#include "app/documents/stock/PurchaseTotals.h"
#include "bench/BenchSize.h"
#include "bench/BenchFigure.h"

#include <cstdio>
#include <vector>

namespace {

using namespace nv;

constexpr int Lines = 200;
const int Recomputations = int(bench::sized(2000, 5));

// Whole cents, so that every percentage below is exact to four places and
// rounding it to cents is the only rounding, on both sides.
std::vector<PurchaseLine> purchaseLines()
{
    std::vector<PurchaseLine> lines;
    for (int i = 0; i < Lines; ++i)
        lines.push_back({Currency::fromRaw((1234 + i * 7) * 100), Currency::fromInt(i % 3 == 0 ? 5 : 0), i % 4 != 0});
    return lines;
}

Currency cents(Currency amount)
{
    return amount.rounded(2, Rounding::HalfAwayFromZero);
}

// The same sums in bare Currency arithmetic: line discounts, the taxed and
// exempt values, 13 % tax on the discounted taxed lines and 1 % perception
// from 100.00 up.
Currency bareTotal(const std::vector<PurchaseLine>& lines)
{
    Currency gross, exempt, discount, tax;
    for (const PurchaseLine& line : lines) {
        const Currency off = cents((line.total * line.discountPercent).dividedBy(100));
        discount += off;
        if (line.taxed) {
            gross += line.total;
            tax += ((line.total - off) * 13).dividedBy(100);
        } else {
            exempt += line.total;
        }
    }
    const Currency sub = gross - discount;
    const Currency perception = sub >= Currency::fromInt(100) ? cents(sub.dividedBy(100)) : Currency();
    return gross + exempt - discount + cents(tax) + perception;
}

}  // namespace

int main()
{
    const std::vector<PurchaseLine> lines = purchaseLines();
    PurchaseTaxRules rules;
    rules.taxRate = Currency::fromInt(13);
    rules.taxBook = 1;
    rules.appImpuesto = true;
    rules.appPercepcion = true;
    rules.companyClass = 1;
    rules.partyClass = 3;
    // Both sides work the same figures, or the comparison says nothing.
    const Currency projectTotal = purchaseGridTotals(lines, rules).total();
    if (projectTotal != bareTotal(lines)) {
        std::printf("the two totals differ: %s and %s\n", qPrintable(projectTotal.toString()),
                    qPrintable(bareTotal(lines).toString()));
        return 1;
    }
    Currency sink;
    const double project = bench::bestOf(5, [&] {
        for (int k = 0; k < Recomputations; ++k)
            sink += purchaseGridTotals(lines, rules).total();
    });
    const double bare = bench::bestOf(5, [&] {
        for (int k = 0; k < Recomputations; ++k)
            sink += bareTotal(lines);
    });
    std::printf("Purchase totals, %d lines, %d recomputations (checksum %s)\n", Lines, Recomputations,
                qPrintable(sink.toString()));
    bench::printFigure("totals of the grid", project, bare);
    return 0;
}
