#include "datalayer/company/ControlKeys.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QString>

namespace nv {

namespace {

// The highest number handed out per year file in this process.
QHash<QString, qint64>& handedOut()
{
    static QHash<QString, qint64> highest;
    return highest;
}

}  // namespace

qint64 takeControlNumber(db::Connection& year)
{
    qint64& highest = handedOut()[year.path()];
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
    highest = number;
    return number;
}

}  // namespace nv
