/*
 * Lets a key pressed in a modal window reach the main window's menu bar. The application-wide
 * event filter catches the key press, finds the matching action and offers the key to the control
 * that received it. If the control does not claim it, the action is kept in m_passed and the leave
 * function is called. runPassedKey must follow once the modal show has returned, as it is what
 * queues the kept action. Until then the filter ignores further keys.
 */
#include "controls/widgets/MenuKeyPassage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace nv {

namespace {

// Pressing Ctrl+C sends a key press for Ctrl alone first, which must not be looked up as a
// shortcut.
bool isModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

bool usable(const QAction& action)
{
    return action.isEnabled() && action.isVisible() && !action.isSeparator();
}

bool isKeyOf(const QAction& action, const QKeySequence& sequence)
{
    return !action.shortcut().isEmpty() && action.shortcut().matches(sequence) == QKeySequence::ExactMatch;
}

// The command of `menu` (or of its submenus) whose shortcut is `sequence`.
QAction* commandIn(const QMenu& menu, const QKeySequence& sequence)
{
    for (QAction* action : menu.actions()) {
        // A disabled or hidden submenu is skipped whole, so the commands below it cannot be
        // reached by their shortcuts either.
        if (!usable(*action))
            continue;
        if (const QMenu* submenu = action->menu()) {
            if (QAction* found = commandIn(*submenu, sequence))
                return found;
        } else if (isKeyOf(*action, sequence)) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

MenuKeyPassage::MenuKeyPassage(QWidget& window, QMenuBar& menuBar, std::function<void()> leave)
    : m_window(&window), m_menuBar(&menuBar), m_leave(std::move(leave))
{
    qApp->installEventFilter(this);
}

MenuKeyPassage::~MenuKeyPassage()
{
    qApp->removeEventFilter(this);
}

void MenuKeyPassage::runPassedKey()
{
    if (!m_passed || !m_menuBar)
        return;
    // Moved out of the member before queuing, so a second call does nothing and the filter takes
    // keys again.
    QPointer<QAction> action = m_passed;
    m_passed = nullptr;
    QPointer<QMenuBar> menuBar = m_menuBar;
    // Queued so that the command starts from the event loop, after the caller's code has finished.
    // The lambda holds guarded pointers and not `this`, so this object may be gone by then. The
    // action is tested again because it may have been deleted or disabled meanwhile.
    QMetaObject::invokeMethod(
        menuBar,
        [action, menuBar] {
            if (!action || !menuBar || !usable(*action))
                return;
            if (action->menu()) {
                menuBar->window()->activateWindow();
                menuBar->setActiveAction(action);
            } else {
                action->trigger();
            }
        },
        Qt::QueuedConnection);
}

bool MenuKeyPassage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_probing || !m_window || !m_menuBar || m_passed)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the window's own keys, while it is the modal window on top.
    if (!widget || widget->window() != m_window || QApplication::activeModalWidget() != m_window)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    QAction* action = actionFor(key);
    if (!action || focusedControlTakes(*watched, key))
        return false;
    // Set before leaving, so that a key arriving while m_leave() runs is not taken as a second
    // one. Returning true then keeps the key from the control.
    m_passed = action;
    m_leave();
    return true;
}

QAction* MenuKeyPassage::actionFor(const QKeyEvent& key) const
{
    if (isModifierOnly(key.key()))
        return nullptr;
    const QKeySequence sequence(key.keyCombination());
    for (QAction* menuAction : m_menuBar->actions()) {
        if (!usable(*menuAction) || !menuAction->menu())
            continue;
        // Menus are tried from left to right, each one's Alt letter before the commands inside it,
        // and the first match wins. A title "&Ver" answers to Alt+V.
        if (QKeySequence::mnemonic(menuAction->text()) == sequence)
            return menuAction;
        if (QAction* command = commandIn(*menuAction->menu(), sequence))
            return command;
    }
    // The main window's own keys (F12's year list).
    for (QAction* command : m_menuBar->window()->actions())
        if (usable(*command) && isKeyOf(*command, sequence))
            return command;
    return nullptr;
}

// A control that claims the key for itself (an edit box its Ctrl+C) keeps it.
bool MenuKeyPassage::focusedControlTakes(QObject& receiver, const QKeyEvent& key)
{
    // Qt asks a control by a ShortcutOverride event whether it wants a key before shortcuts get
    // it. The probe is sent as not accepted, so isAccepted() is true afterwards only if something
    // claimed the key. While it is out, m_probing makes the filter let events through.
    QKeyEvent probe(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    ushort(key.count()));
    probe.ignore();
    m_probing = true;
    QCoreApplication::sendEvent(&receiver, &probe);
    m_probing = false;
    return probe.isAccepted();
}

}  // namespace nv
