#include "controls/lists/ShownVersions.h"

#include "platform/db/Connection.h"

namespace nv {

std::function<QHash<QString, QByteArray>(const QStringList& keys)> storedVersions(
    std::function<db::Connection*()> connection, db::RecordSource source,
    std::function<QString(const QString&)> recordKey)
{
    return [connection = std::move(connection), source = std::move(source),
            recordKey = std::move(recordKey)](const QStringList& keys) {
        QHash<QString, QByteArray> versions;
        db::Connection* open = connection();
        if (!open)
            return versions;
        if (!recordKey)
            return db::recordVersions(*open, source, keys);
        QHash<QString, QString> keyOf;
        for (const QString& key : keys)
            keyOf.insert(recordKey(key), key);
        const QHash<QString, QByteArray> stored = db::recordVersions(*open, source, keyOf.keys());
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            versions.insert(keyOf.value(it.key()), it.value());
        return versions;
    };
}

void ShownVersions::setSource(std::shared_ptr<db::Connection> connection, db::RecordSource source)
{
    m_connection = std::move(connection);
    m_source = std::move(source);
    m_versions.clear();
}

void ShownVersions::show(const QStringList& keys)
{
    if (!m_connection)
        return;
    const QHash<QString, QByteArray> stored = db::recordVersions(*m_connection, m_source, keys);
    for (const QString& key : keys)
        m_versions.insert(key, stored.value(key));
}

void ShownVersions::showReading(const std::function<QStringList()>& read)
{
    if (!m_connection) {
        read();
        return;
    }
    const db::ReadScope together(*m_connection);
    show(read());
}

bool ShownVersions::moved(const QString& key) const
{
    const auto shown = m_versions.constFind(key);
    if (shown == m_versions.cend() || shown->isEmpty() || !m_connection)
        return false;
    return db::recordVersions(*m_connection, m_source, {key}).value(key) != *shown;
}

}  // namespace nv
