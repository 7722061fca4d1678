/*
 * Shows a stock document's lines as grid rows, completes and checks rows while cells are edited,
 * and writes them back to the document. show records in m_rows which line position each row came
 * from, and save uses that record to choose between updating, removing and adding a line. In
 * between, the grid text is the working copy: articles are looked up again from the code cell and
 * totals are read from the total cell. setDocuments has to come before any article lookup, because
 * m_documents starts out null.
 */
#include "app/documents/stock/StockGridLines.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/StockCheck.h"
#include "app/documents/stock/StockServices.h"
#include "controls/grid/Grid.h"
#include "controls/grid/GridColumnDesign.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"

#include <QFont>

namespace nv {

namespace {

constexpr qint16 CodeCol = linecolumns::Code;
constexpr qint16 ReferenceCol = linecolumns::Reference;
constexpr qint16 NameCol = linecolumns::Name;
constexpr qint16 QuantityCol = linecolumns::Quantity;
constexpr qint16 DiscountCol = linecolumns::Discount;
constexpr qint16 CostCol = linecolumns::Price;
constexpr qint16 TotalCol = linecolumns::Total;
constexpr qint16 TaxFlagCol = linecolumns::Taxed;
constexpr qint16 ColumnCount = 9;
constexpr qint16 DesignRows = 26;
// Row 0 is outside the loops over lines, so 50 rows leave room for 49 lines.
constexpr qint16 ShownRows = 50;
// Shared by the column design and by the padding in codeLeft; lookups use the padded form, so the
// two widths have to agree.
constexpr int ArticleWidth = 14;

}  // namespace

StockGridLines::StockGridLines(Grid& grid) : m_grid(grid)
{
    m_grid.setBgColumnCount(ColumnCount);
    m_grid.setBgLineInit(1);
    m_grid.setFont(QFont(QStringLiteral("Arial"), 8));
    const GridColumnDesign columns[ColumnCount] = {
        {u"", 0, 0, u"", 0},
        {u"Codigo      ", 1400, ArticleWidth, u"", 0},
        {u"Referencia", 900, 8, u"", 0},
        {u"            Nombre Articulo", 2600, 50, u"", 0},
        {u"Cantidad      ", 1100, 16, u"###,##0.00", 1},
        {u"Dcto  ", 600, 14, u"###,###,##0.00", 1},
        {u"Costo        ", 1100, 16, u"###,###,##0.00##", 1},
        {u"Total        ", 1200, 16, u"###,###,##0.00", 1},
        {u"", 0, 1, u"", 0},
    };
    setColumnDesign(m_grid, columns);
    // The tax mark is kept in the grid although nobody sees it, because purchaseLines reads it
    // back from there.
    for (qint16 col : {qint16(0), TaxFlagCol}) {
        m_grid.setColVisible(col, false);
        m_grid.setColEnabled(col, false);
    }
    m_grid.setColEnabled(NameCol, false);
    m_grid.setColEnabled(TotalCol, false);
    setRowCount(DesignRows);
}

void StockGridLines::setRowCount(qint16 rows)
{
    m_grid.setBgRowCount(rows);
    // m_rows is indexed by grid row, so it has to be sized together with the grid.
    m_rows.reset(rows);
}

void StockGridLines::show(const clsTransaccion& document)
{
    const auto& lines = document.TransaccionArticulos();
    const int count = lines ? lines->Count() : 0;
    // With 10 lines the grid gets 50 rows; with 60 lines it gets 61, row 0 plus one for each line.
    setRowCount(qint16(count < ShownRows ? ShownRows : count + 1));
    // Rows beyond the last line must be blank too, since save takes any row with a code as a line.
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row)
        clearRow(row);
    qint16 row = 1;
    for (int position = 1; position <= count; ++position) {
        const auto line = lines->Item(position);
        if (!line || line->isRemoved())
            continue;
        const auto& article = line->CodigoArticulo();
        m_grid.setTextmatrix(row, CodeCol, article->CodigoArticulo());
        m_grid.setTextmatrix(row, ReferenceCol, line->Referencia().trimmed());
        m_grid.setTextmatrix(row, NameCol, article->Nombre());
        m_grid.setTextmatrix(row, QuantityCol, line->Cantidad().toString());
        m_grid.setTextmatrix(row, DiscountCol, line->Descuento().toString());
        m_grid.setTextmatrix(row, CostCol, ExactDecimal::fromDouble(line->PrecioCosto()).toString());
        m_grid.setTextmatrix(row, TaxFlagCol, article->Exento() ? QStringLiteral("0") : QStringLiteral("1"));
        rowTotal(row);
        m_rows.show(row, position, *line);
        ++row;
    }
}

