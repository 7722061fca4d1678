/*
 * Keeps at most one settlement window and registers the command that creates it on the working
 * year or shows the one already there.
 */
#include "app/documents/settlement/SettlementWindows.h"

#include "app/documents/settlement/frmOpenLiquidacion.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"

#include <QMdiArea>
#include <QPointer>

namespace nv {

namespace {

QPointer<frmOpenLiquidacion>& loaded()
{
    // The pointer empties itself when the window is destroyed, which is how the command knows that
    // it has to build a new one.
    static QPointer<frmOpenLiquidacion> window;
    return window;
}

}  // namespace

frmOpenLiquidacion* settlementWindow()
{
    return loaded();
}

void registerSettlementWindows()
{
    targetRegistry().add(target::LiquidacionVendedor, [](const TargetCall& call) {
        if (!loaded()) {
            auto* window = new frmOpenLiquidacion(basMainSystem().gAnno);
            // The caller's main window comes first and the shell's own is the fallback; with
            // neither, the window stays unattached.
            if (QWidget* main = call.mainWindow ? static_cast<QWidget*>(call.mainWindow) : basMainSystem().gMainWindow.data())
                window->attachTo(main->findChild<QMdiArea*>());
            // Leaving the window unloads it: the next command loads it on the year current then.
            QObject::connect(window, &EditorFrame::hidden, window, [window] { window->disposeLater(); });
            loaded() = window;
        }
        loaded()->showCentred();
    });
}

}  // namespace nv
