#pragma once

#include <QObject>
#include <QString>

namespace nv {

// The keys of buttons, in every window:
// - Enter on a push button that has the focus presses that button. A dialog's
//   own rule would press its default button instead, and a button that is not
//   "auto default" (most of ours, so that Enter in a field never saves by
//   accident) would ignore the key; a person who tabbed onto "Guardar" means
//   "Guardar".
// - The arrows in an option group select the next option (Down and Right) or
//   the previous one (Up and Left), in reading order, as a click would; at
//   either end the choice stays. Qt's own arrows look for a button in the
//   arrow's direction only, so Down did nothing in a group laid out in a row.
// - Every push button shows an Alt letter: one without gets the first free
//   letter of its caption when it is first shown. In a child window of the
//   main window the child's letters come before the menus' letters, which
//   the child's buttons avoid where their captions allow; so do the active
//   child's letters while the main window itself holds the focus (its area or
//   toolbar, after a menu or a message box). One letter has one meaning in
//   every window: Alt+C is "Cerrar" or "Cancelar" and never starts anything,
//   so no other button takes it.
// - Tab into an option group rests on the checked option, also when the
//   window checked it after another option had the focus, and the next Tab
//   leaves the group.
// - Tab and Shift+Tab leave a table that edits nothing (a result list) for
//   the next or previous control, as they leave a list; Qt's table walks its
//   cells with them.
class ButtonKeys : public QObject {
    Q_OBJECT
public:
    // Installs the one filter of the application; later calls do nothing.
    static void install();

    // The letter of "Cerrar" and "Cancelar" wherever they are.
    static constexpr QChar LeaveLetter = u'C';
    // Whether a button of this caption leaves the window (or the question) without acting.
    static bool isLeaveCaption(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ButtonKeys(QObject* parent);
};

}  // namespace nv
