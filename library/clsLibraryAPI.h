#pragma once

#include <QString>

class QWidget;

namespace nv {

// Keyboard, window and INI helpers that the windows of every component call
// directly (all members are static). Window handles are the windows themselves.
class clsLibraryAPI {
public:
    // Sends a Tab key press and release to the widget that has the focus, so
    // the focus moves on exactly as if the user had pressed Tab (and any check
    // that guards leaving the field runs). Delivered once the current event
    // has been handled.
    static void SendKeyTab();

    // One value of an INI file (see IniFile); a file name without a folder is
    // looked up in iniFolder().
    static QString INIReadString(const QString& xINIfile, const QString& xSection, const QString& xkey,
                                 const QString& xDefault);
    static void INIWriteString(const QString& xINIfile, const QString& xSection, const QString& xkey,
                               const QString& xValue);

    // Keeps the window above the other windows; nonzero on success, 0 without a window.
    static qint32 AlwaysOnTop(QWidget* hwnd);
    // Switches the window's close box off: the window system can no longer
    // close it, while the program still can. Repeated calls change nothing.
    static void DisableXWindows(QWidget* hwnd);
    static void EnableXWindows(QWidget* hwnd);
    // Gives the window a new parent, keeping its window kind and visibility.
    static void APISetParent(QWidget* hWndChild, QWidget* hWndParent);

    // Where bare INI file names are looked up: the program's folder unless set.
    static QString iniFolder();
    static void setIniFolder(const QString& folder);

private:
    static QString iniPath(const QString& file);
};

}  // namespace nv
