/*
 * Turns a settlement into a flat list of positioned texts and rules, and replays such a list onto
 * a page model. X runs down the strip and Y across it, the reverse of the usual reading.
 * layOutSettlement needs no printer, so positions can be checked without one; the totals and
 * deposits hang from where the product rows end. placeSettlement adds page setup and fonts but
 * moves nothing.
 */
#include "app/documents/settlement/print/SettlementPrintLayout.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentPrint.h"
#include "controls/widgets/PatternFormat.h"
#include "library/ExactDecimal.h"
#include "printing/preview/clsVirtualPrinter.h"

namespace nv {

namespace {

// 240 twips are 12 points, one row's pitch for the 10-point body font.
constexpr qint32 Step = 240;
constexpr qint32 Left = 500;
constexpr qint32 RuleLength = 10800;
constexpr qint16 RulePen = 10;

const QString AmountPattern = QStringLiteral("#,##0.00");
// The leading marks are optional digits, not a limit: 1234567.5 prints as 1,234,567.50.
const QString ReceiptPattern = QStringLiteral("###,##0.00");

QString amount(Currency value, const QString& pattern = AmountPattern)
{
    return formatByPattern(value.toString(), pattern);
}

FontRef fontOf(SettlementPrintFont font)
{
    return timesNewRoman(font == SettlementPrintFont::Header ? 12 : 10, font != SettlementPrintFont::Body);
}

}  // namespace

std::vector<SettlementPrintItem> layOutSettlement(const SettlementPrintSource& source)
{
    using F = SettlementPrintFont;
    std::vector<SettlementPrintItem> items;
    const auto text = [&items](qint32 x, qint32 y, const QString& value, F font) {
        items.push_back({SettlementPrintItem::Text, x, y, value, font});
    };
    const auto rule = [&items](qint32 x) { items.push_back({SettlementPrintItem::Rule, x, Left, {}, F::Body}); };

    text(720, Left, source.companyName, F::Header);
    text(960, Left, QStringLiteral("LIQUIDACION POR VENDEDOR"), F::Header);
    text(1200, Left, QStringLiteral("VENDEDOR:") + source.warehouseName, F::Header);
    text(1440, Left, QStringLiteral("FECHA:") + source.date.toString(QStringLiteral("dd/MM/yyyy")), F::Header);
    rule(1920);
    text(2160, Left, QStringLiteral("DETALLE DE PRODUCTOS"), F::Heading);
    text(2400, Left, QStringLiteral("DESCRIPCION DEL ARTICULO    CANTIDAD   DESC  PRECIO     TOTAL"), F::Heading);

    qint32 x = 2880;
    for (const SettlementPrintLine& line : source.lines) {
        // The total is worked from the unrounded price: 3 x 2.3333 shows 2.33 and 7.00, not 6.99.
        // The discount has its own column and is not taken off the row total.
        const ExactDecimal price = ExactDecimal::fromDouble(line.price);
        text(x, 500, line.code.trimmed(), F::Body);  // codes are stored padded
        text(x, 1500, line.name, F::Body);
        text(x, 3500, amount(line.quantity), F::Body);
        text(x, 4500, line.discount.toString() + QLatin1Char('%'), F::Body);
        text(x, 5500, formatByPattern(price.toString(), AmountPattern), F::Body);
        // Worked exactly: a binary product would round 3 x 2.335 down to 7.00.
        text(x, 6500, amount(amounts::rowTotal(line.quantity, price, 2)), F::Body);
        x += Step;
    }

    // First free row after the products: 2880 without lines, 3600 with three. Everything below is
    // an offset from it.
    const qint32 p = x;
    // The printed rows need not add up to this, as exempt and perception count without being
    // shown: gross 100, discount 10.50 and tax 13 print above a total of 123.50 when exempt is 20
    // and perception 1.
    const Currency total = source.gross + source.exempt - source.discount + source.perception + source.tax;
    rule(p + 240);
    const std::pair<QString, Currency> totals[] = {
        {QStringLiteral("TOTAL GRAVADO: "), source.gross},
        {QStringLiteral("TOTAL DESCUENTO: "), source.discount},
        {QStringLiteral("IVA: "), source.tax},
        {QStringLiteral("TOTAL: "), total},
    };
    // Four rows run from p + 480 to p + 1200. A fifth would land on the rule at p + 1440, so
    // adding one means moving all that follows.
    qint32 row = p + 480;
    for (const auto& [label, value] : totals) {
        text(row, 4000, label, F::Body);
        text(row, 6500, amount(value), F::Body);
        row += Step;
    }
    rule(p + 1440);
    text(p + 1920, Left, QStringLiteral("DETALLE DE DEPOSITOS"), F::Heading);
    text(p + 2160, Left, QStringLiteral("CUENTA            DOCUMENTO "), F::Heading);
    // Placed apart from the first caption so that VALOR stays near the amounts at 5500 whatever
    // width the proportional font gives the text before it.
    text(p + 2160, 5300, QStringLiteral("VALOR         CONCEPTO"), F::Heading);

    x = p + 2640;
    Currency deposits;
    for (const SettlementPrintReceipt& receipt : source.receipts) {
        // A discount above the other amounts makes the receipt negative, and it then lowers the
        // deposit total.
        const Currency value = receipt.gross + receipt.exempt + receipt.tax - receipt.discount;
        text(x, 500, receipt.cashAccount, F::Body);
        text(x, 2500, receipt.number, F::Body);
        text(x, 3500, receipt.flow, F::Body);
        text(x, 5500, amount(value, ReceiptPattern), F::Body);
        text(x, 6500, receipt.concepto, F::Body);
        deposits += value;
        x += Step;
    }
    // x is already the next free row, so the extra 240 leaves one row blank above the total.
    text(x + 240, 2500, QStringLiteral("TOTAL DEPOSITOS"), F::Heading);
    text(x + 240, 5500, amount(deposits, ReceiptPattern), F::Heading);
    return items;
}

void placeSettlement(clsVirtualPrinter& pages, const std::vector<SettlementPrintItem>& items, qint32 topMargin,
                     qint32 bottomMargin)
{
    // Made once for all items, since each product line alone places six texts.
    const FontRef header = fontOf(SettlementPrintFont::Header);
    const FontRef heading = fontOf(SettlementPrintFont::Heading);
    const FontRef body = fontOf(SettlementPrintFont::Body);
    pages.setBottomMargin(bottomMargin);
    pages.setTopMargin(topMargin);
    pages.setPageSize(VPLetterSize);
    pages.setOrientation(VPOrientationPortrait);
    pages.setFont(body);
    for (const SettlementPrintItem& item : items) {
        if (item.kind == SettlementPrintItem::Rule) {
            pages.DrawLine(item.x, item.y, RuleLength, RulePen);
            continue;
        }
        const FontRef& font = item.font == SettlementPrintFont::Header    ? header
                              : item.font == SettlementPrintFont::Heading ? heading
                                                                           : body;
        pages.Display(item.text, item.x, item.y, font);
    }
}

}  // namespace nv
