#pragma once

#include "datalayer/frame/DataCollection.h"

#include <QStringList>

namespace nv::test {

// What a keyed collection announced, in order: "New:05", "Change:05", "Remove:05".
struct EventLog {
    QStringList events;

    explicit EventLog(DataCollection& collection)
    {
        QObject::connect(&collection, &DataCollection::NewItem,
                         [this](const DataItemPtr& item) { events << QStringLiteral("New:") + item->keyText(); });
        QObject::connect(&collection, &DataCollection::ChangeItem,
                         [this](const DataItemPtr& item) { events << QStringLiteral("Change:") + item->keyText(); });
        QObject::connect(&collection, &DataCollection::RemoveItem,
                         [this](const Value& code) { events << QStringLiteral("Remove:") + code.toString(); });
    }
};

}  // namespace nv::test
