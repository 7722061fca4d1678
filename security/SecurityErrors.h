#pragma once

#include "library/runtime/NvError.h"

namespace nv::secerr {

// The data layer's error numbers this library raises, with their fixed texts.
constexpr qint32 NoRightAppend = static_cast<qint32>(0x80040208);
constexpr qint32 NoRightEdit = static_cast<qint32>(0x80040209);
constexpr qint32 NoRightDelete = static_cast<qint32>(0x8004020A);
constexpr qint32 NotFound = static_cast<qint32>(0x8004020E);
constexpr qint32 SupervisorOnly = static_cast<qint32>(0x8004021D);

NvError error(qint32 number, const QString& source);

}  // namespace nv::secerr

namespace nv::secerr {

// A row that another workstation deleted after it was loaded.
NvError rowDeleted();

}  // namespace nv::secerr
