#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace nv {

// The wait window shown while a long process runs: caption "Procesando...", a
// running progress indicator, one message line and the wait pointer; always on
// top, its close box does nothing, it never takes the keyboard. One shared
// window; each operation loads it when it is not loaded.
class frmShowWaitClip : public QWidget {
    Q_OBJECT
public:
    // Shows the window without blocking the caller and lets it paint once.
    // The clip names of the callers ("Saving", "Waiting", "Working") all show
    // the same running indicator: no animation clips ship with the program.
    static void showClip(const QString& clipName);
    // Shows `text` as the message line at once.
    static void message(const QString& text);
    // Restores the pointer and unloads the window.
    static void stopClip();
    // The loaded window, or none.
    static frmShowWaitClip* loaded();

    ~frmShowWaitClip() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmShowWaitClip();
    static frmShowWaitClip* load();
    void centreOnOwner();
    void waitUntilExposed();

    QProgressBar* m_animation;
    QLabel* m_label;
    bool m_waitCursor = false;
    // The window active when it was shown.
    QPointer<QWidget> m_cameFrom;
};

}  // namespace nv
