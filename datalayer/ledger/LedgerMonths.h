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
// the month as it was. The one month rebuild of the journal and the month close.
void rebuildLedgerMonth(db::Connection& connection, const QDate& first, const QDate& last);

}  // namespace nv
