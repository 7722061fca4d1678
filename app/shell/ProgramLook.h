#pragma once

#include <QIcon>
#include <QString>

class QCoreApplication;

namespace nv {

class InstallPaths;

// What makes every window look like this program's: Qt's own dialogs and
// standard buttons in Spanish, and the program's icons (drawn by the build
// into "icons/" of the resource folder).

// Loads Qt's Spanish translations into the application; false when the
// installation lacks them (the windows then keep Qt's English texts).
bool installSpanishQtTexts(QCoreApplication& application);

// The icon of every window of the program.
QIcon programIcon(const InstallPaths& paths);
// The picture of a toolbar command, by the button's key ("Vista previa" is
// "icons/vista-previa.png"); a null icon when the file is missing.
QIcon commandIcon(const InstallPaths& paths, const QString& key);

}  // namespace nv
