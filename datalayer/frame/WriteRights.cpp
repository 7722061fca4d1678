#include "datalayer/frame/WriteRights.h"

#include "security/clsUser.h"

namespace nv {

bool hasRight(const clsUser& user, RoleAction action)
{
    switch (action) {
    case RoleAction::Add: return user.RightAppend();
    case RoleAction::Update: return user.RightEdit();
    case RoleAction::Remove: break;
    }
    return user.RightDelete();
}

const DataErrorCode& refusalOf(RoleAction action)
{
    switch (action) {
    case RoleAction::Add: return dataerr::NoAppendRight;
    case RoleAction::Update: return dataerr::NoEditRight;
    case RoleAction::Remove: break;
    }
    return dataerr::NoDeleteRight;
}

}  // namespace nv
