/*
 * Moves sales lines between a document and the grid in both directions. show() sizes and fills the
 * rows, notes which of them stand for stored lines and stamps the state of the year file; save()
 * walks the same rows and updates, adds or removes lines accordingly. Articles are kept by code,
 * so line entry, totals and the save share them, and the stamp tells whether their average costs
 * still hold. setDocuments() must come before show(), save(), held() and serialRow(), which read
 * through m_documents.
 */
#include "app/documents/sales/SalesGridLines.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/ReadOnce.h"
#include "controls/grid/Grid.h"
#include "controls/grid/GridColumnDesign.h"
#include "datalayer/documents/SettlementListings.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsArticulos.h"

#include <QFont>
#include <algorithm>
#include <vector>

namespace nv {

using namespace linecolumns;

SalesGridLines::SalesGridLines(Grid& grid) : m_grid(grid)
{
    m_grid.setBgColumnCount(9);
    m_grid.setBgLineInit(1);
    m_grid.setFont(QFont(QStringLiteral("Arial"), 8));
    const GridColumnDesign columns[] = {
        {u"", 0, 0, u"", 0},
        {u"Codigo", 1400, ArticleCodeWidth, u"", 0},
        {u"Referencia", 1000, 500, u"", 0},
        {u"            Nombre Articulo", 2300, 50, u"", 0},
        {u"Cantidad      ", 1000, 16, u"###,##0.00", 1},
        {u"%Dscto   ", 750, 0, u"##0.00", 1},
        // Prices show grouped with two decimals at least, and keep every digit typed; the
        // grouping needs room that the name gives.
        {u"Precio          ", 1600, 16, u"###,###,##0.00#############", 1},
        {u"Total          ", 1200, 16, u"###,###,##0.00", 1},
        {u"", 0, 1, u"", 0},
    };
    setColumnDesign(m_grid, columns);
    // Column 0 and the tax mark are kept from the user, yet Taxed is still written and read as
    // cell text: figures() takes the line's tax from it.
    m_grid.setColVisible(0, false);
    m_grid.setColEnabled(0, false);
    m_grid.setColVisible(Taxed, false);
    m_grid.setColEnabled(Taxed, false);
    // Lines start at grid row 1, so a row count is one more than the lines it can hold: 26 default
    // rows make 27.
    m_grid.setBgRowCount(DefaultRows + 1);
    m_rows.reset(DefaultRows + 1);
}

void SalesGridLines::show(const clsTransaccion& document, qint16 gridRows, bool stored, int decimals)
{
    const auto& lines = document.TransaccionArticulos();
    const int count = lines ? lines->Count() : 0;
    // The larger number wins: 40 lines with gridRows 26 give 41 grid rows, and 3 lines still give
    // 27.
    m_grid.setBgRowCount(qint16(std::max<int>(gridRows, count) + 1));
    m_rows.reset(m_grid.bgRowCount());
    ClearGrid(m_grid);
    m_articles.clear();
    // Stamped before held() or save() reads an article for this document. Taken later, a write in
    // between would go unnoticed and costsCurrent() would vouch for old costs.
    m_articlesRead = yearStamp(m_documents->yearContext());
    const bool customerExempt = document.Cuenta() && document.Cuenta()->Exento();
    for (int r = 1; r <= count; ++r) {
        const DetArticuloPtr line = lines->Item(r);
        const qint16 row = qint16(r);
        const auto& article = line->CodigoArticulo();
        m_grid.setTextmatrix(row, Code, article ? article->CodigoArticulo() : QString());
        m_grid.setTextmatrix(row, Reference, line->Referencia());
        m_grid.setTextmatrix(row, Name, article ? article->Nombre() : QString());
        m_grid.setTextmatrix(row, Quantity, line->Cantidad().toString());
        m_grid.setTextmatrix(row, Discount, line->Descuento().toString());
        const ExactDecimal price = ExactDecimal::fromDouble(line->PrecioVenta());
        m_grid.setTextmatrix(row, Price, price.toString());
        m_grid.setTextmatrix(row, Total, amounts::rowTotal(line->Cantidad(), price, decimals).toString());
        // One exemption is enough to free the line, the article's or the customer's. A line
        // without an article counts as taxed unless the customer is exempt.
        const bool taxed = !(article && article->Exento()) && !customerExempt;
        m_grid.setTextmatrix(row, Taxed, taxed ? QStringLiteral("1") : QStringLiteral("0"));
        // Position 0 marks a row that has no stored line, which save() adds; otherwise r is the
        // position at which save() finds the line again.
        m_rows.show(row, stored ? r : 0, *line);
    }
}

// The code alone decides: a row with a quantity or price but a blank code is left out of the save.
bool SalesGridLines::filled(qint16 row) const
{
    return !QStringView(m_grid.textmatrix(row, Code)).trimmed().isEmpty();
}

const SalesLine& SalesGridLines::figures(qint16 row)
{
    return m_reads.line(row, {m_grid.textmatrix(row, Quantity), m_grid.textmatrix(row, Discount),
                              m_grid.textmatrix(row, Price), m_grid.textmatrix(row, Taxed)});
}

// Works in two passes: the first collects the filled rows and their articles, so that missing
// articles and costs can be read in bulk; the second writes, adds or removes one line per row.
void SalesGridLines::save(clsTransaccion& doc, bool fresh, bool costsCurrent)
{
    auto lines = doc.TransaccionArticulos();
    if (fresh || !lines) {
        // A new document is written whole again on every attempt: a refused
        // save leaves no line behind to be stored twice.
        lines = std::make_shared<clsDetArticulos>();
        doc.setTransaccionArticulos(lines);
    }
    // The filled rows, each read from the grid once.
    struct FilledRow {
        qint16 row;
        QString code;
        ArticuloPtr article;
    };
    std::vector<FilledRow> filledRows;
    // Typed rows hold their articles already; rows shown from a stored document are read in one go.
    QStringList unheld;
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        QString code = m_grid.textmatrix(row, Code);
        if (QStringView(code).trimmed().isEmpty())
            continue;
        // Must look at the code before it is moved into filledRows below.
        if (!m_articles.contains(code))
            unheld << code;
        filledRows.push_back({row, std::move(code), nullptr});
    }
    if (!unheld.isEmpty())
        m_articles.insert(m_documents->Articulos().Items(unheld));
    // Only the average cost must be the one present at the save.
    QList<ArticuloPtr> heldArticles;
    for (FilledRow& at : filledRows) {
        // A code typed in other letter case than stored is found by the one-article read.
        at.article = held(at.code);
        if (at.article)
            heldArticles << at.article;
    }
    const std::vector<std::optional<double>> costs =
        costsCurrent ? std::vector<std::optional<double>>() : heldArticleCosts(*m_documents, heldArticles);
    // The costs follow the order of heldArticles, which skips rows whose article was not found, so
    // this iterator moves only past rows that have one. With rows A, unknown, B there are two
    // costs: A takes the first, the unknown row none, B the second.
    auto cost = costs.begin();
    auto next = filledRows.begin();
    for (qint16 row = 1; row < m_grid.bgRowCount(); ++row) {
        const int stored = m_rows.position(row);
        if (next == filledRows.end() || next->row != row) {
            // A stored line whose row lost its code leaves the document; a row that was never
            // stored has nothing to remove.
            if (stored > 0)
                lines->Remove(stored);
            continue;
        }
        ArticuloPtr article = std::move(next->article);
        if (article && !costsCurrent) {
            if (*cost) {
                article->setCostoPromedio(**cost);
            } else {
                // Gone since it was typed: the line names no article, as a fresh read would find.
                m_articles.remove(next->code);
                article = nullptr;
            }
            ++cost;
        }
        // Moves on only now, because the removal above still needs next->code.
        ++next;
        const DetArticuloPtr line =
            stored > 0 ? lines->Item(stored) : std::make_shared<clsDetArticulo>(article, doc.Bodega());
        // The figures the totals were worked from.
        const SalesLine& rowFigures = figures(row);
        line->setBodega(doc.Bodega());
        line->setCantidad(rowFigures.quantity);
        line->setCodigoArticulo(article);
        line->setCONTROL(doc.CONTROL());
        line->setDescuento(rowFigures.discountPercent);
        // The line keeps the average cost as it stands at the save, or 0 when it names no article.
        line->setPrecioCosto(article ? article->CostoPromedio() : 0.0);
        line->setPrecioVenta(rowFigures.price.toDouble());
        line->setReferencia(m_grid.textmatrix(row, Reference));
        line->setNaturaleza(doc.Codigo() ? doc.Codigo()->Naturaleza() : 0);
        m_rows.giveLists(row, *line);
        if (stored == 0)
            lines->add(line);
    }
}

bool SalesGridLines::costsCurrent() const
{
    // Before the first show() there is no stamp, so the answer is false and save() is led to read
    // the costs again.
    return m_articlesRead && yearStamp(m_documents->yearContext()) == m_articlesRead;
}

ArticuloPtr SalesGridLines::held(const QString& code) const
{
    // Line entry, totals and the save name the same articles again and again.
    return readOnce(m_articles, code, [this](const QString& key) { return m_documents->Articulos().Item(key); });
}

LineSerialControl::Row SalesGridLines::serialRow(qint16 row, const ArticuloPtr& article,
                                                 const TransaccionPtr& document) const
{
    return m_rows.serialRow(row, article, document, &m_documents->Articulos().Series());
}

}  // namespace nv
