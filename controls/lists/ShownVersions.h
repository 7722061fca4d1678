#pragma once

#include "platform/db/RowDigest.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

namespace nv {

// The versions stored in `source` of the records of the given keys, read on
// the connection `connection` gives at each read (none: no version is read);
// the record key of a key is `recordKey` of it (the key itself when none).
// What a list keeps of each row it shows, to act on the record as shown.
std::function<QHash<QString, QByteArray>(const QStringList& keys)> storedVersions(
    std::function<db::Connection*()> connection, db::RecordSource source,
    std::function<QString(const QString&)> recordKey = {});

// The record versions of a list of plain items (a tree of rows it fills
// itself), as the list showed them: a command compares them with what is
// stored (see SelectedRow::stillAsShown).
class ShownVersions {
public:
    // The list shows records of `source` on `connection`, none of them yet.
    void setSource(std::shared_ptr<db::Connection> connection, db::RecordSource source);
    // The records of `keys` are shown from now on, as they are stored now.
    void show(const QStringList& keys);
    // Runs `read`, which reads the rows the list shows and answers their keys,
    // and takes their versions in the same read of the file: each version is
    // the one of the cells shown.
    void showReading(const std::function<QStringList()>& read);
    // True when the record of `key` moved since the list showed it, or is
    // gone; false when the list read no version of it.
    bool moved(const QString& key) const;
    // The version the list showed the record of `key` with; empty when none was read.
    QByteArray version(const QString& key) const { return m_versions.value(key); }

private:
    std::shared_ptr<db::Connection> m_connection;
    db::RecordSource m_source;
    QHash<QString, QByteArray> m_versions;
};

}  // namespace nv
