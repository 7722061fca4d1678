#pragma once

#include "library/RegistryStore.h"

#include <QList>
#include <QString>

#include <utility>

namespace nv {

// The per-user settings of an application, addressed by application name,
// section and key, each value a text. Kept in the registry store under
// HKEY_CURRENT_USER "Software\Norvanta\<application>\<section>". An empty
// application or section name raises 5; a store that cannot be written raises 75.
class AppSettings {
public:
    explicit AppSettings(QString configFolder);

    QString value(const QString& appName, const QString& section, const QString& key,
                  const QString& defaultValue = {}) const;
    void setValue(const QString& appName, const QString& section, const QString& key, const QString& value);
    // Every key and value of the section in stored order; empty when it is missing.
    QList<std::pair<QString, QString>> section(const QString& appName, const QString& section) const;

private:
    RegistryStore m_store;
};

}  // namespace nv
