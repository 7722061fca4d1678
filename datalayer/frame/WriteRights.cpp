#include "datalayer/frame/WriteRights.h"

namespace nv {

bool hasRight(const UserRights& rights, RoleAction action)
{
    switch (action) {
    case RoleAction::Add: return rights.append;
    case RoleAction::Update: return rights.edit;
    case RoleAction::Remove: break;
    }
    return rights.remove;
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
