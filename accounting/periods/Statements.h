#pragma once

#include "platform/db/Command.h"

#include <initializer_list>
#include <utility>

namespace nv::periods {

// Runs a statement of the workers with its bound values; answers the rows changed.
inline qint64 execute(db::Connection& connection, const QString& sql,
                      std::initializer_list<std::pair<QString, Value>> values = {})
{
    db::Command command(connection, sql);
    for (const auto& [name, value] : values)
        command.bind(name, value);
    return command.execute();
}

}  // namespace nv::periods
