/*
 * Gathers a stored day into a plain SettlementPrintSource, then lays it out and previews it. The
 * amounts and lines come from one transaction found by its settlement number, the receipts from a
 * separate filtered listing, so either part can be empty without the other. previewSettlement does
 * all its reading inside one reported step and builds pages only once that step has run.
 */
#include "app/documents/settlement/print/SettlementPrint.h"

#include "app/documents/common/DocumentPrint.h"
#include "app/documents/settlement/print/SettlementKey.h"
#include "app/shell/MainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/DocumentListings.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/errors/ReportedStep.h"
#include "printing/preview/clsVirtualPrinter.h"

namespace nv {

namespace {

// The company that owns the year, never the one opened last.
QString companyName(const YearContext& year)
{
    // A year that is not a clsAnno, or that has no collection or company above it, gives an empty
    // name.
    const auto* anno = dynamic_cast<const clsAnno*>(&year);
    const clsEmpresa* company = anno && anno->Annos() ? anno->Annos()->Empresa() : nullptr;
    return company ? company->Nombre() : QString();
}

QList<SettlementPrintReceipt> receiptsOf(const clsTransacciones& documents, const QString& salesperson,
                                         const QDate& day)
{
    // The values fill SettlementPrintReceipt by position. Its four amounts share one type, so
    // swapping two of them would still compile.
    QList<SettlementPrintReceipt> receipts;
    for (const DocumentListRow& row : documentListRows(documents, dayReceipts(salesperson, day)))
        receipts.append({row.nombreEfectivo, row.numero, row.nombreFlujo, row.bruto, row.exento, row.impuesto,
                         row.descuento, row.concepto});
    return receipts;
}

}  // namespace

ListFilter dayReceipts(const QString& salesperson, const QDate& day)
{
    // The day as a range, so the date index picks the rows: a route's
    // salesperson is on most documents of the year.
    ListFilter condition;
    // For 5 March the range is from 2026-03-05 up to but excluding 2026-03-06, so a date stored
    // with a time of day would still match. The plus sign makes Vendedor an expression instead of
    // a bare column, leaving the index choice to the date.
    condition.where(QStringLiteral("Fecha"), ListFilter::GreaterOrEqual, Value(day.toString(Qt::ISODate)))
        .where(QStringLiteral("Fecha"), ListFilter::Less, Value(day.addDays(1).toString(Qt::ISODate)))
        .where(QStringLiteral("Gui"), ListFilter::Equal, Value(qint64(clsTransacciones::CashEditor)))
        .whereExpression(QStringLiteral("+Vendedor"), ListFilter::Equal, Value(salesperson));
    return condition;
}

SettlementPrintSource storedSettlementPrint(const YearContext& year, const QString& warehouse, const QDate& day)
{
    clsTransacciones& documents = clsTransacciones::of(year);
    SettlementPrintSource source;
    source.companyName = companyName(year);
    source.date = day;
    // Set before the lookup so that a day without a settlement still names its warehouse; a stored
    // settlement's own warehouse replaces it below.
    if (const auto stock = documents.Bodegas().Item(warehouse))
        source.warehouseName = stock->Nombre();
    const QString control = documents.FindVenta(SettlementTypeCode, settlementNumber(warehouse, day));
    if (const TransaccionPtr settlement = control.isEmpty() ? nullptr : documents.Item(control)) {
        if (settlement->Bodega())
            source.warehouseName = settlement->Bodega()->Nombre();
        source.date = settlement->Fecha();
        source.gross = settlement->ValorBruto();
        source.discount = settlement->ValorDescuento();
        source.exempt = settlement->ValorExento();
        source.tax = settlement->ValorImpuesto();
        source.perception = settlement->ValorPercepcion();
        // Removed lines can still be in the collection, so they are left out here. The amounts
        // above are taken as stored, not summed from these lines.
        for (const DetArticuloPtr& line : *settlement->TransaccionArticulos())
            if (line && !line->isRemoved())
                source.lines.append({line->CodigoArticulo()->CodigoArticulo(), line->CodigoArticulo()->Nombre(),
                                     line->Cantidad(), line->Descuento(), line->PrecioVenta()});
    }
    // The warehouse code doubles as the salesperson's code. This stays outside the branch above so
    // that receipts print even when no settlement is stored.
    source.receipts = receiptsOf(documents, warehouse, day);
    return source;
}

void previewSettlement(const YearContext& year, const QString& warehouse, const QDate& day, DocumentPrinter* printer)
{
    SettlementPrintSource source;
    const StepOutcome read = runReported(QStringLiteral("frmOpenLiquidacion.PrintSettlement"),
                                         [&] { source = storedSettlementPrint(year, warehouse, day); });
    if (!read.ran())
        return;
    // The margins are set in millimetres while the page model works in twips: 25.4 mm is 1440.
    const MainSystem& system = basMainSystem();
    clsVirtualPrinter pages;
    placeSettlement(pages, layOutSettlement(source), twip::ofMillimetres(system.gReportTopMargin),
                    twip::ofMillimetres(system.gReportBottomMargin));
    if (printer)
        printer->preview(pages);
    else
        previewPages(pages);
}

}  // namespace nv
