/*
 * Applies the entry rules when a grid cell is left or a control key is pressed. validCell() picks
 * the handler for the column; a handler corrects the cell texts, works out the row total and then
 * calls totalsChanged(), in that order, so that the document totals see the finished row. The
 * grid's texts are the only store of the figures, and what is needed of the editor comes through
 * the callbacks in Window. gotFocusCell() has to run before the code cell is left, since the
 * pricing compares the new code with the text it kept.
 */
#include "app/documents/sales/SalesLineEntry.h"

#include "app/browsers/documents/ArticleLookup.h"
#include "app/browsers/documents/PriceHistory.h"
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/LineSerialControl.h"
#include "app/documents/common/StockCheck.h"
#include "app/documents/sales/SalesArticleLine.h"
#include "app/documents/sales/SalesGridLines.h"
#include "app/documents/sales/SalesLineRules.h"
#include "app/documents/sales/SalesSettings.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

#include <vector>

namespace nv {

using namespace linecolumns;

namespace {

constexpr qint16 InsertKey = 45;
// The article type whose quantity and price are worked out by rule: what is typed as quantity
// gives way to salesRateQuantity().
constexpr qint16 RateArticle = 4;
// Checked before a price is opened with Ctrl+P and before tax is taken out of the prices.
constexpr qint16 PriceRestriction = 9001;

}  // namespace

SalesLineEntry::SalesLineEntry(Grid& grid, SalesGridLines& lines, SalesArticleLine& articleLine,
                               const SalesSettings& settings, Window window)
    : m_grid(grid), m_lines(lines), m_articleLine(articleLine), m_settings(settings), m_window(std::move(window))
{
}

bool SalesLineEntry::lineTaxed(bool articleExempt) const
{
    const auto& account = m_window.document() ? m_window.document()->Cuenta() : nullptr;
    return salesLineTaxed(articleExempt, account && account->Exento());
}

// Writes only the tax marks of the filled rows; totalsChanged() is not called from here.
void SalesLineEntry::recomputeTaxFlags()
{
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        if (!m_lines.filled(row))
            continue;
        const auto article = m_lines.held(m_grid.textmatrix(row, Code));
        m_grid.setTextmatrix(row, Taxed, lineTaxed(article && article->Exento()) ? QStringLiteral("1")
                                                                                    : QStringLiteral("0"));
    }
}

void SalesLineEntry::RemoveTaxFromPrices()
{
    // Refused before a row is touched, so the grid and its totals stay as they were.
    if (restricted(m_window.company(), PriceRestriction)) {
        tellUser(QStringLiteral("No esta autorizado para cambiar precios"), Prompter::Icon::Information);
        return;
    }
    std::vector<qint16> rows;
    std::vector<SalesLine> lines;
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        if (!m_lines.filled(row))
            continue;
        rows.push_back(row);
        // Only the price matters to this calculation, so quantity and discount stay empty. rows
        // and lines grow together: lines[i] belongs to grid row rows[i], even where blank rows lie
        // between.
        lines.push_back({{}, {}, amounts::priceOf(m_grid.textmatrix(row, Price)), false});
    }
    // Prices are rounded with roundDecimalPlacesPV, while the row totals below use
    // roundDecimalPlaces.
    salesRemoveTaxFromPrices(lines, m_window.company().TazaImpuesto(), m_settings.roundDecimalPlacesPV);
    for (size_t i = 0; i < rows.size(); ++i) {
        m_grid.setTextmatrix(rows[i], Price, lines[i].price.toString());
        RowTotal(m_grid, rows[i], m_settings.roundDecimalPlaces);
    }
    m_window.totalsChanged();
    m_window.changed();
}

void SalesLineEntry::gotFocusCell(qint16 row, qint16 col)
{
    // For other columns the text is emptied, so an old code is not left behind for a later
    // comparison.
    m_cellText = col == Code ? m_grid.textmatrix(row, col) : QString();
}

