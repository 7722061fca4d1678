#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

namespace nv {

// The focus goes back to where it was when a window that was opened over it
// goes away, in every window of the program:
// - a dialog or a message box gives it back to the control that had it (its
//   window is made active again; the window manager may have activated none,
//   or the main window), also one opened right after another closed, before
//   the window system gave the window back; a control the window's own code
//   focuses afterwards keeps it;
// - a child window of the main window's area that hides hands the area to the
//   child window that was active when it was shown (a pick list to its
//   editor, an editor to the list it was opened from), else to the last one
//   active, with the focus in the control it last had there; Qt would pass
//   it on in creation order.
class FocusReturn : public QObject {
    Q_OBJECT
public:
    // Installs the one filter of the application; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusReturn(QObject* parent);

    void modalShown(QWidget& window);
    void modalHidden(QWidget& window);
    void childShown(QMdiSubWindow& child);
    void childHidden(QMdiSubWindow& child);
    void forget(QObject* window);
    void returnPending();
    // The control of `child` that last had the focus, else its widget.
    QWidget* lastControlOf(QMdiSubWindow& child) const;

    QHash<QObject*, QPointer<QWidget>> m_returnTo;
    // Per child window, the control in it that last took the focus.
    QHash<QObject*, QPointer<QWidget>> m_lastFocus;
    // The control a closed dialog gave the focus back to, until the person
    // acts again: the window manager may activate another window meanwhile.
    QPointer<QWidget> m_pending;
};

}  // namespace nv
