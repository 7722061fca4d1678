#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace nv {

// The base of the library's windows: which button Enter and Esc press is set
// explicitly (Qt would make every button an automatic default and let Esc
// reject the dialog). The close box rejects the dialog.
class LibraryDialog : public QDialog {
    Q_OBJECT

protected:
    explicit LibraryDialog(QWidget* parent);

    // A button with the text and the object name, never an automatic default.
    QPushButton* makeButton(const QString& objectName, const QString& text);
    // Enter presses `enterButton`, Esc presses `escapeButton`; none: the key does nothing.
    void setKeyButtons(QPushButton* enterButton, QPushButton* escapeButton);

    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> m_escapeButton;
};

}  // namespace nv
