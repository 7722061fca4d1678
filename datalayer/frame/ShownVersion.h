#pragma once

#include <QByteArray>
#include <QString>

namespace nv {

class WriteCore;
namespace db {
class Connection;
struct RecordSource;
}  // namespace db

// The version (db::recordVersions) a list showed an item's record with, handed
// with the item to a delete or void started from that list; empty when the
// list read none, and for an item no list handed over.
class ShownVersion {
public:
    const QByteArray& shownVersion() const { return m_shownVersion; }
    void setShownVersion(QByteArray version) { m_shownVersion = std::move(version); }

private:
    QByteArray m_shownVersion;
};

// Refuses the write (dataerr::ChangedSinceShown) when the record of `key` in
// `source` is not the one a list showed as `shown`: another workstation changed
// or deleted it since, maybe while the write's question was up. Asked inside
// the write's transaction; an empty `shown` is not compared.
void refuseUnlessAsShown(const WriteCore& write, db::Connection& connection, const db::RecordSource& source,
                         const QString& key, const QByteArray& shown);

}  // namespace nv
