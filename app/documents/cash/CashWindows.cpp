#include "app/documents/cash/CashWindows.h"

#include "app/documents/cash/CashDialogs.h"
#include "app/documents/cash/frmEfectivo.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>

namespace nv {

namespace {

QPointer<frmEfectivo>& editor()
{
    static QPointer<frmEfectivo> window;
    return window;
}

frmEfectivo* cashEditor()
{
    QPointer<frmEfectivo>& window = editor();
    if (!window) {
        window = new frmEfectivo;
        window->setDialogs(openingDialog(), recodeDialog());
        if (QWidget* main = basMainSystem().gMainWindow)
            window->attachTo(main->findChild<QMdiArea*>());
        // A window no child window holds goes with the application.
        if (!window->subWindow() && QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
                             &QObject::deleteLater);
    }
    return window;
}

}  // namespace

void registerCashWindows()
{
    DocumentEditors::add(DocumentView::Cash, [] { return static_cast<DocumentEditor*>(cashEditor()); });
}

}  // namespace nv
