#include "datalayer/company/ControlKeys.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <algorithm>

namespace nv {

namespace {

// The highest number handed out per year file in this process; workstations
// simulated on threads share it, so it is read and written under its lock.
struct HandedOut {
    QMutex lock;
    QHash<QString, qint64> highest;
};

HandedOut& handedOut()
{
    static HandedOut numbers;
    return numbers;
}

qint64 highestHandedOut(const QString& path)
{
    HandedOut& numbers = handedOut();
    QMutexLocker locker(&numbers.lock);
    return numbers.highest.value(path);
}

void noteHandedOut(const QString& path, qint64 number)
{
    HandedOut& numbers = handedOut();
    QMutexLocker locker(&numbers.lock);
    qint64& highest = numbers.highest[path];
    highest = std::max(highest, number);
}

}  // namespace

qint64 takeControlNumber(db::Connection& year)
{
    const qint64 highest = highestHandedOut(year.path());
    db::Command append(year, QStringLiteral("INSERT INTO control DEFAULT VALUES"));
    append.execute();
    qint64 number = append.lastInsertId();
    if (number <= highest) {
        // A rolled-back transaction took the numbers up to `highest`: skip past them.
        db::Command(year, QStringLiteral("DELETE FROM control WHERE CONTROL = :number"))
            .bind(QStringLiteral("number"), Value(number))
            .execute();
        number = highest + 1;
        db::Command(year, QStringLiteral("INSERT INTO control (CONTROL) VALUES (:number)"))
            .bind(QStringLiteral("number"), Value(number))
            .execute();
    }
    noteHandedOut(year.path(), number);
    return number;
}

}  // namespace nv
