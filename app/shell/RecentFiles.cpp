/*
 * Keeps a fixed array of company paths, newest first, and copies it from and to the settings
 * store. Opening a file and loading both end with changed(), even when the entries come out the
 * same.
 */
#include "app/shell/RecentFiles.h"

#include "platform/install/SettingsStore.h"

#include <QStringList>
#include <algorithm>

namespace nv {

QString RecentFiles::path(int index) const
{
    return index >= 0 && index < Entries ? m_paths[static_cast<size_t>(index)] : QString();
}

bool RecentFiles::isEmpty() const
{
    return std::all_of(m_paths.cbegin(), m_paths.cend(), [](const QString& path) { return path.isEmpty(); });
}

QString RecentFiles::caption(int index) const
{
    const QString file = path(index);
    if (file.isEmpty())
        return {};
    // Entry 0 holding "R&D.db" gives "&1 R&&D.db". The path is copied because replace() changes
    // its string in place.
    return u'&' + QString::number(index + 1) + u' ' + QString(file).replace(u'&', QStringLiteral("&&"));
}

void RecentFiles::open(const QString& path)
{
    if (path.isEmpty())
        return;
    // With A, B, C listed, opening C gives C, A, B. A new path on a full list makes six, and the
    // loop below keeps the first five.
    QStringList order{path};
    for (const QString& listed : m_paths) {
        if (!listed.isEmpty() && listed != path)
            order.append(listed);
    }
    for (int i = 0; i < Entries; ++i)
        m_paths[static_cast<size_t>(i)] = i < order.size() ? order.at(i) : QString();
    emit changed();
}

void RecentFiles::load(const SettingsStore& store)
{
    for (int i = 0; i < Entries; ++i) {
        const QString value = store.value(SettingsStore::RecentFilesSection, valueName(i));
        if (!value.isEmpty())
            m_paths[static_cast<size_t>(i)] = value;
    }
    emit changed();
}

void RecentFiles::save(SettingsStore& store) const
{
    for (int i = 0; i < Entries; ++i)
        store.setValue(SettingsStore::RecentFilesSection, valueName(i), m_paths[static_cast<size_t>(i)]);
}

}  // namespace nv
