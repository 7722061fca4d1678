/*
 * Creates the optional tracker by its component name and hands it over as a shared pointer.
 */
#include "app/shell/UserTracker.h"

#include "platform/components/ComponentRegistry.h"

namespace nv {

const QString UserTracker::ComponentName = QStringLiteral("KXQUsrTrk16.clsMain");

std::shared_ptr<UserTracker> createUserTracker()
{
    std::unique_ptr<QObject> created = componentRegistry().create(UserTracker::ComponentName);
    auto* tracker = qobject_cast<UserTracker*>(created.get());
    if (!tracker)
        return nullptr;
    // Released only after the cast succeeds; otherwise `created` deletes the object on return.
    created.release();
    return std::shared_ptr<UserTracker>(tracker);
}

}  // namespace nv
