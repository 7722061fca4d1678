#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QLineEdit;
class QPushButton;

namespace nv {

// The base of the user and rights windows: which button Enter and Esc press
// is set explicitly (Qt would make every button an automatic default and let
// Esc reject the dialog). Without a default button, Enter in an entry box
// moves to the next control. The close box rejects the dialog.
class LibraryDialog : public QDialog {
    Q_OBJECT

public:
    // Where a handler's failure goes: the security library's own message (its
    // windows), or the error-reporting service (the program's windows).
    enum class Failures { Library, Program };
    void setFailures(Failures failures) { m_failures = failures; }
    Failures failures() const { return m_failures; }

protected:
    explicit LibraryDialog(QWidget* parent);

    // A button with the text and the object name, never an automatic default.
    QPushButton* makeButton(const QString& objectName, const QString& text);
    // A password box: "*" for each character, at most 15 characters.
    QLineEdit* makePasswordBox(const QString& objectName);
    // Enter presses `enterButton`, Esc presses `escapeButton`; none: the key does nothing.
    void setKeyButtons(QPushButton* enterButton, QPushButton* escapeButton);
    // Runs one event handler; a failure is told as the caller's variant says and ends the handler.
    void handle(const QString& caption, const std::function<void()>& handler) const;

    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> m_enterButton;
    QPointer<QPushButton> m_escapeButton;
    Failures m_failures = Failures::Library;
};

}  // namespace nv
