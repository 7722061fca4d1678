/*
 * Validates one article-grid row after a cell is left, rewriting the row's text cells in place and
 * returning what the grid must do next. The column picks the path: the code column looks the
 * article up and fills name, tax marker, discount and price, while quantity, discount and price
 * changes lead to a new row total. Articles, stock and the pick list come only through the hooks,
 * and the shared sales rules supply the arithmetic. Only an unknown article code cancels leaving
 * the cell; other problems are told and the cell is adjusted or kept.
 */
#include "app/documents/compound/editor/CompoundLineCheck.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/sales/SalesLineRules.h"
#include "controls/widgets/PatternFormat.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "runtime/Numbers.h"

namespace nv {

namespace {

// Cells hold formatted text, not numbers: a quantity of 1234.5 is stored as 1,234.50 and parsed
// again at the next check.
const QString QuantityPattern = QStringLiteral("###,##0.00");
const QString DiscountPattern = QStringLiteral("##0.00");
const QString TotalPattern = QStringLiteral("###,###,##0.00");

QString shown(const QString& plain, const QString& pattern)
{
    return formatByPattern(plain, pattern);
}

Currency amountOf(const QString& cell)
{
    return clsLibraryString::Convert(cell);
}

void tell(const char* text, Prompter::Icon icon)
{
    prompter()->message(QString::fromLatin1(text), QString(), icon);
}

}  // namespace

void CompoundLineCheck::rowTotal(CompoundGridRow& row) const
{
    const std::optional<Currency> total =
        amounts::heldRowTotal(amountOf(row.quantity), amounts::priceOf(row.price), 2, m_options.taxRate);
    if (!total) {
        prompter()->message(amounts::rowTooLargeText(m_options.gridRow), QString(), Prompter::Icon::Warning);
        row.price = shown(QStringLiteral("0"), CompoundLineCheck::PricePattern);
    }
    // Without a total the cell shows zero, which agrees with the price just reset.
    row.total = shown(total.value_or(Currency()).toString(), TotalPattern);
}

// With no price from the list, both callers leave the price cell as it is.
std::optional<double> CompoundLineCheck::listPrice(const Article& article) const
{
    return salesListPrice(m_customer.listaPrecios, article.precios);
}

CompoundLineCheck::Outcome CompoundLineCheck::check(CompoundGridRow& row, int column) const
{
    switch (column) {
    case 1:
        return checkCode(row);
    case 4:
        return checkQuantity(row);
    case 5:
        // A negative discount becomes 0 before the total is taken; the column then locks again.
        if (amountOf(row.discount).isNegative())
            row.discount = shown(QStringLiteral("0"), DiscountPattern);
        rowTotal(row);
        return {false, false, true, std::nullopt};
    case 6:
        return checkPrice(row);
    default:
        return {};
    }
}

CompoundLineCheck::Outcome CompoundLineCheck::checkCode(CompoundGridRow& row) const
{
    if (row.code.trimmed().isEmpty()) {
        // The row empties; its tax marker stays.
        row = CompoundGridRow{row.code, {}, {}, {}, {}, {}, {}, row.marker};
        return {};
    }
    // A lone 0 asks for the pick list; the chosen code then takes the same path as a typed one.
    if (row.code.trimmed() == QLatin1String("0"))
        row.code = m_hooks.pick ? m_hooks.pick() : QString();
    // The lookup expects the aligned code, so a typed 12 is brought to 14 characters first.
    row.code = clsLibraryString::padl(row.code, CodeWidth);
    const std::optional<Article> article = m_hooks.article(row.code);
    if (!article) {
        tell("El Codigo de articulos no existe", Prompter::Icon::Warning);
        row.code.clear();
        return {true, false, false, std::nullopt};
    }
    row.name = article->name;
    // One exemption is enough, the article's or the customer's, to set the marker to 0.
    row.marker = article->exento || m_customer.exento ? QStringLiteral("0") : QStringLiteral("1");
    // The customer's discount fills only a zero cell, so one typed earlier survives a change of
    // code.
    if (amountOf(row.discount).isZero())
        row.discount = shown(m_customer.descuento.toString(), DiscountPattern);
    // A price already typed stays, also for another article.
    if (val(row.price) == 0)
        if (const auto price = listPrice(*article))
            row.price = shown(ExactDecimal::fromDouble(*price).toString(), CompoundLineCheck::PricePattern);
    Outcome outcome;
    // Tested after the list price was tried: the price opens for typing only if the cell is still
    // zero.
    outcome.unlockPrice = val(row.price) == 0;
    outcome.stockLabel = compoundStockLabel(m_hooks.stock(article->code));
    return outcome;
}

CompoundLineCheck::Outcome CompoundLineCheck::checkQuantity(CompoundGridRow& row) const
{
    const std::optional<Article> article = m_hooks.article(row.code);
    const bool blank = row.quantity.trimmed().isEmpty();
    // A blank quantity switches the stock check off, and an unknown article goes in as type 3 with
    // nothing available.
    const QuantityCheck checked = salesCheckedQuantity(amountOf(row.quantity), m_options.checkStock && !blank,
                                                       article ? article->tipo : 3,
                                                       article ? m_hooks.available(article->code) : Currency());
    if (checked.overStock)
        tell("Las unidades son mayor a la existencia", Prompter::Icon::Information);
    // The rule's quantity replaces the typed one, but a blank cell stays blank instead of turning
    // into 0.00.
    if (!blank)
        row.quantity = shown(checked.quantity.toString(), QuantityPattern);
    rowTotal(row);
    return {};
}

CompoundLineCheck::Outcome CompoundLineCheck::checkPrice(CompoundGridRow& row) const
{
    const ExactDecimal typed = amounts::priceOf(row.price);
    if (typed.digits() < 0)
        row.price = shown(QStringLiteral("0"), CompoundLineCheck::PricePattern);
    const std::optional<Article> article = m_hooks.article(row.code);
    if (!article)
        return {};
    const ExactDecimal net = salesTypedPrice(typed, m_options.pricesWithTax, m_options.taxRate, 4);
    row.price = shown(net.toString(), CompoundLineCheck::PricePattern);
    // The net price is compared, not the typed one, and equality passes: at a cost of 10, a net 10
    // stays and 9.9999 is told.
    if (m_options.priceAboveCost && net.toDouble() < article->costoPromedio) {
        tell("El precio esta fuera de los rangos", Prompter::Icon::Information);
        if (const auto price = listPrice(*article))
            row.price = shown(ExactDecimal::fromDouble(*price).toString(), CompoundLineCheck::PricePattern);
    }
    // Comes last so that the total uses whichever price the cell ended up with.
    rowTotal(row);
    return {false, false, true, std::nullopt};
}

}  // namespace nv
