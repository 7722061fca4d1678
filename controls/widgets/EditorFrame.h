#pragma once

#include "controls/widgets/DateBox.h"
#include "controls/widgets/ValidationGate.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QMdiArea;
class QMdiSubWindow;
class QTabWidget;

namespace nv {

// The check of a field that may refuse to be left: it runs once per
// departure (not again for the focus change its own message causes), and a
// check that fails keeps the focus, its failure going to the error service.
class FieldCheck {
public:
    // True when the focus may leave the field.
    using Check = std::function<bool()>;

    void set(Check check) { m_check = std::move(check); }
    bool allows(const QString& field);

private:
    Check m_check;
    bool m_checking = false;
};

// A one-line text box with a check that runs before the focus leaves it.
class CheckedLineEdit : public QLineEdit, public DepartureCheck {
    Q_OBJECT
public:
    using Check = FieldCheck::Check;

    explicit CheckedLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    void setDepartureCheck(FieldCheck::Check check) { m_check.set(std::move(check)); }
    bool allowDeparture() override { return m_check.allows(objectName()); }

private:
    FieldCheck m_check;
};

// A date box with a check that runs before the focus leaves it.
class CheckedDateEdit : public DateBox, public DepartureCheck {
    Q_OBJECT
public:
    explicit CheckedDateEdit(QWidget* parent = nullptr) : DateBox(parent) {}
    void setDepartureCheck(FieldCheck::Check check) { m_check.set(std::move(check)); }
    bool allowDeparture() override { return m_check.allows(objectName()); }

private:
    FieldCheck m_check;
};

// The base of the editor windows: a child window of the main window's MDI area
// that hides when the user is done and is reused for the next record.
// - Enter moves the focus to the next control (after the focused field's
//   check), never from the last one round to the first; on a push button it
//   presses the button; in a grid it moves to the grid's next cell, as Tab does.
// - Esc closes the window, asking first about work not saved.
// - Ctrl+G saves: the focused field's check runs first, then the window's save road.
// - The editing keys (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z) are the window's
//   wherever its focus is: a text box does its own work with them, and no
//   menu command of the main window runs from inside the editor.
// - The close box does what Esc does; the window stays alive, hidden.
// - A window with a tab strip switches it with Ctrl+Tab and Ctrl+PgDn (next),
//   Ctrl+Shift+Tab and Ctrl+PgUp (previous); without one, Ctrl+Tab stays the
//   main window's key for its child windows.
// Changes typed by the user mark the window dirty; changes the window makes
// itself inside a `Loading` scope do not. Saving and reopening clear the mark.
class EditorFrame : public QWidget {
    Q_OBJECT
public:
    // The window's own writes to its controls: no change of the user's.
    class Loading {
    public:
        explicit Loading(EditorFrame& frame) : m_frame(frame), m_was(frame.m_loading) { frame.m_loading = true; }
        ~Loading() { m_frame.m_loading = m_was; }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;

    private:
        EditorFrame& m_frame;
        bool m_was;
    };

    // The question about unsaved work, which every editing window asks alike.
    static const QString UnsavedQuestion;

    explicit EditorFrame(QWidget* parent = nullptr);
    ~EditorFrame() override;

    // Places the window in `area` as a child window (once); it starts hidden.
    void attachTo(QMdiArea* area);
    QMdiSubWindow* subWindow() const;
    // Shows the window centred in its area and in front, with the focus in
    // it (on its first control when it had none there).
    void showCentred();
    bool isShown() const;
    // Hides the window without asking (the user is done, or a save succeeded).
    void hideWindow();
    // Ends the window (with its child window) once the events in hand are done.
    void disposeLater();

    bool isDirty() const { return m_dirty; }
    void markDirty();
    void markClean() { m_dirty = false; }
    bool isLoading() const { return m_loading; }

    // Ctrl+G: the focused field's check, then the save road; true when stored.
    bool saveThroughGate();
    // Esc, "Cerrar" and the close box: asks about unsaved work, then hides.
    // False when the user cancelled and the window stays.
    bool closeEditor();
    // The window's "Cerrar": it closes as Esc does, by a click, its letter or
    // its key, and the check of the field left never holds it.
    void setCloseButton(QAbstractButton& button);
    // Work not saved is saved, discarded or kept as the user answers; true
    // unless the user cancelled (or the save failed).
    bool settleUnsaved();
    // The window's own question before it closes without saving, asked only
    // while it holds changes the person made ("No" the default, so that Enter
    // keeps the work); with nothing typed it closes at once, as any editor.
    bool mayLeave(const QString& question) const;

signals:
    // The window was hidden: the user is done with it.
    void hidden();

protected:
    // Connects the inputs among the window's children that are not yet
    // watched, so that their user changes mark the window dirty.
    void trackChanges();
    // The window's save road; true when the record was stored.
    virtual bool save() = 0;
    // Whether Enter moves on and Esc closes while `focus` has the focus.
    virtual bool ownsEnterAndEsc(QWidget* focus) const;
    // The window's own keys, which win over Enter, Esc, Ctrl+G and the main
    // window's shortcuts: `isWindowKey` claims a key, `windowKey` acts on it.
    virtual bool isWindowKey(const QKeyEvent* event) const;
    virtual void windowKey(QKeyEvent* event);
    // Called when the user chose to throw away the unsaved work.
    virtual void discard() {}
    // Whether the changes hold anything worth keeping; a window without (a new
    // record left as it was proposed) closes without the question.
    virtual bool holdsWork() const { return true; }
    // The control a window shown without the focus in it opens on, when it
    // takes the focus then; none: the first control of its Tab order.
    virtual QWidget* openingControl() const { return nullptr; }
    // The keys brought another page of the window's tab strip to the front:
    // the focus goes to its first control (to the strip when it has none).
    virtual void pageTurned(QTabWidget& pages);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // True for Ctrl alone (the keypad flag aside) with `key`.
    static bool isCtrlKey(const QKeyEvent* event, int key);
    // The check of the field that has the focus; true when it may be left.
    // `redirected` tells that the field's rule sent the focus on itself.
    bool focusedFieldAllowsDeparture(bool* redirected = nullptr) const;

private:
    bool belongsHere(QObject* object) const;
    void focusFirstControl();
    void moveToNextControl();
    void addTabStripKeys();

    QMdiSubWindow* m_sub = nullptr;
    bool m_dirty = false;
    bool m_loading = false;
    bool m_tabStripKeys = false;
};

}  // namespace nv
