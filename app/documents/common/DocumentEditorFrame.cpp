#include "app/documents/common/DocumentEditorFrame.h"

#include "controls/widgets/UiErrors.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace nv {

namespace {

bool isPlainEscape(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool DocumentEditorFrame::enterMovesOnByName(const QString& objectName)
{
    return objectName.startsWith(QLatin1String("cmb")) || objectName.startsWith(QLatin1String("chk"));
}

bool DocumentEditorFrame::isEditorKey(const QKeyEvent*) const
{
    return false;
}

void DocumentEditorFrame::editorKey(QKeyEvent*) {}

bool DocumentEditorFrame::ownsEnterAndEsc(QWidget* focus) const
{
    // The control with a name of its own: the line edit inside a box has none.
    for (const QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (m_enterAsTab.contains(w))
            return true;
        if (!w->objectName().isEmpty())
            return enterMovesOnByName(w->objectName());
    }
    return false;
}

bool DocumentEditorFrame::isWindowKey(const QKeyEvent* event) const
{
    return isPlainEscape(event) || isEditorKey(event);
}

void DocumentEditorFrame::windowKey(QKeyEvent* event)
{
    if (!isPlainEscape(event)) {
        editorKey(event);
        return;
    }
    // An editor with nothing typed closes at once: the check of the field left is for typed work.
    if (!isDirty() || focusedFieldAllowsDeparture())
        DocumentAction(CloseMode);
}

void DocumentEditorFrame::closeEvent(QCloseEvent* event)
{
    // The close box asks as "Cerrar" does; a document is never dropped unasked.
    if (isShown())
        runGuarded(objectName(), [this] { DocumentAction(CloseMode); });
    if (isShown()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace nv
