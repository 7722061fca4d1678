#include "accounting/periods/ClosedDays.h"

#include "datalayer/company/clsLockDates.h"
#include "platform/db/Recordset.h"

namespace nv {

QList<ClosedDay> closedDays(clsLockDates& lockDates)
{
    QList<ClosedDay> days;
    for (db::Recordset rows = lockDates.GetRecordSet(); !rows.eof(); rows.moveNext())
        days.append({rows.field(QStringLiteral("ID")).toInt32(), rows.field(QStringLiteral("Fecha")).toDate()});
    return days;
}

}  // namespace nv
