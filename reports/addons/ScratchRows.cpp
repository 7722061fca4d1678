/*
 * Creates a scratch table and fills it by position with the rows a callback supplies, giving the
 * report writers one shared way to store their results.
 */
#include "reports/addons/ScratchRows.h"

#include "platform/db/RowCopy.h"
#include "reports/engine/ScratchStore.h"

namespace nv::report::addons {

QString writeRows(ScratchStore& scratch, const QList<ColumnDecl>& columns, size_t count,
                  const std::function<QList<Value>(size_t)>& row)
{
    // Created before any row is asked for, so a count of 0 still yields a named, empty table.
    const QString table = scratch.create(columns);
    db::RowWrite insert(scratch.connection(), QStringLiteral("INSERT INTO temp.%1 VALUES (%2)")
                                                   .arg(ScratchStore::quoted(table), ScratchStore::places(columns.size())));
    scratch.inSavepoint([&] {
        for (size_t i = 0; i < count; ++i) {
            // A list shorter than the columns is filled up with Null, and values beyond the last
            // column are ignored.
            const QList<Value> values = row(i);
            for (int c = 0; c < int(columns.size()); ++c)
                insert.set(c, values.value(c, Value::null()));
            insert.write();
        }
    });
    return table;
}

}  // namespace nv::report::addons
