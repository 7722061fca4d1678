/*
 * Ties the menu command to one list window that is made on first use, reused while it lives and
 * made anew after it is destroyed.
 */
#include "app/documents/compound/list/CompoundWindows.h"

#include "app/documents/compound/list/frmListFacturacionCargo.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTMTransacciones.h"

#include <QPointer>

namespace nv {

namespace {

QPointer<frmListFacturacionCargo>& list()
{
    // QPointer turns null by itself when the window is deleted, so callers never see a dangling
    // pointer.
    static QPointer<frmListFacturacionCargo> window;
    return window;
}

}  // namespace

frmListFacturacionCargo* compoundList()
{
    return list();
}

void registerCompoundWindows()
{
    targetRegistry().add(target::FacturacionCargo, [](const TargetCall&) {
        const auto& anno = basMainSystem().gAnno;
        if (!anno)
            throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
        // A closed list goes with its child window; the command makes a new one.
        if (!list())
            list() = new frmListFacturacionCargo;
        // Binding comes first, since ListVentas throws without a collection.
        list()->MainCatalog(&clsTMTransacciones::of(*anno));
        list()->ListVentas();
    });
}

}  // namespace nv
