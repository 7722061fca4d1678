#pragma once

#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataEnums.h"

#include <QString>
#include <functional>
#include <memory>

namespace nv {

namespace db {
class Connection;
}

// What a year collection keeps once it is connected.
struct YearLink {
    DataParent*& parent;
    std::shared_ptr<db::Connection>& connection;
    bool& connected;
    StatusObjectEnum& status;
};

// The connect sequence every year collection shares. Connects once (later
// calls answer true at once): keeps the parent, takes the year's connection,
// then `attach` connects the children and opens what the collection reads
// (false: a child failed and reported its own error). A failure is reported
// under `source`; then `release` drops what attach made, the parent and the
// connection are let go, Status ends SOProcessCancel and the answer is false.
bool connectOnce(const YearLink& link, DataParent& parent, const QString& source, const std::function<bool()>& attach,
                 const std::function<void()>& release = {});

}  // namespace nv
