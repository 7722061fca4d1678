#pragma once

#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataErrors.h"

namespace nv {

// The append, edit or delete right that a write needs, and the code that
// refuses the write without it.
bool hasRight(const UserRights& rights, RoleAction action);
const DataErrorCode& refusalOf(RoleAction action);

}  // namespace nv