void SalesLineEntry::validCell(qint16 row, qint16 col, bool& cancel)
{
    switch (col) {
    case Code: articleCodeLeft(row, cancel); break;
    case Quantity: quantityLeft(row); break;
    case Discount: discountLeft(row); break;
    case Price: priceLeft(row); break;
    default: break;
    }
}

// Fills the row from the article in a fixed order: name, discount, tax mark, price, quantity, then
// the overrides for rate articles. Later steps read or replace what earlier ones wrote, and the
// row total comes last.
void SalesLineEntry::articleCodeLeft(qint16 row, bool& cancel)
{
    // An emptied code clears the rest of the line and lets the focus go, without a warning.
    if (!m_lines.filled(row)) {
        for (qint16 col = Reference; col <= Total; ++col)
            m_grid.setTextmatrix(row, col, QString());
        m_window.totalsChanged();
        return;
    }
    // A typed 0 asks for the article list; the chosen code then goes through the same checks as a
    // typed one.
    if (m_grid.textmatrix(row, Code).trimmed() == QStringLiteral("0"))
        m_grid.setTextmatrix(row, Code, lookupLists().showLookupList(QStringLiteral("Articulos"), {}, m_window.widget));
    const QString code = clsLibraryString::padl(m_grid.textmatrix(row, Code), SalesGridLines::ArticleCodeWidth);
    // The padded code is written back because save(), held() and the stock queries take the code
    // from the cell text and need it in the same form.
    m_grid.setTextmatrix(row, Code, code);
    clsArticulos& articles = m_lines.documents().Articulos();
    if (!articles.Find(code)) {
        tellUser(QStringLiteral("El Codigo de articulos no existe"), Prompter::Icon::Warning);
        m_grid.setTextmatrix(row, Code, QString());
        // The row without its code is out of the totals, as it is out of the save.
        m_window.totalsChanged();
        // Keeps the focus in the code cell until it holds a known code or is left blank.
        cancel = true;
        return;
    }
    const auto article = m_lines.held(code);
    const auto& account = m_window.document()->Cuenta();
    m_grid.setTextmatrix(row, Name, article->Nombre());
    // The customer's discount is only a default: with 5 already in the cell it stays 5, with 0 or
    // blank the customer's figure is taken.
    if (clsLibraryString::Convert(m_grid.textmatrix(row, Discount)).isZero() && account)
        m_grid.setTextmatrix(row, Discount, account->Descuento().toString());
    m_grid.setTextmatrix(row, Taxed, lineTaxed(article->Exento()) ? QStringLiteral("1") : QStringLiteral("0"));
    // Passing through the cell without changing the code keeps a price already set. With the same
    // code and a price of 12.50 nothing happens here; a new code or a price of 0 fetches the price
    // again.
    if (m_cellText != code || amounts::priceOf(m_grid.textmatrix(row, Price)).isZero()) {
        if (const auto listed = salesListPrice(account ? account->ListaPrecios() : 0, listPrices(*article)))
            m_grid.setTextmatrix(row, Price, ExactDecimal::fromDouble(*listed).toString());
        // Runs after the list price and replaces it when automatic pricing is on. The base is the
        // last purchase value for option 1 and the average cost for any other option.
        if (m_settings.autoPrecPorc) {
            const double base = m_settings.autoPrecPorcOpt == 1 ? article->ValorUltCom() : article->CostoPromedio();
            m_grid.setTextmatrix(
                row, Price,
                salesAutomaticPrice(base, m_settings.autoPrecPorcVal, m_settings.roundDecimalPlaces).toString());
        }
    }
    // The price column opens by itself only while the article has no price; otherwise Ctrl+P is
    // the way in.
    m_grid.setColEnabled(Price, amounts::priceOf(m_grid.textmatrix(row, Price)).isZero());
    if (clsLibraryString::Convert(m_grid.textmatrix(row, Quantity)).isZero() && m_settings.defaultCant > 0)
        m_grid.setTextmatrix(row, Quantity, QString::number(m_settings.defaultCant));
    const QString warehouse = m_window.document()->Bodega() ? m_window.document()->Bodega()->Bodega() : QString();
    const Currency stock = articles.GetExistenciaBodega(code, warehouse);
    m_articleLine.show(article->CodigoArticulo(), article->Nombre(), stock, article->ExiMinima(), article->ExiMaxima(),
                        m_settings.currencyFormatScreen);
    // Comes after the default price and quantity because it overrides them. With a rate of zero
    // only the quantity is replaced and the price found above stands.
    if (article->Tipo() == Currency::fromInt(RateArticle)) {
        m_grid.setTextmatrix(row, Quantity, salesRateQuantity(article->FuncNegative() != 0).toString());
        if (!article->FuncRate().isZero())
            m_grid.setTextmatrix(row, Price,
                                  salesRatePrice(m_window.taxableGross(), article->FuncRate(),
                                                 m_settings.roundDecimalPlaces)
                                      .toString());
    }
    LineSerialControl::purgeOtherArticle(m_lines.serialRow(row, article, m_window.document()));
    // Needs the final quantity, discount and price, so it follows every step that may rewrite
    // them.
    RowTotal(m_grid, row, m_settings.roundDecimalPlaces);
    m_window.totalsChanged();
}

