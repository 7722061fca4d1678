/*
 * Gives the period dialogs a shared keyboard behaviour, window frame and control builders. A
 * derived constructor creates its controls; the tab order is then set once, at the first show. An
 * Enter press that reaches the dialog is tried as a move to the next control, then as a click on
 * the focused button, and otherwise goes to the base class.
 */
#include "app/admin/periods/PeriodDialog.h"

#include "controls/widgets/DateBox.h"
#include "controls/widgets/ReadingOrder.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

PeriodDialog::PeriodDialog(QWidget* parent)
    : LibraryDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFailures(Failures::Program);
}

QDateEdit* PeriodDialog::makePicker(const QString& name, const QDate& date)
{
    auto* picker = new DateBox(this);
    picker->setObjectName(name);
    picker->setDate(date);
    return picker;
}

QVBoxLayout* PeriodDialog::buttonColumn(const QList<QPushButton*>& buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    column->addStretch();
    return column;
}

bool PeriodDialog::entersMoveOn(const QWidget* focused) const
{
    const QString name = focused->objectName();
    // The match is a case-sensitive prefix: "Combo1" moves on, "Command1" differs at the fourth
    // letter and does not.
    for (const char16_t* prefix : {u"Combo", u"Text", u"txt", u"cmb", u"Check"})
        if (name.startsWith(QString::fromUtf16(prefix)))
            return true;
    return false;
}

void PeriodDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    // Returning here keeps Enter from the base class, where a default button could answer it.
    // Shift+Enter skips the move.
    if (enter && focused && !(event->modifiers() & Qt::ShiftModifier) && entersMoveOn(focused)) {
        focusNextChild();
        event->accept();
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focused); enter && button && button->isEnabled()) {
        button->click();
        event->accept();
        return;
    }
    LibraryDialog::keyPressEvent(event);
}

void PeriodDialog::showEvent(QShowEvent* event)
{
    // Once the derived dialog has laid out its controls.
    if (!m_tabOrderSet) {
        m_tabOrderSet = true;
        setReadingTabOrder(*this);
    }
    LibraryDialog::showEvent(event);
}

}  // namespace nv
