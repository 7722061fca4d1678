/*
 * Splits a long list of values over several statements and passes each row found to a callback, in
 * list order by block but with no order across the whole.
 */
#include "datalayer/documents/InListReads.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace nv {

void forEachInList(db::Connection& connection, const QString& sql, const QList<Value>& values,
                   const std::function<void(const db::Recordset&)>& each)
{
    // 1000 values run as 400, 400 and 200; an empty list runs nothing. A value repeated in two
    // blocks delivers its rows twice.
    constexpr qsizetype Chunk = 400;
    static const QStringList names = [] {
        QStringList all;
        for (qsizetype i = 0; i < Chunk; ++i)
            all << QStringLiteral("c%1").arg(i);
        return all;
    }();
    for (qsizetype first = 0; first < values.size(); first += Chunk) {
        const qsizetype count = std::min(Chunk, values.size() - first);
        // Three values give ":c0, :c1, :c2".
        db::Command select(connection, sql.arg(QLatin1Char(':') + names.mid(0, count).join(QStringLiteral(", :"))));
        select.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            select.bind(names.at(i), values.at(first + i));
        db::Recordset rows;
        rows.openStatic(select);
        for (; !rows.eof(); rows.moveNext())
            each(rows);
    }
}

}  // namespace nv
