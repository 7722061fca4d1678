#include "platform/db/tests/DbTestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace nv::db::test {

QString DbTest::scratchTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/nvdb-XXXXXX");
}

std::shared_ptr<Connection> DbTest::create(const QString& name, const QString& key)
{
    OpenOptions options;
    options.key = key;
    options.create = true;
    options.lockWait = {10, 5};
    return Connection::open(path(name), options);
}

std::shared_ptr<Connection> DbTest::reopen(const QString& name, const QString& key, LockWait wait)
{
    OpenOptions options;
    options.key = key;
    options.lockWait = wait;
    return Connection::open(path(name), options);
}

Recordset DbTest::query(Connection& connection, const QString& sql)
{
    Recordset rs;
    rs.openStatic(Command(connection, sql));
    return rs;
}

Value DbTest::scalar(Connection& connection, const QString& sql)
{
    return query(connection, sql).field(0);
}

}  // namespace nv::db::test
