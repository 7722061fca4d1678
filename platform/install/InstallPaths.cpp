/*
 * Works out the folders of the process and keeps one shared set of them. The standard set is built
 * from the environment on the first request and then reused, so a later change of the XDG
 * variables does not alter it; installing a set replaces it for later callers. A mutex guards the
 * shared value, and callers get copies.
 */
#include "platform/install/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

#include <optional>

namespace nv {

namespace {

const QString folderName = QStringLiteral("Norvanta");

// An XDG base folder: the variable when it holds an absolute path, else the default under the home folder.
QString xdgBase(const char* variable, const QString& homeRelative)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + u'/' + homeRelative);
}

QMutex currentMutex;
std::optional<InstallPaths> current;

}  // namespace

InstallPaths::InstallPaths(QString resourceDir, QString configDir, QString stateDir)
    : m_resourceDir(std::move(resourceDir)), m_configDir(std::move(configDir)), m_stateDir(std::move(stateDir))
{
}

InstallPaths InstallPaths::standard()
{
    return InstallPaths(QCoreApplication::applicationDirPath(),
                        xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config")) + u'/' + folderName,
                        xdgBase("XDG_STATE_HOME", QStringLiteral(".local/state")) + u'/' + folderName);
}

InstallPaths installPaths()
{
    QMutexLocker lock(&currentMutex);
    // Built on demand and not at static initialisation, because applicationDirPath() needs the
    // QCoreApplication.
    if (!current)
        current = InstallPaths::standard();
    return *current;
}

void setInstallPaths(const InstallPaths& paths)
{
    QMutexLocker lock(&currentMutex);
    current = paths;
}

}  // namespace nv
