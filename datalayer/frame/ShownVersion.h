#pragma once

#include "platform/writes/WriteCore.h"

#include <QByteArray>
#include <QString>

namespace nv {

// The version (db::recordVersions) a list showed an item's record with, handed
// with the item to a delete or void started from that list (see
// refuseUnlessAsShown); empty when the list read none, and for an item no list
// handed over.
class ShownVersion {
public:
    const QByteArray& shownVersion() const { return m_shownVersion; }
    void setShownVersion(QByteArray version) { m_shownVersion = std::move(version); }

private:
    QByteArray m_shownVersion;
};

}  // namespace nv
