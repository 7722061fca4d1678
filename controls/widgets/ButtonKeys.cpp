#include "controls/widgets/ButtonKeys.h"
#include "controls/widgets/AltLetters.h"

#include "controls/widgets/ApplicationFilter.h"
#include "controls/widgets/ValidationGate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>

#include <algorithm>

namespace nv {

namespace {

bool plainKey(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The options the button belongs to that a person can reach, in reading order.
QList<QAbstractButton*> optionGroupOf(QRadioButton& option)
{
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = option.group()) {
        members = group->buttons();
    } else if (option.autoExclusive() && option.parentWidget()) {
        for (QRadioButton* sibling : option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            members.append(sibling);
    }
    members.removeIf([](const QAbstractButton* member) { return !member->isEnabled() || !member->isVisible(); });
    QWidget* window = option.window();
    std::stable_sort(members.begin(), members.end(), [window](const QAbstractButton* a, const QAbstractButton* b) {
        const QPoint pa = a->mapTo(window, QPoint());
        const QPoint pb = b->mapTo(window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return members;
}

bool pressFocusedButton(QPushButton& button)
{
    if (!button.isEnabled() || !button.isVisible())
        return false;
    button.click();
    return true;
}

// Set while an arrow moves to the next option, which takes the focus before its click checks it.
bool choosingByArrow = false;

bool moveInOptionGroup(QRadioButton& option, int key)
{
    const QList<QAbstractButton*> members = optionGroupOf(option);
    const qsizetype at = members.indexOf(&option);
    if (at < 0 || members.size() < 2)
        return false;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    // At an end the choice stays: going round, Right on the last option chose the first.
    const qsizetype to = at + (forward ? 1 : -1);
    if (to < 0 || to >= members.size())
        return true;
    QAbstractButton* next = members[to];
    choosingByArrow = true;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    choosingByArrow = false;
    next->click();
    return true;
}


// The controls of a window itself: a dialog the window owns (an opening
// dialog kept by its editor) is a window of its own, with letters of its own.
template <typename Control>
QList<Control*> controlsOf(const QWidget& form)
{
    QList<Control*> controls = form.findChildren<Control*>();
    controls.removeIf([&form](Control* control) { return formOf(control) != &form; });
    return controls;
}

// The letters the controls of a window already show.
QSet<QChar> lettersOf(const QWidget& form)
{
    QSet<QChar> letters;
    const auto add = [&letters](const QString& text) {
        if (const QChar letter = altLetterOf(text); !letter.isNull())
            letters.insert(letter);
    };
    for (const QAbstractButton* button : controlsOf<QAbstractButton>(form))
        add(button->text());
    for (const QLabel* label : controlsOf<QLabel>(form))
        add(label->text());
    for (const QGroupBox* group : controlsOf<QGroupBox>(form))
        add(group->title());
    return letters;
}

// The letters of the main window's menus, which a child window's button takes
// over while the child has the focus.
QSet<QChar> menuLettersOver(const QWidget& form)
{
    QSet<QChar> letters;
    const auto* main = qobject_cast<const QMainWindow*>(form.window());
    const auto* bar = main ? qobject_cast<const QMenuBar*>(main->menuWidget()) : nullptr;
    if (bar && bar->window() != &form)
        for (const QAction* menu : bar->actions())
            if (const QChar letter = altLetterOf(menu->text()); !letter.isNull())
                letters.insert(letter);
    return letters;
}

// The letters of the commands of a list, the same in every window, a child
// window of the main window or a dialog: the ones they take beside the menus.
QChar commandLetterOf(const QString& caption)
{
    static const QHash<QString, QChar> letters{{QStringLiteral("Adicionar"), u'D'}, {QStringLiteral("Adicion"), u'D'},
                                               {QStringLiteral("Abrir"), u'B'},     {QStringLiteral("Eliminar"), u'L'},
                                               {QStringLiteral("Anular"), u'N'}};
    return letters.value(caption.trimmed());
}

// The command letters the window's buttons still to be lettered will take.
QSet<QChar> commandLettersAwaited(const QWidget& form, const QPushButton& besides)
{
    QSet<QChar> letters;
    for (const QPushButton* other : controlsOf<QPushButton>(form))
        if (other != &besides && !other->text().contains(u'&'))
            if (const QChar letter = commandLetterOf(other->text()); !letter.isNull())
                letters.insert(letter);
    return letters;
}

// Gives a button without an Alt letter the first free one of its caption:
// a list command its own letter, else a word's first letter before any
// other, and one no menu of the main window uses before one that a menu
// uses. The leaving letter goes to no other button, and no letter to two.
void giveAltLetter(QPushButton& button)
{
    const QString text = button.text();
    QWidget* form = formOf(&button);
    if (text.isEmpty() || !altLetterOf(text).isNull() || !form)
        return;
    const QSet<QChar> taken = lettersOf(*form);
    const QSet<QChar> menus = menuLettersOver(*form);
    const QSet<QChar> commands = commandLettersAwaited(*form, button);
    const bool leaving = ButtonKeys::isLeaveCaption(text);
    const auto find = [&](bool avoidMenus, bool avoidCommands) {
        return altLetterPlace(text, [&](QChar c) {
            return !taken.contains(c) && !(avoidCommands && commands.contains(c)) && !(avoidMenus && menus.contains(c))
                   && (leaving || c != ButtonKeys::LeaveLetter);
        });
    };
    const QChar command = commandLetterOf(text);
    // The leaving letter is the window's own before any menu's.
    qsizetype at = !command.isNull() && !taken.contains(command)
                       ? text.indexOf(command, 0, Qt::CaseInsensitive)
                   : leaving && !taken.contains(ButtonKeys::LeaveLetter)
                       ? text.indexOf(ButtonKeys::LeaveLetter, 0, Qt::CaseInsensitive)
                       : find(true, true);
    if (at < 0)
        at = find(false, true);
    if (at < 0)
        at = find(false, false);
    if (at < 0 || text.contains(u'&'))
        return;
    const QKeySequence own = button.shortcut();
    button.setText(text.left(at) + u'&' + text.mid(at));
    if (own.isEmpty())
        return;
    // The letter took the place of the button's own key (Ctrl+G on "Guardar"):
    // the button keeps its key, and the letter presses it through a shortcut of its own.
    button.setShortcut(own);
    auto* letter = new QShortcut(QKeySequence::mnemonic(button.text()), &button);
    QObject::connect(letter, &QShortcut::activated, &button, &QAbstractButton::click);
}

bool isAltLetter(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && key.key() < 128 &&
           canBeAltLetter(QChar(key.key()));
}

// The child window of the main window whose keys these are: the one the focus
// is in, or, while the main window itself holds the focus (its area or a bar,
// after a menu or a message box) or nothing does, its active child window.
QWidget* childFormFor(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    QWidget* form = widget ? formOf(widget) : nullptr;
    if (qobject_cast<QMdiSubWindow*>(form))
        return form;
    const auto* main = qobject_cast<const QMainWindow*>(form);
    const auto* area = main ? qobject_cast<const QMdiArea*>(main->centralWidget()) : nullptr;
    return area ? area->activeSubWindow() : nullptr;
}

// The enabled, shown button of a child window of the main window that has the
// key's Alt letter: the child's buttons come before the main window's menus.
QAbstractButton* childButtonFor(QObject* receiver, const QKeyEvent& key)
{
    QWidget* form = isAltLetter(key) ? childFormFor(receiver) : nullptr;
    if (!form || !form->isVisible())
        return nullptr;
    const QChar wanted = QChar(key.key()).toUpper();
    for (QAbstractButton* button : controlsOf<QAbstractButton>(*form))
        if (button->isEnabled() && button->isVisible() && altLetterOf(button->text()) == wanted)
            return button;
    return nullptr;
}

// Keys go to the focused widget, or to the active window when nothing has the focus.
bool isKeyReceiver(const QObject* watched)
{
    const QWidget* focus = QApplication::focusWidget();
    return watched == focus || (!focus && watched == QApplication::activeWindow());
}

// Qt keeps Tab on the option that last had the focus, even after the window
// checks another one (a new entry shown with its defaults); Tab then landed on
// an unchecked option and the next arrow chose the wrong one. True when the
// focus went on to the checked option.
bool focusCheckedOption(QRadioButton& option, Qt::FocusReason reason)
{
    if (option.isChecked() || choosingByArrow)
        return false;
    for (QAbstractButton* member : optionGroupOf(option)) {
        if (member->isChecked()) {
            member->setFocus(reason);
            return member->hasFocus();
        }
    }
    return false;
}

// A table walks its cells with Tab: in one that edits nothing a person could
// leave it only by Esc, which closes the window.
void leaveByTab(QAbstractItemView& view)
{
    if (view.editTriggers() == QAbstractItemView::NoEditTriggers && view.tabKeyNavigation())
        view.setTabKeyNavigation(false);
}

}  // namespace

ButtonKeys::ButtonKeys(QObject* parent) : QObject(parent) {}

bool ButtonKeys::isLeaveCaption(const QString& caption)
{
    const QString plain = QString(caption).remove(u'&').trimmed();
    return plain == QStringLiteral("Cerrar") || plain == QStringLiteral("Cancelar");
}

void ButtonKeys::install()
{
    installApplicationFilter<ButtonKeys>([] { return new ButtonKeys(qApp); });
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* option = qobject_cast<QRadioButton*>(watched);
        // The option the focus passed on from must not see its focus-in: Qt's
        // own handling would give it back the group's Tab stop, and the next
        // Tab would come round to it and on to the checked option again.
        return option && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
               && focusCheckedOption(*option, reason);
    }
    if (event->type() == QEvent::Show) {
        if (auto* button = qobject_cast<QPushButton*>(watched))
            giveAltLetter(*button);
        else if (auto* view = qobject_cast<QAbstractItemView*>(watched))
            leaveByTab(*view);
        return false;
    }
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) || !isKeyReceiver(watched)
        || QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QAbstractButton* button = childButtonFor(watched, *key)) {
        // Claimed from the shortcuts, so that the main window's menu does not take it.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (ValidationGate::mayLeaveFor(button))
            button->click();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    if (!plainKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(watched))
            return pressFocusedButton(*button);
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (auto* option = qobject_cast<QRadioButton*>(watched))
            return moveInOptionGroup(*option, key->key());
        return false;
    default: return false;
    }
}

}  // namespace nv
