#include "datalayer/frame/SeenRow.h"

#include "platform/db/Recordset.h"

namespace nv {

QList<Value> rowValues(const db::Recordset& row, const QStringList& columns)
{
    QList<Value> values;
    values.reserve(columns.size());
    for (const QString& column : columns)
        values.append(row.field(column));
    return values;
}

bool changedSinceSeen(const QList<Value>& seen, const QList<Value>& current)
{
    return !seen.isEmpty() && seen != current;
}

}  // namespace nv
