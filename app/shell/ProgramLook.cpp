/*
 * Loads Qt's Spanish texts into the application and finds the icons of the program's windows and
 * toolbar commands. Both icon functions go through iconFile, which reads a PNG from the resource
 * folder.
 */
#include "app/shell/ProgramLook.h"

#include "platform/install/InstallPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace nv {

namespace {

QIcon iconFile(const InstallPaths& paths, const QString& name)
{
    const QString file = paths.resourceFile(QStringLiteral("icons/") + name + QStringLiteral(".png"));
    // A QIcon made from a missing file is not null, so the file is checked first to let callers
    // rely on isNull().
    return QFileInfo(file).isFile() ? QIcon(file) : QIcon();
}

}  // namespace

bool installSpanishQtTexts(QCoreApplication& application)
{
    // Spanish whatever the machine's language: the program speaks only Spanish.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application already owns the translator and would keep the unused object until it
        // ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QIcon programIcon(const InstallPaths& paths)
{
    return iconFile(paths, QStringLiteral("norvanta"));
}

QIcon commandIcon(const InstallPaths& paths, const QString& key)
{
    return iconFile(paths, key.toLower().replace(u' ', u'-'));
}

}  // namespace nv
