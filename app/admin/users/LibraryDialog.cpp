#include "app/admin/users/LibraryDialog.h"

#include "platform/errors/ReportedStep.h"
#include "security/basSecurity.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

namespace {

// The controls in which Enter moves on: entry boxes, drop-down lists and check boxes.
bool entersMoveOn(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QCheckBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

}  // namespace

LibraryDialog::LibraryDialog(QWidget* parent) : QDialog(parent) {}

QPushButton* LibraryDialog::makeButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* LibraryDialog::makePasswordBox(const QString& objectName)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(15);
    // Qt's own mask character is a bullet.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return box;
}

void LibraryDialog::setKeyButtons(QPushButton* enterButton, QPushButton* escapeButton)
{
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(button == enterButton);
    m_enterButton = enterButton;
    m_escapeButton = escapeButton;
}

void LibraryDialog::handle(const QString& caption, const std::function<void()>& handler) const
{
    if (m_failures == Failures::Program)
        runReported(caption, handler);
    else
        runHandler(caption, handler);
}

void LibraryDialog::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && held == Qt::NoModifier) {
        if (m_escapeButton)
            m_escapeButton->click();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && held == Qt::NoModifier && !m_enterButton && entersMoveOn(focusWidget())) {
        focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace nv