void SalesLineEntry::quantityLeft(qint16 row)
{
    clsArticulos& articles = m_lines.documents().Articulos();
    const QString code = m_grid.textmatrix(row, Code);
    const auto article = m_lines.held(code);
    if (!article)
        return;
    // Kept as typed, because the cell may be corrected below and followQuantity() is given both
    // values: 10 typed and cut to 6 is passed as 10 and "6".
    const Currency typed = clsLibraryString::Convert(m_grid.textmatrix(row, Quantity));
    const int type = int(article->Tipo().toDouble());
    if (type == RateArticle) {
        // A rate article skips the stock check; its quantity is set again by rule whatever was
        // typed.
        m_grid.setTextmatrix(row, Quantity, salesRateQuantity(article->FuncNegative() != 0).toString());
    } else {
        // The stock counts what this stored document took and what the other rows of the article take.
        const QString warehouse = m_window.document()->Bodega() ? m_window.document()->Bodega()->Bodega() : QString();
        // Only a document already stored has taken units from the stock; for a new one the stored
        // quantity is passed as zero.
        const bool sameWarehouse = m_window.storedDocument();
        const StockLine line{typed, articles.GetExistenciaBodega(code, warehouse),
                             sameWarehouse ? storedQuantity(m_window.document()->TransaccionArticulos().get(), code) : Currency(),
                             quantityOnOtherRows(m_grid, row)};
        const bool applies = stockCheckApplies(m_window.company().Attrib(6), article->Tipo(), true);
        // A cut from the stock check takes precedence. Without one, a negative quantity becomes 0,
        // so -3 turns into 0.
        if (const auto cut = checkStock(applies, line, {QStringLiteral("Las unidades son mayor a la existencia"), false}))
            m_grid.setTextmatrix(row, Quantity, cut->toString());
        else if (typed < Currency())
            m_grid.setTextmatrix(row, Quantity, QStringLiteral("0"));
    }
    RowTotal(m_grid, row, m_settings.roundDecimalPlaces);
    m_window.totalsChanged();
    // Last, because it reads the corrected quantity back from the cell.
    LineSerialControl::followQuantity(m_lines.serialRow(row, article, m_window.document()), LineSerialControl::Follow::PositiveQuantity, typed,
                                      m_grid.textmatrix(row, Quantity));
}

void SalesLineEntry::discountLeft(qint16 row)
{
    // A negative discount is set to 0 before the row total uses it; a blank cell is left blank.
    if (clsLibraryString::Convert(m_grid.textmatrix(row, Discount)) < Currency())
        m_grid.setTextmatrix(row, Discount, QStringLiteral("0"));
    RowTotal(m_grid, row, m_settings.roundDecimalPlaces);
    m_window.totalsChanged();
    m_grid.setColEnabled(Discount, false);
}

