#pragma once

#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataErrors.h"

namespace nv {

class clsUser;

// The user's append, edit or delete right that a write needs, and the code
// that refuses the write without it.
bool hasRight(const clsUser& user, RoleAction action);
const DataErrorCode& refusalOf(RoleAction action);

}  // namespace nv
