#pragma once

#include <QDate>

namespace nv {

namespace db {
class Connection;
}

// The month snapshots of the documents: customer and supplier balances
// (SaldosCuentas) and article balances (SaldosArticulos). Triggers of the year
// file take away the rows of every month a document write changes, so a month
// without rows is one to build again and a month with rows is current. A
// calendar month whose previous month has its rows is built from them and the
// month's own documents: it costs the month, not the year.
namespace snapshots {

enum class Table { Accounts, Articles };

// Puts the triggers in the file when they are missing; the first time every
// month of both tables is to be built again.
void ensureTriggers(db::Connection& connection, int year);

// The month close of one table for the month of `first` over first..last, as
// the stored query gives it, with the table's corrections of empty amounts
// (and of services). Writes in the caller's transaction.
void closeMonth(db::Connection& connection, int year, Table table, const QDate& first, const QDate& last);

// Builds again, in one transaction, the months up to `month` (1..12) of the
// table that lack their rows, so that a report reads what is posted.
void bringCurrent(db::Connection& connection, int year, Table table, int month);

}  // namespace snapshots

}  // namespace nv
