/*
 * Reads and writes per-user text settings through a registry store. keyPath turns the application
 * and section names into the one key path that reading, writing and listing share, so what
 * setValue stores is found by the other two.
 */
#include "library/AppSettings.h"

#include "library/clsLibraryRegistry.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

constexpr qint32 kPathAccessError = 75;

QString keyPath(const QString& appName, const QString& section)
{
    if (appName.isEmpty() || section.isEmpty())
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("AppSettings"));
    return QStringLiteral("Software\\Norvanta\\") + appName + QLatin1Char('\\') + section;
}

}  // namespace

AppSettings::AppSettings(QString configFolder) : m_store(std::move(configFolder)) {}

QString AppSettings::value(const QString& appName, const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const auto data = m_store.value(HKEY_CURRENT_USER, keyPath(appName, section), key);
    // A value stored with another type counts as missing and gives the default.
    return data && data->type == RegistryStore::Type::String ? data->text : defaultValue;
}

void AppSettings::setValue(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    RegistryStore::Data data;
    data.text = value;
    if (!m_store.setValue(HKEY_CURRENT_USER, keyPath(appName, section), key, data))
        throw NvError(kPathAccessError, QStringLiteral("Error de acceso a la ruta o el archivo"),
                      QStringLiteral("AppSettings"));
}

QList<std::pair<QString, QString>> AppSettings::section(const QString& appName, const QString& section) const
{
    const QString path = keyPath(appName, section);
    QList<std::pair<QString, QString>> entries;
    // Each name is read back through value(), so an entry that is not a string is still listed,
    // with an empty text.
    for (const QString& key : m_store.valueNames(HKEY_CURRENT_USER, path))
        entries.append({key, value(appName, section, key)});
    return entries;
}

}  // namespace nv
