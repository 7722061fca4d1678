#include "datalayer/frame/WriteTogether.h"

#include "datalayer/frame/YearContext.h"
#include "platform/db/Connection.h"
#include "runtime/NvError.h"

namespace nv {

void writeTogether(const YearContext& year, const std::function<void()>& work)
{
    const std::shared_ptr<db::Connection> connection = year.yearConnection();
    if (!connection)
        throw NvError::runtime(rt::ObjectNotSet);
    db::Transaction transaction(*connection);
    work();
    transaction.commit();
}

}  // namespace nv
