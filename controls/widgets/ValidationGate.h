#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace nv {

// A field that may refuse to be left: its check runs before the focus moves.
class DepartureCheck {
public:
    virtual ~DepartureCheck() = default;
    // True when the focus may leave the field; false keeps it there.
    virtual bool allowDeparture() = 0;
    // True for a field that moves the focus within itself on Tab and Enter
    // (the grid): the gate leaves its Tab keys alone, and an editor its Enter.
    virtual bool handlesTab() const { return false; }
};

// The window (or MDI child) a widget belongs to. A field is checked only when
// the focus would move to another control of the same window; activating
// another window is no departure.
QWidget* formOf(QWidget* widget);

// Qt moves the focus first and tells the field afterwards, so a field that
// refuses to be left would still let the click on "Guardar", or the window's
// shortcut, do its work. The gate watches the application's input before it
// is delivered: a mouse press that would move the focus to another control
// (or press a button) of the field's window, Tab and Shift+Tab, and a
// shortcut of an action or QShortcut of that window first ask the field that
// has the focus; a refusal swallows the input and the focus stays put.
// Menu shortcuts of other windows (the main window's) are not held.
class ValidationGate : public QObject {
    Q_OBJECT
public:
    // Installs the one gate of the application; later calls do nothing.
    static void install();
    // Whether the field that has the focus lets it go to `target` (a control
    // pressed by its Alt letter); true when no field of that window holds it.
    static bool mayLeaveFor(QWidget* target);
    // Runs the check of a field being left; true when it may be left. The
    // place its rule sends the person on to (`continueAt`) takes the focus
    // once the check has let the field go, and `redirected` tells so: the
    // key that left the field (Tab, Enter) then moves it no further.
    static bool leave(DepartureCheck& field, bool* redirected = nullptr);
    // Where the person goes on, as a field's rule decides it while the field
    // is left (an emptied account box sends the focus back up the header).
    // Outside a departure the focus goes there at once.
    static void continueAt(QWidget& control);
    // A button that closes its window ("Cerrar"): pressing it, by a click, its
    // letter or its key, never runs the check of the field left, as Esc does
    // not (the window's own close asks about unsaved work). It takes no focus
    // from a click, so a close the person cancels leaves the focus in the field.
    static void letClose(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ValidationGate(QObject* parent);
};

}  // namespace nv
