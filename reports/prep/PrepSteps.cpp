/*
 * Supplies the steps that preparations are built from: quoting a scratch table's name, reading a
 * dialog option, copying a stored query and walking rows. eachRow walks a scratch table that is
 * already filled, while readQuery runs a stored query with the command's values and makes no
 * table. Both pass the same open recordset to the callback for each row, so the callback must take
 * what it needs before it returns.
 */
#include "reports/prep/PrepSteps.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "reports/engine/ScratchStore.h"
#include "runtime/NvError.h"

namespace nv::report::prep {

namespace {
const QString Source = QStringLiteral("basReportes");
}

// A quote inside the name is doubled, so a"b becomes temp."a""b". The result is for SQL text only;
// quoting it again would name another table.
QString onTemp(const QString& table)
{
    QString name = table;
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("temp.\"") + name + QLatin1Char('"');
}

qint64 option(const clsParameters& parameters, const char* name)
{
    const ParameterRef item = parameters.Item(QString::fromLatin1(name));
    if (!item)
        return 0;
    const Value value = item->Value();
    if (value.isNull() || value.isEmpty() || value.isMissing())
        return 0;
    if (value.isNumeric())
        return value.toInt64();
    // Text is trimmed before it is read, so " 1 " counts as 1, while "1.5" or "x" throws instead
    // of passing for 0.
    const QString text = value.textOr().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok)
        throw NvError(rt::TypeMismatch,
                      QStringLiteral("La opción %1 del reporte no es un número: \"%2\"").arg(QString::fromLatin1(name), text),
                      Source);
    return number;
}

PreparedData copied(ScratchStore& scratch, const char* query, ReportCommand& command)
{
    return {{scratch.copyQuery(QString::fromLatin1(query), command)}, {}};
}

void numberLines(ScratchStore& scratch, const QString& table)
{
    // A fresh scratch table holds its rows under consecutive rowids in the
    // order they were inserted: one statement numbers them.
    const QString t = onTemp(table);
    scratch.execute(QStringLiteral("UPDATE %1 SET Item = rowid - (SELECT min(rowid) FROM %1) + 1").arg(t));
}

Currency amount(const Value& value)
{
    return storedAmount(value);
}

void eachRow(ScratchStore& scratch, const QString& table, const QString& columns,
             const std::function<void(qint64, const db::Recordset&)>& visit)
{
    db::Recordset rows;
    // The column list goes into the statement as written, so a caller quotes its own names where
    // needed.
    rows.openStatic(db::Command(scratch.connection(),
                                QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(columns, onTemp(table))));
    for (; !rows.eof(); rows.moveNext())
        visit(rows.field(0).toInt64(), rows);
}

void readQuery(ScratchStore& scratch, const QString& queryName, const ReportCommand& command,
               const std::function<void(const db::Recordset&)>& visit)
{
    const QString sql = db::QueryStore(scratch.connection(), db::QueryStore::Layout::DataFile).sqlText(queryName);
    db::Recordset rows;
    rows.openStatic(command.bound(scratch.connection(), sql));
    for (; !rows.eof(); rows.moveNext())
        visit(rows);
}

}  // namespace nv::report::prep
