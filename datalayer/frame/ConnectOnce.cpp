/*
 * Runs a collection's connect steps and clears them again on failure, writing through the
 * references in the link, so the collection's own members change.
 */
#include "datalayer/frame/ConnectOnce.h"

#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

bool connectOnce(const YearLink& link, DataParent& parent, const QString& source, const std::function<bool()>& attach,
                 const std::function<void()>& release)
{
    if (link.connected)
        return true;
    try {
        link.parent = &parent;
        link.connection = parent.yearContext().yearConnection();
        if (attach()) {
            link.connected = true;
            return true;
        }
    } catch (const NvError& e) {
        errorReporter()->report(e, source, true);
    }
    // Reached both when attach answers false and when an error was caught.
    if (release)
        release();
    link.connection.reset();
    link.parent = nullptr;
    link.status = StatusObjectEnum::SOProcessCancel;
    return false;
}

}  // namespace nv
