/*
 * Computes invoice totals from grid rows in one pass: cell texts become figures, each row adds to
 * the sums, and the party's rules are applied at the end.
 */
#include "app/documents/common/RowwiseTotals.h"

#include "app/documents/common/DocumentAmounts.h"
#include "library/clsLibraryString.h"

namespace nv {

namespace {

constexpr int Places = 2;

}  // namespace

RowwiseLine rowwiseLine(const QString& total, const QString& discount, const QString& marker)
{
    return {clsLibraryString::Convert(total), clsLibraryString::Convert(discount), marker.trimmed() == u"1"};
}

RowwiseTotals computeRowwiseTotals(std::span<const RowwiseLine> lines, const RowwiseRules& rules)
{
    RowwiseTotals sums;
    for (const RowwiseLine& line : lines) {
        // Discount and tax are rounded here, per row: a taxed 100.00 with 10 % discount and a 10 %
        // rate adds 100.00 to gravado, 10.00 to descuento and 9.00 to impuesto.
        const Currency discount = amounts::percentOf(line.total, line.discountPercent, Places);
        sums.descuento += discount;
        if (line.taxed) {
            sums.gravado += line.total;
            sums.impuesto += amounts::percentOf(line.total - discount, rules.taxRate, Places);
        } else {
            sums.exento += line.total;
        }
    }
    if (rules.partyTaxFree)
        sums.impuesto = Currency();
    if (rules.perceptionSubject)
        sums.percepcion = amounts::perception(sums.gravado - sums.descuento, rules.companyClass, rules.customerClass, Places);
    return sums;
}

}  // namespace nv
