#include "reports/addons/ScratchRows.h"

#include "platform/db/Command.h"
#include "reports/engine/ScratchStore.h"

namespace nv::report::addons {

QString writeRows(ScratchStore& scratch, const QList<ColumnDecl>& columns, size_t count,
                  const std::function<QList<Value>(size_t)>& row)
{
    const QString table = scratch.create(columns);
    QStringList names;
    for (int c = 0; c < columns.size(); ++c)
        names << QStringLiteral("p%1").arg(c);
    db::Command insert(scratch.connection(), QStringLiteral("INSERT INTO temp.%1 VALUES (:%2)")
                                                 .arg(ScratchStore::quoted(table), names.join(QStringLiteral(", :"))));
    scratch.inSavepoint([&] {
        for (size_t i = 0; i < count; ++i) {
            const QList<Value> values = row(i);
            for (int c = 0; c < names.size(); ++c)
                insert.bind(names.at(c), values.value(c, Value::null()));
            insert.execute();
        }
    });
    return table;
}

}  // namespace nv::report::addons
