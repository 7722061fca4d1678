/*
 * Ties the command targets to the windows that answer them and keeps pointers to the two
 * long-lived list windows. The handlers that need the year look it up when the command runs, not
 * at registration, so they work on the year open at that moment. The document browser is reused
 * from one command to the next, while the price and article dialogs live on the stack for one
 * exec().
 */
#include "app/browsers/documents/DocumentBrowsers.h"

#include "app/browsers/documents/ArticleLookup.h"
#include "app/browsers/documents/PriceHistory.h"
#include "app/browsers/documents/frmListFacturacion.h"
#include "app/browsers/documents/frmListRetaceos.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/Targets.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/stock/clsArticulos.h"

#include <QPointer>

namespace nv {

namespace {

// The QPointer starts null and turns null again if the window is destroyed, so callers must test
// it before use.
QPointer<frmListTransaccion>& browser()
{
    static QPointer<frmListTransaccion> window;
    return window;
}

// Throws when no year is open, so callers get a valid reference or none. It is borrowed from gAnno
// and must not be kept beyond the command.
const clsAnno& currentYear()
{
    const auto& anno = basMainSystem().gAnno;
    if (!anno)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    return *anno;
}

clsTransacciones& currentDocuments()
{
    return clsTransacciones::of(currentYear());
}

// Binds the browser to the current year's documents before a view opens.
frmListTransaccion& boundBrowser()
{
    if (!browser())
        browser() = new frmListTransaccion;
    // Both catalogs are set on every call, because the year may have changed since the browser was
    // made.
    browser()->MainCatalog(&currentDocuments());
    browser()->ContabCatalog(&clsPartidas::of(currentYear()));
    return *browser();
}

QPointer<frmListFacturacion>& invoices()
{
    static QPointer<frmListFacturacion> window;
    return window;
}

}  // namespace

frmListTransaccion* documentBrowser()
{
    return browser();
}

frmListFacturacion* invoiceList()
{
    return invoices();
}

void registerDocumentBrowsers()
{
    TargetRegistry& targets = targetRegistry();
    targets.add(target::ListVentas, [](const TargetCall&) { boundBrowser().ListVentas(); });
    targets.add(target::ListFacturacion, [](const TargetCall& call) {
        // A closed list goes with its child window; the command makes a new one.
        if (!invoices() || !invoices()->isShown())
            invoices() = new frmListFacturacion;
        // Runs for a list that is already open as well, so that it gets the current year's
        // documents before it is shown.
        invoices()->Catalog(&currentDocuments());
        invoices()->Tavex(basMainSystem().gNorvanta.get());
        invoices()->ShowMe(call.mainWindow);
    });
    targets.add(target::ListRetaceos, [](const TargetCall& call) { frmListRetaceos::open(call.mainWindow); });
    targets.add(target::ListEfectivos, [](const TargetCall&) { boundBrowser().ListEfectivos(); });
    targets.add(target::ListTransacciones, [](const TargetCall&) { boundBrowser().ListTransacciones(); });
    targets.add(target::PreciosPorCuenta, [](const TargetCall& call) {
        // The chosen price is not read here; this command just shows the history.
        frmDlgShowClienteArticuloVentas prices(currentDocuments(), call.mainWindow);
        prices.exec();
    });
    targets.add(target::ConsultaArticulo, [](const TargetCall& call) {
        frmDlgConsultaArticulo lookup(currentDocuments().Articulos(), call.mainWindow);
        lookup.exec();
    });
}

}  // namespace nv
