#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace nv {

class InstallPaths;

// The per-user settings that the program kept under the user's registry key
// "NV1": QSettings of organisation "Norvanta", application "NV1", in the
// configuration folder (NV1.conf). Sections and keys are found without regard
// to letter case, as in the registry; values are text.
class SettingsStore {
public:
    // The section of the company files recently opened on this workstation.
    static const QString RecentFilesSection;

    explicit SettingsStore(const InstallPaths& paths);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString fileName() const;

    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Raises NvError installerr::FileAccess when the file cannot be written.
    void setValue(const QString& section, const QString& key, const QString& value);
    // The keys of a section, in the order of their names.
    QStringList keys(const QString& section) const;
    // The company files the recent-files section lists (empty values left out).
    QStringList recentFiles() const;
    // Removes one key; a section left without keys goes with it.
    void remove(const QString& section, const QString& key);

private:
    // The stored spelling of a section or key equal to `name` without regard to case, else `name`.
    static QString storedName(const QStringList& names, const QString& name);
    // "section/key" with the stored spellings.
    QString path(const QString& section, const QString& key) const;
    QString storedSection(const QString& section) const;
    void save();

    std::unique_ptr<QSettings> m_settings;
};

}  // namespace nv
