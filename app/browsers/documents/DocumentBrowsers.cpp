#include "app/browsers/documents/DocumentBrowsers.h"

#include "app/browsers/documents/PriceHistory.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/Targets.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"

#include <QPointer>

namespace nv {

namespace {

QPointer<frmListTransaccion>& browser()
{
    static QPointer<frmListTransaccion> window;
    return window;
}

// Binds the browser to the current year's documents before a view opens.
frmListTransaccion& boundBrowser()
{
    const auto& anno = basMainSystem().gAnno;
    if (!anno)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    if (!browser())
        browser() = new frmListTransaccion;
    browser()->MainCatalog(&clsTransacciones::of(*anno));
    browser()->ContabCatalog(&clsPartidas::of(*anno));
    return *browser();
}

}  // namespace

frmListTransaccion* documentBrowser()
{
    return browser();
}

void registerDocumentBrowsers()
{
    TargetRegistry& targets = targetRegistry();
    targets.add(target::ListVentas, [](const TargetCall&) { boundBrowser().ListVentas(); });
    targets.add(target::ListEfectivos, [](const TargetCall&) { boundBrowser().ListEfectivos(); });
    targets.add(target::ListTransacciones, [](const TargetCall&) { boundBrowser().ListTransacciones(); });
    targets.add(target::PreciosPorCuenta, [](const TargetCall& call) {
        const auto& anno = basMainSystem().gAnno;
        if (!anno)
            throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
        frmDlgShowClienteArticuloVentas prices(clsTransacciones::of(*anno), call.mainWindow);
        prices.exec();
    });
}

}  // namespace nv
