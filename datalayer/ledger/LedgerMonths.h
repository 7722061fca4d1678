#pragma once

#include <QDate>

namespace nv {

namespace db {
class Connection;
}

// Rebuilds the month of `first` in Saldos from the journal lines (through the
// stored query SQLContabSaldoMensual over `first`..`last`): one row per account
// of the chart, each with the figures of every account whose code begins with
// its own. One transaction (a savepoint inside the caller's): a failure leaves
// the month as it was. The one month rebuild of the journal.
void rebuildLedgerMonth(db::Connection& connection, const QDate& first, const QDate& last);

// The month close of Saldos in working year `year`: what rebuildLedgerMonth
// writes, but a calendar month of a file whose balances follow the journal is
// built from the previous month's closing balances and the month's own lines,
// so it costs the month, not the year.
void closeLedgerMonth(db::Connection& connection, int year, const QDate& first, const QDate& last);

// Rebuilds the twelve months of working year `year` in Saldos, as
// rebuildLedgerMonth does each calendar month, in one pass over the journal.
void rebuildLedgerYear(db::Connection& connection, int year);

}  // namespace nv
