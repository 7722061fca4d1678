/*
 * Posts Tab keys, reads and writes INI values below one configurable folder, and changes window
 * flags and parents. A window's close box is switched off by an event filter that hangs on the
 * window as a named child, so that child is itself the record of the state: both the disabling and
 * the enabling member look for it first. Flag changes share one helper that restores visibility.
 */
#include "library/clsLibraryAPI.h"

#include "library/IniFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>

namespace nv {

namespace {

// One setting for the whole process, created at first use; setIniFolder() writes through the
// returned reference and iniFolder() reads it.
QString& iniFolderSetting()
{
    static QString folder;
    return folder;
}

const QString kCloseGuardName = QStringLiteral("nvCloseGuard");

// Refuses the close requests of the window system (close box, window menu,
// the desktop's close shortcut); the program's own close() goes through.
class CloseGuard : public QObject {
public:
    // The window becomes the QObject parent and so owns the guard, which is destroyed with it at
    // the latest.
    explicit CloseGuard(QWidget* window) : QObject(window)
    {
        setObjectName(kCloseGuardName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            // A close event starts out accepted, so it must be ignored to refuse the close;
            // returning true keeps it from reaching the window.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Looks at direct children only, so the guard of a dialog nested in this window is not taken for
// the window's own.
QObject* closeGuardOf(QWidget* window)
{
    return window->findChild<QObject*>(kCloseGuardName, Qt::FindDirectChildrenOnly);
}

// Changing window flags hides a window; show it again when it was shown.
void setWindowFlagsKeepingVisible(QWidget* window, Qt::WindowFlags flags)
{
    if (flags == window->windowFlags())
        return;
    // Must be read before the flags change, because setWindowFlags hides the window.
    const bool visible = window->isVisible();
    window->setWindowFlags(flags);
    if (visible)
        window->show();
}

}  // namespace

void clsLibraryAPI::SendKeyTab()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // The event queue takes ownership of posted events, hence the heap allocation without a
    // delete.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
}

QString clsLibraryAPI::INIReadString(const QString& xINIfile, const QString& xSection, const QString& xkey,
                                     const QString& xDefault)
{
    return IniFile::readString(iniPath(xINIfile), xSection, xkey, xDefault);
}

void clsLibraryAPI::INIWriteString(const QString& xINIfile, const QString& xSection, const QString& xkey,
                                   const QString& xValue)
{
    IniFile::writeString(iniPath(xINIfile), xSection, xkey, xValue);
}

qint32 clsLibraryAPI::AlwaysOnTop(QWidget* hwnd)
{
    if (!hwnd)
        return 0;
    QWidget* window = hwnd->window();
    setWindowFlagsKeepingVisible(window, window->windowFlags() | Qt::WindowStaysOnTopHint);
    return 1;
}

void clsLibraryAPI::DisableXWindows(QWidget* hwnd)
{
    if (!hwnd)
        return;
    QWidget* window = hwnd->window();
    // A second guard would outlive EnableXWindows, which deletes just one, and the window would go
    // on refusing to close.
    if (closeGuardOf(window))
        return;
    new CloseGuard(window);
    Qt::WindowFlags flags = window->windowFlags();
    // Without the customize hint the window system chooses the buttons itself.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    setWindowFlagsKeepingVisible(window, flags & ~Qt::WindowCloseButtonHint);
}

void clsLibraryAPI::EnableXWindows(QWidget* hwnd)
{
    if (!hwnd)
        return;
    QWidget* window = hwnd->window();
    QObject* guard = closeGuardOf(window);
    if (!guard)
        return;
    // Destroying the guard also removes it from the window's event filters. A window that never
    // had one returned above with its flags untouched.
    delete guard;
    setWindowFlagsKeepingVisible(window, window->windowFlags() | Qt::WindowCloseButtonHint);
}

void clsLibraryAPI::APISetParent(QWidget* hWndChild, QWidget* hWndParent)
{
    if (!hWndChild)
        return;
    const bool visible = hWndChild->isVisible();
    // setParent hides the widget, and its form without flags would clear the window kind, so the
    // current flags are passed along and visibility is restored afterwards.
    hWndChild->setParent(hWndParent, hWndChild->windowFlags());
    if (visible)
        hWndChild->show();
}

QString clsLibraryAPI::iniFolder()
{
    const QString& folder = iniFolderSetting();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void clsLibraryAPI::setIniFolder(const QString& folder)
{
    iniFolderSetting() = folder;
}

QString clsLibraryAPI::iniPath(const QString& file)
{
    // With the folder "/etc/app", "a.ini" becomes "/etc/app/a.ini"; "sub/a.ini" is used as given,
    // relative to the current folder.
    return file.contains(QLatin1Char('/')) ? file : QDir(iniFolder()).filePath(file);
}

}  // namespace nv
