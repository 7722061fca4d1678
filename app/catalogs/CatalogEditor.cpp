#include "app/catalogs/CatalogEditor.h"

#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/ValidationGate.h"
#include "platform/prompts/Prompter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

namespace nv {

namespace {

const QString UnsavedQuestion = QStringLiteral("Hay cambios sin guardar. ¿Desea guardarlos?");

// The named control a focused widget belongs to (an editable list's edit box belongs to the list).
QWidget* namedControl(QWidget* widget)
{
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget;
}

bool movesOnAtEnter(QWidget* control)
{
    return qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)
           || qobject_cast<QLineEdit*>(control);
}

}  // namespace

CatalogEditor::CatalogEditor(QWidget* parent) : QWidget(parent)
{
    ValidationGate::install();
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, &CatalogEditor::saveFromKey);
}

QMdiSubWindow* CatalogEditor::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void CatalogEditor::showEditor()
{
    frmMainSystem* main = basMainSystem().gMainWindow;
    if (main && !subWindow())
        main->addChildWindow(this);
    if (QMdiSubWindow* child = subWindow()) {
        child->show();
        child->mdiArea()->setActiveSubWindow(child);
        // Editors offer neither delete nor copy.
        for (const char* item : {"mnuEditBorrar", "mnuEditCopiar"})
            if (QAction* action = main ? main->menuItem(QString::fromLatin1(item)) : nullptr)
                action->setEnabled(false);
    }
    show();
    raise();
    activateWindow();
}

void CatalogEditor::hideEditor()
{
    if (QMdiSubWindow* child = subWindow())
        child->hide();
    hide();
}

bool CatalogEditor::isShown() const
{
    const QMdiSubWindow* child = subWindow();
    return isVisible() || (child && child->isVisible() && !isHidden());
}

bool CatalogEditor::settleUnsavedWork()
{
    if (!m_dirty || !isShown())
        return true;
    switch (prompter()->message(UnsavedQuestion, windowTitle(), Prompter::Icon::Question,
                                Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes: return save();
    case Prompter::Answer::No: m_dirty = false; return true;
    default: return false;
    }
}

void CatalogEditor::closeEditor()
{
    if (settleUnsavedWork())
        hideEditor();
}

void CatalogEditor::saveFromKey()
{
    runGuarded(objectName(), [this] { save(); });
}

void CatalogEditor::watchControls(QWidget* root)
{
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(this);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, [this] { m_dirty = true; });
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this] { m_dirty = true; });
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, [this] { m_dirty = true; });
}

bool CatalogEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        runGuarded(objectName(), [this] { closeEditor(); });
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget* control = namedControl(qobject_cast<QWidget*>(watched));
        const bool insideAutoText = control && control->parentWidget() && control->parentWidget()->inherits("nv::AutoText");
        if (control && movesOnAtEnter(control) && !insideAutoText) {
            if (auto* combo = qobject_cast<QComboBox*>(control))
                combo->hidePopup();
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogEditor::closeEvent(QCloseEvent* event)
{
    // The window stays loaded for the next article or account.
    event->ignore();
    runGuarded(objectName(), [this] { closeEditor(); });
}

}  // namespace nv
