#pragma once

#include <QString>

namespace nv {

// Where the installation keeps its files. The resource folder is read-only
// (schema, stored queries, layouts, defaults); the configuration folder holds
// the per-user settings and the installation's secrets; the state folder holds
// logs and scratch data. Tests point all three at temporary folders.
class InstallPaths {
public:
    InstallPaths(QString resourceDir, QString configDir, QString stateDir);

    // Beside the program, $XDG_CONFIG_HOME/Norvanta and $XDG_STATE_HOME/Norvanta (with the
    // XDG defaults ~/.config and ~/.local/state when a variable is unset, empty or relative).
    static InstallPaths standard();

    const QString& resourceDir() const { return m_resourceDir; }
    const QString& configDir() const { return m_configDir; }
    const QString& stateDir() const { return m_stateDir; }

    void setResourceDir(QString dir) { m_resourceDir = std::move(dir); }
    void setConfigDir(QString dir) { m_configDir = std::move(dir); }
    void setStateDir(QString dir) { m_stateDir = std::move(dir); }

    QString resourceFile(const QString& name) const { return m_resourceDir + u'/' + name; }
    QString configFile(const QString& name) const { return m_configDir + u'/' + name; }
    QString stateFile(const QString& name) const { return m_stateDir + u'/' + name; }

private:
    QString m_resourceDir;
    QString m_configDir;
    QString m_stateDir;
};

// The paths of the process: the standard ones unless others were installed.
InstallPaths installPaths();
void setInstallPaths(const InstallPaths& paths);

}  // namespace nv
