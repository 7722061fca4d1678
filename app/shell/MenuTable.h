#pragma once

#include <QList>
#include <QString>

namespace nv {

// The menu tree of the main window as data: one entry per menu, item or
// separator, in the order they appear, each under its parent's name ("" for
// the menu bar).
struct MenuEntry {
    enum Flag : quint16 {
        Hidden = 1 << 0,     // not shown (a switch mask, when set, decides instead)
        Disabled = 1 << 1,   // greyed until the window's own rules enable it
        Company = 1 << 2,    // enabled only while a company is open
        NoCompany = 1 << 3,  // enabled only while no company is open
        Submenu = 1 << 4,
        Separator = 1 << 5,
    };
    enum class Command {
        None,
        Code,           // the command gate with `code` and `text` as the name
        Route,          // the command router with the word `text`
        Target,         // the target `text`, without the gate
        GuardedTarget,  // the target `text` once the user is not restricted for `code`
        Window,         // a command of the main window itself, by the entry's name
    };

    QString parent;
    QString name;
    QString caption;
    QString shortcut;  // portable key text ("Ctrl+F2"); empty: none
    quint16 flags = 0;
    quint16 switches = 0;  // ModuleSwitches mask; visible when one of them is on
    Command command = Command::None;
    qint16 code = 0;
    QString text;
};

const QList<MenuEntry>& menuEntries();

// One button of the toolbar, by its key; an empty word does nothing. A
// shortcut makes the button reachable from the keyboard.
struct ToolbarEntry {
    QString key;
    QString toolTip;
    QString word;
    bool separator = false;
    QString shortcut = {};
};

const QList<ToolbarEntry>& toolbarEntries();

// One item of the pop-up menu ContextualBrowser that the list windows show.
struct ContextEntry {
    QString name;
    QString caption;
    QString word;  // empty: a separator
};

const QList<ContextEntry>& contextEntries();

}  // namespace nv