void StockGridLines::clearRow(qint16 row)
{
    for (qint16 col = 1; col < ColumnCount; ++col)
        m_grid.setTextmatrix(row, col, QString());
}

void StockGridLines::setLocked(bool locked)
{
    // Unlocking leaves the name, total and tax mark disabled, as the constructor set them.
    for (qint16 col = 1; col < ColumnCount; ++col)
        m_grid.setColEnabled(col, !locked && col != NameCol && col != TotalCol && col != TaxFlagCol);
}

ArticuloPtr StockGridLines::article(qint16 row) const
{
    return m_documents->Articulos().Item(m_grid.textmatrix(row, CodeCol));
}

LineSerialControl::Row StockGridLines::serialRow(qint16 row, const ArticuloPtr& article,
                                                 const TransaccionPtr& document) const
{
    return m_rows.serialRow(row, article, document, &m_documents->Articulos().Series());
}

bool StockGridLines::codeLeft(qint16 row, const TransaccionPtr& document, bool lastPurchaseCost, QWidget* window)
{
    const QString typed = m_grid.textmatrix(row, CodeCol);
    // An emptied code clears the row but leaves its position in m_rows, which is how save later
    // knows which stored line to remove.
    if (typed.isEmpty()) {
        for (qint16 col = ReferenceCol; col <= TotalCol; ++col)
            m_grid.setTextmatrix(row, col, QString());
        return true;
    }
    QString code = typed;
    // A code picked from the list passes through the same padding and lookup as a typed one.
    // Closing the list without a choice refuses the cell and changes nothing in the row.
    if (typed == QStringLiteral("0")) {
        code = lookupLists().showLookupList(QStringLiteral("Articulos"), {}, window);
        if (code.isEmpty())
            return false;
    }
    // Codes are looked up right-aligned: "A12" becomes eleven blanks followed by "A12". The padded
    // form is also written to the cell, so later lookups can use the cell's text as it stands.
    code = stock::padded(code, ArticleWidth);
    const auto article = m_documents->Articulos().Item(code);
    if (!article) {
        stock::tell(QStringLiteral("El Codigo de articulos no existe"));
        return false;
    }
    m_grid.setTextmatrix(row, CodeCol, code);
    m_grid.setTextmatrix(row, NameCol, article->Nombre());
    m_grid.setTextmatrix(row, TaxFlagCol, article->Exento() ? QStringLiteral("0") : QStringLiteral("1"));
    // Only a blank cost cell receives the proposal, so a cost that was typed or loaded stays when
    // the code is entered again or changed.
    if (m_grid.textmatrix(row, CostCol).trimmed().isEmpty()) {
        const double proposal = lastPurchaseCost ? article->ValorUltCom() : article->CostoPromedio();
        m_grid.setTextmatrix(row, CostCol, ExactDecimal::fromDouble(proposal).toString());
    }
    LineSerialControl::purgeOtherArticle(serialRow(row, article, document));
    // Using the last row adds another, so there is a next row to type in. m_rows must grow with
    // the grid, or the new row would have no record there.
    if (row == m_grid.bgRowCount() - 1) {
        m_grid.AddRow(1);
        m_rows.grow();
    }
    rowTotal(row);
    return true;
}

