/*
 * Rebuilds one month of a balance snapshot table from a stored query. The month's rows are deleted
 * before the insert, so running a month again does not double them, and null amounts are turned
 * into 0 last, once the new rows are there. The account version only supplies the table, query and
 * column names.
 */
#include "accounting/periods/BalanceSnapshot.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"

namespace nv {

void writeSnapshot(db::Connection& connection, const QString& table, const QString& query, const QStringList& columns,
                   int month, const QDate& first, const QDate& last)
{
    db::Command(connection, QStringLiteral("DELETE FROM %1 WHERE mes = :m").arg(table))
        .bind(QStringLiteral("m"), Value(month))
        .execute();
    const QString names = QStringLiteral("mes, %1, ").arg(columns.first()) + columns.mid(1).join(QStringLiteral(", "));
    // The snapshot's own table is the one the stored query may fill.
    db::QueryStore(connection, db::QueryStore::Layout::DataFile)
        .framedCommand(query, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM (%3)").arg(table, names, u"%1"),
                       {table})
        .bind(QStringLiteral("mMes"), Value(month))
        .bind(QStringLiteral("mFechaI"), Value(first))
        .bind(QStringLiteral("mFechaF"), Value(last))
        .execute();
    for (const QString& column : columns.mid(1))
        connection.executeScript(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IS NULL").arg(table, column));
}

void writeAccountSnapshot(db::Connection& connection, int month, const QDate& first, const QDate& last)
{
    writeSnapshot(connection, QStringLiteral("SaldosCuentas"), QStringLiteral("SQLCierreMensualCuentas"),
                  {QStringLiteral("Cuenta"), QStringLiteral("SaldoAnteriorC"), QStringLiteral("SaldoAnteriorP"),
                   QStringLiteral("CargosC"), QStringLiteral("CargosP"), QStringLiteral("AbonosC"),
                   QStringLiteral("AbonosP")},
                  month, first, last);
}

}  // namespace nv
