/*
 * Gives dialogs explicit buttons for Enter, through the default button, and for Esc, through the
 * key handler.
 */
#include "security/LibraryDialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace nv {

LibraryDialog::LibraryDialog(QWidget* parent) : QDialog(parent) {}

QPushButton* LibraryDialog::makeButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

void LibraryDialog::setKeyButtons(QPushButton* enterButton, QPushButton* escapeButton)
{
    // Reaches the buttons that exist by now, so it must be called after they are made; a null
    // `enterButton` leaves none as default.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(button == enterButton);
    m_escapeButton = escapeButton;
}

void LibraryDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_escapeButton)
            m_escapeButton->click();
        // Accepted even without a button, so the key never reaches QDialog, which would reject the
        // dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace nv