void StockGridLines::quantityLeft(qint16 row, int stockCheckOption, bool issue, const clsBodega& warehouse,
                                  const clsTransaccion* stored)
{
    const QString code = m_grid.textmatrix(row, CodeCol);
    const auto article = m_documents->Articulos().Item(code);
    const Currency quantity = clsLibraryString::Convert(m_grid.textmatrix(row, QuantityCol));
    // An unknown article, or an option that asks for no check on this kind of article or movement,
    // leaves the quantity as typed.
    if (!article || !stockCheckApplies(stockCheckOption, article->Tipo(), issue))
        return;
    StockLine line;
    line.quantity = quantity;
    line.stock = m_documents->Articulos().GetExistenciaBodega(code, warehouse.Bodega());
    // What this stored document already took is still its own to take.
    if (stored)
        line.storedOwn = storedQuantity(stored->TransaccionArticulos().get(), code);
    // The same article can stand on several rows, so what the other rows hold is weighed together
    // with this one.
    line.otherRows = quantityOnOtherRows(m_grid, row);
    const StockMessage message{
        QStringLiteral("Las unidades son mayor a la existencia,  \r\nSolo podra descargar un maximo de: "), true};
    // checkStock yields a value only when the quantity has to be cut. Only the quantity cell is
    // written here; the total cell changes with the next rowTotal.
    if (const auto cut = checkStock(true, line, message))
        m_grid.setTextmatrix(row, QuantityCol, cut->toString());
}

void StockGridLines::rowTotal(qint16 row)
{
    // Rows without a code get no total, so unused rows stay blank.
    if (m_grid.textmatrix(row, CodeCol).trimmed().isEmpty())
        return;
    RowTotal(m_grid, row, m_decimals);
}

void StockGridLines::changeCosts(const std::function<ExactDecimal(ExactDecimal)>& change)
{
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        const ExactDecimal cost = amounts::priceOf(m_grid.textmatrix(row, CostCol));
        // Rows whose cost reads as zero are passed over, so a change that adds a fixed amount does
        // not put a cost into unused rows.
        if (cost.isZero())
            continue;
        m_grid.setTextmatrix(row, CostCol, change(cost).toString());
        rowTotal(row);
    }
}

std::vector<PurchaseLine> StockGridLines::purchaseLines() const
{
    std::vector<PurchaseLine> lines;
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        if (m_grid.textmatrix(row, CodeCol).trimmed().isEmpty())
            continue;
        // The amount comes from the total cell and is not worked out again, so rowTotal must have
        // run after the last change to the row.
        lines.push_back({clsLibraryString::Convert(m_grid.textmatrix(row, TotalCol)),
                         clsLibraryString::Convert(m_grid.textmatrix(row, DiscountCol)),
                         m_grid.textmatrix(row, TaxFlagCol) == QStringLiteral("1")});
    }
    return lines;
}

void StockGridLines::save(clsTransaccion& document, const std::shared_ptr<clsBodega>& warehouse, qint16 nature)
{
    auto lines = document.TransaccionArticulos();
    // A document without a line list gets one before the rows are read, even if no row turns out
    // to be filled.
    if (!lines) {
        lines = std::make_shared<clsDetArticulos>();
        document.setTransaccionArticulos(lines);
    }
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        const QString code = m_grid.textmatrix(row, CodeCol);
        // This is a reference into m_rows, so assigning to it updates the row's record. Positions
        // count from 1, and 0 means the row has no line in the document yet.
        int& ref = m_rows.position(row);
        if (code.trimmed().isEmpty()) {
            // Later rows go on using the positions they recorded, so Remove must not shift the
            // other lines. Setting the record to 0 keeps a second save from removing the line
            // again.
            if (ref > 0)
                lines->Remove(ref);
            ref = 0;
            continue;
        }
        const bool stored = ref > 0;
        // A known line is changed in place, while a new one is filled completely before it joins
        // the list.
        const auto line = stored ? lines->Item(ref) : std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(m_documents->Articulos().Item(code));
        line->setBodega(warehouse);
        line->setCantidad(clsLibraryString::Convert(m_grid.textmatrix(row, QuantityCol)));
        // The one cost cell feeds both the cost price and the sale price of the line.
        const double cost = amounts::priceOf(m_grid.textmatrix(row, CostCol)).toDouble();
        line->setPrecioCosto(cost);
        line->setPrecioVenta(cost);
        line->setDescuento(clsLibraryString::Convert(m_grid.textmatrix(row, DiscountCol)));
        line->setReferencia(m_grid.textmatrix(row, ReferenceCol));
        line->setNaturaleza(nature);
        m_rows.giveLists(row, *line);
        // A retry after a refused save keeps the lines already added.
        if (!stored) {
            lines->add(line);
            // The added line is the last one, so its position equals the new count: with 3 lines
            // before, the row records 4.
            ref = lines->Count();
        }
    }
}

}  // namespace nv
