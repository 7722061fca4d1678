#pragma once

#include <QDate>
#include <QList>

namespace nv {

class clsLockDates;

// One closed day of a working year: its row's ID and its date.
struct ClosedDay {
    qint32 id = 0;
    QDate day;
};

// Every closed day of the collection's year, as the table gives them.
QList<ClosedDay> closedDays(clsLockDates& lockDates);

}  // namespace nv
