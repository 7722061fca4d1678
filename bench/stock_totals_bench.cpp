// The totals of a purchase of many lines, worked again on every cell the user
// leaves: the editor's exact totals beside a bare loop of the same sums in
// plain integers of ten-thousandths, in the same run.
//     stock_totals_bench
#include "app/documents/stock/PurchaseTotals.h"
#include "bench/BenchFigure.h"

#include <cstdio>
#include <vector>

namespace {

using namespace nv;

constexpr int Lines = 200;
constexpr int Recomputations = 2000;

std::vector<PurchaseLine> purchaseLines()
{
    std::vector<PurchaseLine> lines;
    for (int i = 0; i < Lines; ++i)
        lines.push_back({Currency::fromRaw(123450 + i * 77), Currency::fromInt(i % 3 == 0 ? 5 : 0), i % 4 != 0});
    return lines;
}

// The same sums with halves away from zero, on raw ten-thousandths.
qint64 bareTotal(const std::vector<PurchaseLine>& lines)
{
    // value / divisor, halves away from zero.
    const auto divide = [](qint64 value, qint64 divisor) {
        const qint64 half = divisor / 2;
        return value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
    };
    qint64 gross = 0, exempt = 0, discount = 0, tax = 0;
    for (const PurchaseLine& line : lines) {
        const qint64 d = divide(line.total.raw() * line.discountPercent.raw(), 100000000) * 100;
        discount += d;
        if (line.taxed) {
            gross += line.total.raw();
            tax += divide((line.total.raw() - d) * 130000, 1000000);
        } else {
            exempt += line.total.raw();
        }
    }
    const qint64 sub = gross - discount;
    const qint64 perception = sub >= 1000000 ? divide(sub, 10000) * 100 : 0;
    return gross + exempt - discount + divide(tax, 100) * 100 + perception;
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
    const qint64 projectTotal = purchaseGridTotals(lines, rules).total().raw();
    if (projectTotal != bareTotal(lines)) {
        std::printf("the two totals differ: %lld and %lld\n", static_cast<long long>(projectTotal),
                    static_cast<long long>(bareTotal(lines)));
        return 1;
    }
    qint64 sink = 0;
    const double project = bench::bestOf(5, [&] {
        for (int k = 0; k < Recomputations; ++k)
            sink += purchaseGridTotals(lines, rules).total().raw();
    });
    const double bare = bench::bestOf(5, [&] {
        for (int k = 0; k < Recomputations; ++k)
            sink += bareTotal(lines);
    });
    std::printf("Purchase totals, %d lines, %d recomputations (checksum %lld)\n", Lines, Recomputations,
                static_cast<long long>(sink % 1000));
    bench::printFigure("totals of the grid", project, bare);
    return 0;
}
