#include "app/catalogs/CatalogEditor.h"

#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"

#include <QAction>
#include <QKeyEvent>
#include <QRadioButton>

namespace nv {

CatalogEditor::CatalogEditor(QWidget* parent) : EditorFrame(parent) {}

void CatalogEditor::showEditor()
{
    frmMainSystem* main = basMainSystem().gMainWindow;
    if (main)
        attachTo(main->mdiArea());
    showCentred();
    if (main)
        for (const QString& item : {QStringLiteral("mnuEditBorrar"), QStringLiteral("mnuEditCopiar")})
            if (QAction* action = main->menuItem(item))
                action->setEnabled(false);
}

bool CatalogEditor::ownsEnterAndEsc(QWidget* focus) const
{
    return !qobject_cast<QRadioButton*>(focus);
}

void CatalogEditor::keyPressEvent(QKeyEvent* event)
{
    // Esc closes from an option button too.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isShown()) {
        closeEditor();
        return;
    }
    EditorFrame::keyPressEvent(event);
}

}  // namespace nv
