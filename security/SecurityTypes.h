#pragma once

#include "platform/errors/DataEnums.h"

#include <QString>

namespace nv {

// The mode in which the user editor opens a user.
enum class OpenModeEnum : qint16 {
    Append = 1,
    Edit = 2,
};

// The write rights stored in a user's row.
struct UserRights {
    bool append = false;
    bool edit = false;
    bool remove = false;
};

// The user who bypasses every role request and alone may edit roles (exact letter case).
inline QString supervisorCode()
{
    return QStringLiteral("Supervisor");
}

}  // namespace nv
