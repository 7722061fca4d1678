#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace nv {

// A modal window blocks the keys of the main window's menu bar. While one of
// these lives, a key pressed in `window` that neither the window's own
// shortcuts nor its focused control take, and that is a menu-bar command's
// shortcut, a menu's Alt letter, or the key of one of the main window's own
// commands (F12's year list; not its tool bar's), leaves the window (by
// `leave`, as its close button would) and is kept; `runPassedKey`, called once
// the modal show has returned, then runs that command or opens that menu on
// the menu bar.
class MenuKeyPassage : public QObject {
    Q_OBJECT
public:
    MenuKeyPassage(QWidget& window, QMenuBar& menuBar, std::function<void()> leave);
    ~MenuKeyPassage() override;

    // Queues the passed key's command or menu on the menu bar; nothing when
    // no key was passed.
    void runPassedKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The enabled, visible command or menu the key means on the menu bar.
    QAction* actionFor(const QKeyEvent& key) const;
    bool focusedControlTakes(QObject& receiver, const QKeyEvent& key);

    QPointer<QWidget> m_window;
    QPointer<QMenuBar> m_menuBar;
    std::function<void()> m_leave;
    QPointer<QAction> m_passed;
    bool m_probing = false;
};

}  // namespace nv
