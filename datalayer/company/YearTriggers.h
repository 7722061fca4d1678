#pragma once

#include <QString>
#include <QStringList>

namespace nv::yeartriggers {

// The triggers the program puts in a year file, written here for every
// program that opens a year: the month balances of the journal (Saldos) and
// the month snapshots of documents (SaldosCuentas, SaldosArticulos). The
// ledger and the period workers put them in place; the year's schema check
// knows them by this text. A trigger's name carries the year whose month
// bounds its text holds.

// SQL of the month a stored date (an SQL expression) counts in for the month
// balances of `year`: 0 before the year, 1..12 within it, 13 after it or
// without a date (then it counts in no month).
QString monthOfDate(const QString& date, int year);

// The journal's month balances.
QString ledgerPrefix();
const QStringList& ledgerKinds();
// Quoted, as the statements write it.
QString ledgerTriggerName(int year, const QString& kind);
QStringList ledgerStatements(int year);
// Every leading part of a stored code (an SQL expression), as the chart stores codes.
QString codePrefixes(const QString& code);
// The twelve months as a table of one column, Mes.
QString twelveMonths();
// A journal line's figures (columns code, c, a, net) of table alias `row`,
// with `sign` -1 to take them away.
QString lineFigures(const QString& row, int sign);

// The documents' month snapshots.
struct SnapshotTable {
    QString table;
    QString key;     // the key column: account or article
    QString master;  // the master table that gives a row to each key
    QStringList amounts;
};
const SnapshotTable& snapshotAccounts();
const SnapshotTable& snapshotArticles();
QString snapshotPrefix();
QStringList snapshotStatements(int year);
// Takes away the rows of every month of `table`.
QString allStale(const QString& table);

}  // namespace nv::yeartriggers
