/*
 * Keeps Enter away from QDialog's default button handling and drops close requests while the
 * derived dialog has its running flag set.
 */
#include "app/tools/RunDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace nv {

QLabel* RunDialog::label(const QString& name, const QString& text)
{
    auto* caption = new QLabel(text, this);
    caption->setObjectName(name);
    return caption;
}

void RunDialog::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier, so that bit is masked out before the comparison;
    // Enter with Shift or Ctrl still goes to QDialog.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()); button && isAncestorOf(button))
            button->click();
        else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RunDialog::closeEvent(QCloseEvent* event)
{
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

}  // namespace nv
