#include "datalayer/frame/WriteTogether.h"

#include "datalayer/frame/YearContext.h"
#include "platform/db/Connection.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

// Held while the work runs.
std::shared_ptr<db::Connection> yearFile(const YearContext& year)
{
    std::shared_ptr<db::Connection> connection = year.yearConnection();
    if (!connection)
        throw NvError::runtime(rt::ObjectNotSet);
    return connection;
}

}  // namespace

void writeTogether(const YearContext& year, const std::function<void()>& work)
{
    const std::shared_ptr<db::Connection> connection = yearFile(year);
    db::Transaction transaction(*connection);
    work();
    transaction.commit();
}

void readTogether(const YearContext& year, const std::function<void()>& work)
{
    const std::shared_ptr<db::Connection> connection = yearFile(year);
    const db::ReadScope reads(*connection);
    work();
}

std::optional<YearStamp> yearStamp(const YearContext& year)
{
    const std::shared_ptr<db::Connection> connection = year.yearConnection();
    if (!connection)
        return std::nullopt;
    const db::Connection::ChangeStamp stamp = connection->changeStamp();
    return YearStamp{stamp.others, stamp.own};
}

}  // namespace nv
