#pragma once

#include <QDate>
#include <QStringList>

namespace nv {

namespace db {
class Connection;
}

// Replaces the rows of month `month` of a snapshot table (SaldosCuentas,
// SaldosArticulos) with those of its stored query over `first`..`last`, and
// turns empty amounts into 0 in every month. `columns`: the key column, then
// the amounts. Writes in the caller's transaction.
void writeSnapshot(db::Connection& connection, const QString& table, const QString& query, const QStringList& columns,
                   int month, const QDate& first, const QDate& last);

// The customer and supplier balances of every account (SaldosCuentas).
void writeAccountSnapshot(db::Connection& connection, int month, const QDate& first, const QDate& last);

}  // namespace nv
