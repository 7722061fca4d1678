/*
 * Reads and writes text settings in an INI file through QSettings, finding sections and keys
 * without regard to case. A lookup first turns the requested names into the spelling already
 * stored, so a write under another spelling changes the existing entry instead of adding a second.
 * Reads of values and keys sync first to pick up other programs' changes; writes sync afterwards
 * and raise an error if that fails.
 */
#include "platform/install/SettingsStore.h"

#include "runtime/NvError.h"
#include "platform/install/InstallErrors.h"
#include "platform/install/InstallPaths.h"

#include <QSettings>

namespace nv {

const QString SettingsStore::RecentFilesSection = QStringLiteral("ListFileOpen");

SettingsStore::SettingsStore(const InstallPaths& paths)
    : m_settings(std::make_unique<QSettings>(paths.configFile(QStringLiteral("NV1.conf")), QSettings::IniFormat))
{
}

// Defined here because unique_ptr needs the complete QSettings type to delete it.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString SettingsStore::storedName(const QStringList& names, const QString& name)
{
    for (const QString& stored : names) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return name;
}

QString SettingsStore::storedSection(const QString& section) const
{
    return storedName(m_settings->childGroups(), section);
}

// childKeys() lists the current group alone, so the group is entered to look up the key. It is
// left again before returning, because the result is a path from the root.
QString SettingsStore::path(const QString& section, const QString& key) const
{
    const QString group = storedSection(section);
    m_settings->beginGroup(group);
    const QString storedKey = storedName(m_settings->childKeys(), key);
    m_settings->endGroup();
    return group + u'/' + storedKey;
}

QString SettingsStore::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    m_settings->sync();  // another program of the user may have written since
    const QVariant stored = m_settings->value(path(section, key));
    // A stored empty text is valid and comes back as it is; the default stands for an absent key
    // only.
    if (!stored.isValid())
        return defaultValue;
    // A hand-edited value with unquoted commas reads back as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(u',');
    return stored.toString();
}

void SettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    m_settings->setValue(path(section, key), value);
    save();
}

QStringList SettingsStore::keys(const QString& section) const
{
    m_settings->sync();
    m_settings->beginGroup(storedSection(section));
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    return names;
}

QStringList SettingsStore::recentFiles() const
{
    QStringList files;
    for (const QString& key : keys(RecentFilesSection))
        if (const QString file = value(RecentFilesSection, key); !file.isEmpty())
            files.append(file);
    return files;
}

void SettingsStore::remove(const QString& section, const QString& key)
{
    m_settings->remove(path(section, key));
    save();
}

void SettingsStore::save()
{
    // QSettings may delay its writes, and setValue() and remove() return no result; sync() forces
    // the write and status() then tells how it went.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw NvError(installerr::FileAccess,
                      QStringLiteral("No se puede guardar la configuración en \"%1\".").arg(m_settings->fileName()),
                      QStringLiteral("SettingsStore"));
}

}  // namespace nv
