/*
 * Keeps the process-wide set of windows behind one function-local slot, created at first use.
 */
#include "security/SecurityWindows.h"

#include "runtime/NvError.h"

namespace nv {

namespace {

ServiceSlot<SecurityWindows>& slot()
{
    static ServiceSlot<SecurityWindows> installed;
    return installed;
}

}  // namespace

std::shared_ptr<SecurityWindows> securityWindows()
{
    // Held as a shared_ptr, so the windows outlive a replacement made while the caller still uses
    // them.
    std::shared_ptr<SecurityWindows> installed = slot().get();
    if (!installed)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("nv::securityWindows"));
    return installed;
}

std::shared_ptr<SecurityWindows> setSecurityWindows(std::shared_ptr<SecurityWindows> windows)
{
    return slot().exchange(std::move(windows));
}

}  // namespace nv
