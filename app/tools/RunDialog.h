#pragma once

#include <QDialog>

class QLabel;

namespace nv {

// A tool dialog that runs one long step from a button: Enter presses the
// focused button or moves on to the next control, and while the step runs
// the window does not close.
class RunDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    bool running() const { return m_running; }
    void setRunning(bool running) { m_running = running; }
    // A caption with its object name.
    QLabel* label(const QString& name, const QString& text);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_running = false;
};

}  // namespace nv
