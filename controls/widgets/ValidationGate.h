#pragma once

#include <QObject>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ValidationGate(QObject* parent);
};

}  // namespace nv