// The order matters: a negative price becomes 0 first, the company's tax setting may then change
// the price, and only that result is compared with the average cost.
void SalesLineEntry::priceLeft(qint16 row)
{
    ExactDecimal price = amounts::priceOf(m_grid.textmatrix(row, Price));
    if (price.digits() < 0) {
        price = ExactDecimal();
        m_grid.setTextmatrix(row, Price, QStringLiteral("0"));
    }
    const auto article = m_lines.held(m_grid.textmatrix(row, Code));
    if (!article)
        return;
    const clsEmpresa& owner = m_window.company();
    // With this setting on, the typed price is converted using the company's tax rate, and the
    // converted price replaces the typed one in the cell.
    if (owner.Attrib(9) == 1) {
        price = salesTypedPrice(price, true, owner.TazaImpuesto(), m_settings.roundDecimalPlacesPV);
        m_grid.setTextmatrix(row, Price, price.toString());
    }
    // With this setting on, a price below the average cost is reported and gives way to the
    // customer's list price, if there is one. At a cost of 10, a price of 9.99 is refused and 10
    // is accepted.
    if (owner.Attrib(5) == 1 && price.toDouble() < article->CostoPromedio()) {
        tellUser(QStringLiteral("El precio esta fuera de los rangos"), Prompter::Icon::Information);
        const auto& account = m_window.document()->Cuenta();
        if (const auto listed = salesListPrice(account ? account->ListaPrecios() : 0, listPrices(*article)))
            m_grid.setTextmatrix(row, Price, ExactDecimal::fromDouble(*listed).toString());
    }
    RowTotal(m_grid, row, m_settings.roundDecimalPlaces);
    m_window.totalsChanged();
    // Closes the column again after the entry, so a further price change has to be opened anew, by
    // Ctrl+P or by an article without a price.
    m_grid.setColEnabled(Price, false);
}

void SalesLineEntry::gridKey(qint16 row, qint16 col, qint16 keyCode, qint16 shift)
{
    constexpr qint16 CtrlMask = 2;
    // The shift state must be exactly Ctrl: Ctrl+Shift+P does nothing, and a read-only document
    // ignores all these keys.
    if (shift != CtrlMask || m_window.readOnly())
        return;
    if (keyCode == 'P') {
        if (restricted(m_window.company(), PriceRestriction))
            tellUser(QStringLiteral("No esta autorizado para cambiar precios"), Prompter::Icon::Critical);
        else
            m_grid.setColEnabled(Price, true);
    } else if (keyCode >= '1' && keyCode <= '5') {
        const auto article = m_lines.held(m_grid.textmatrix(m_grid.Row(), Code));
        if (!article || article->CodigoArticulo().isEmpty())
            return;
        // The digit is the number of the price list: '3' - '0' gives list 3. Without a price in
        // that list the cell keeps its text.
        if (const auto listed = salesListPrice(keyCode - '0', listPrices(*article)))
            m_grid.setTextmatrix(m_grid.Row(), Price, ExactDecimal::fromDouble(*listed).toString());
    } else if (keyCode == '6') {
        previousPrice(row);
    } else if (keyCode == InsertKey) {
        editCellText(row, col);
    }
}

void SalesLineEntry::previousPrice(qint16 row)
{
    frmDlgConsultarArticuloCuenta history(m_lines.documents(), m_window.widget);
    // The list shows grouped digits ("1,234.50"): read exactly, not as a double.
    const ExactDecimal price = amounts::priceOf(history.ShowList(m_grid.textmatrix(row, Code), m_window.customerCode()));
    // A result of zero leaves the present price in place.
    if (!price.isZero())
        m_grid.setTextmatrix(row, Price, price.toString());
}

void SalesLineEntry::editCellText(qint16 row, qint16 col)
{
    // Keeps the text box from getting round a closed column, such as a price not yet opened with
    // Ctrl+P.
    if (!m_grid.ColEnabled(col))
        return;
    frmTextbox box(m_window.widget);
    box.ReturnValue = m_grid.textmatrix(row, col);
    box.showModal();
    // A length of 0 means no limit, as for the cell's own editor.
    const qint32 limit = m_grid.MaxLength(col);
    m_grid.setTextmatrix(row, col, limit > 0 ? box.ReturnValue.left(limit) : box.ReturnValue);
}


}  // namespace nv
