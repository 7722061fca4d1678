#pragma once

#include <QString>

namespace nv {

// How the last add, update or removal of a security collection ended.
enum StatusObjectEnum : qint16 {
    SONormal = 0,
    SONotRight = 4,
    SOProcessing = 7,
    SOProcessCancel = 11,
};

// The mode in which the user editor opens a user.
enum class OpenModeEnum : qint16 {
    Append = 1,
    Edit = 2,
};

// The user who bypasses every role request and alone may edit roles (exact letter case).
inline QString supervisorCode()
{
    return QStringLiteral("Supervisor");
}

}  // namespace nv
