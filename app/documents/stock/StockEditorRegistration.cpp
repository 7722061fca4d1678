#include "app/documents/stock/StockEditorRegistration.h"

#include "app/documents/stock/frmTransaccion.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"

#include <QCoreApplication>
#include <QPointer>

namespace nv {

void registerStockEditor()
{
    DocumentEditors::add(DocumentView::Inventory, []() -> DocumentEditor* {
        // One editor while the main window lives; it goes with the main window's area.
        static QPointer<frmTransaccion> editor;
        if (!editor) {
            editor = new frmTransaccion;
            if (const frmMainSystem* main = basMainSystem().gMainWindow)
                editor->attachTo(main->mdiArea());
        }
        return editor.data();
    });
}

}  // namespace nv
