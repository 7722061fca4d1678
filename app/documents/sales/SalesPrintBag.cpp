/*
 * Puts the totals and line figures of a sales document into print bags under the names the forms
 * look up. Each function first has the amounts computed by `salesPrintTotals` or `salesPrintLine`,
 * then writes them with the company's formats. The header is filled once per document, and the
 * line function once per row, with the row number telling the entries apart.
 */
#include "app/documents/sales/SalesPrintBag.h"

#include "app/documents/common/DocumentPrintText.h"
#include "app/documents/common/PrintBag.h"

namespace nv {

namespace {

// The total in words whole and cut into the widths the forms use.
void addInWords(PrintBag& header, const QString& name, Currency amount, const QString& currencyWord, bool cut)
{
    const QString words = printtext::amountInWords(amount, currencyWord);
    // The uncut text goes in under the plain name whether or not the cut pieces follow.
    header.text(name, words);
    if (!cut)
        return;
    struct Cut { int width; int lines; const char* suffix; };
    // Names join the base, the suffix and "line/lines": ValorLetras1/2 and 2/2 at width 50,
    // ValorLetras25c1/4 to 4/4 at width 25, and ValorLetras35c1/3 to 3/3 at width 35. Changing a
    // suffix or a line count renames the entries.
    for (const Cut c : {Cut{50, 2, ""}, Cut{25, 4, "25c"}, Cut{35, 3, "35c"}}) {
        for (int line = 1; line <= c.lines; ++line)
            header.text(name + QString::fromLatin1(c.suffix) + QStringLiteral("%1/%2").arg(line).arg(c.lines),
                        printtext::wrappedLine(words, c.width, line));
    }
}

}  // namespace

void addSalesPrintTotals(PrintBag& header, const SalesStoredAmounts& stored, const SalesPrintExtras& extras,
                         Currency taxRate, const QString& currencyWord, const SalesPrintFormats& formats)
{
    const SalesPrintTotals totals = salesPrintTotals(stored, taxRate, extras.freight, formats.decimals);
    const QString& f = formats.amount;
    // This is the taxable gross before the discount; the next entry has the discount taken off.
    header.amount(QStringLiteral("TotalGravado"), stored.taxableGross, f);
    header.amount(QStringLiteral("TotalNeto"), totals.net, f);
    header.amount(QStringLiteral("TotalDescuento"), stored.discount, f);
    header.amount(QStringLiteral("TotalDescuentoF"), totals.discountWithTax, f);
    header.amount(QStringLiteral("TotalIva"), stored.tax, f);
    header.amount(QStringLiteral("ValorPercepcion"), stored.perception, f);
    header.amount(QStringLiteral("TotalExento"), stored.exemptGross, f);
    header.amount(QStringLiteral("SubTotal"), totals.subTotal, f);
    header.amount(QStringLiteral("TotalGeneral"), totals.general, f);
    // The words spell the total with perception, matching TotalGeneral. Only this text is cut into
    // lines; the CIF words below go in whole.
    addInWords(header, QStringLiteral("ValorLetras"), totals.general, currencyWord, true);
    header.amount(QStringLiteral("Gastos"), extras.freight, f);
    header.amount(QStringLiteral("PesoNeto"), extras.netWeight, f);
    header.amount(QStringLiteral("PesoBruto"), extras.grossWeight, f);
    header.amount(QStringLiteral("CIF"), totals.cif, f);
    addInWords(header, QStringLiteral("ValorLetrasCIF"), totals.cif, currencyWord, false);
}

void addSalesPrintLineFigures(PrintBag& details, int row, const SalesPrintLineInput& line, bool rateArticle,
                              Currency taxRate, const SalesPrintFormats& formats)
{
    const SalesPrintLine values = salesPrintLine(line, taxRate, formats.decimals, formats.priceDecimals);
    // The row is appended to every name, so row 3 writes Cantidad3, PrecioVenta3 and so on.
    const QString n = QString::number(row);
    // For a rate article the price names are still written, with empty text, so the row has the
    // same price entries as any other.
    const auto price = [&](const char* name, ExactDecimal p) {
        if (rateArticle)
            details.figure(QString::fromLatin1(name) + n, QString());
        else
            details.price(QString::fromLatin1(name) + n, p, formats.price);
    };
    details.figure(u"Cantidad"_qs + n, rateArticle ? QString() : line.quantity.toString());
    price("PrecioVenta", line.price);
    price("PrecioVentaSinD", values.netPrice);
    price("PrecioVentaF", values.priceShown);
    price("PrecioVentaFSinD", values.netPriceShown);
    // The discount and the sale amounts below are written for a rate article too; only its
    // quantity and prices are blanked.
    details.figure(u"Descuento"_qs + n, printtext::wholePercent(line.discountPercent));
    const QString& f = formats.amount;
    details.amount(u"VentaExenta"_qs + n, values.exemptSale, f);
    details.amount(u"VentaExentaSinD"_qs + n, values.exemptUnitNet, f);
    details.amount(u"VentaGravada"_qs + n, values.taxableSale, f);
    // An exempt line leaves this name out altogether, while the other taxable names are written
    // with zero.
    if (line.kind != SalesPrintClass::Exempt)
        details.amount(u"VentaGravadaSinD"_qs + n, values.taxableSaleNet, f);
    details.amount(u"VentaGravadaF"_qs + n, values.taxableSaleWithTax, f);
    details.amount(u"VentaGravadaFSinD"_qs + n, values.taxableSaleNetWithTax, f);
}

}  // namespace nv
