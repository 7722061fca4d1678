#pragma once

#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QHash>
#include <QList>
#include <QString>

namespace nv {

namespace db {
class Connection;
}

// The month balances (Saldos) follow the journal. Triggers of the year file
// add the figures of every journal line to the rows of its account and of each
// account of the chart whose code begins that code, in the months the line
// counts in, whoever writes the line and in the transaction that writes it: a
// report never reads a month behind what is posted. The rows stay what the
// month close of each calendar month writes.
namespace ledgerbalances {

// Puts the triggers of working year `year` in the file when they are missing
// (a file from before them, or one renamed to another year) and then rebuilds
// the twelve months once, all in one transaction. Cheap when they are there.
void ensureCurrent(db::Connection& connection, int year);

// Whether the file keeps its month balances current for `year`.
bool isCurrent(db::Connection& connection, int year);

// Writes the twelve month rows of chart account `code` (just added to the
// chart) with the figures of the lines already posted under its code.
void writeAccountMonths(db::Connection& connection, int year, const QString& code);

// The working year whose month balances the triggers of `schema` keep, when
// the journal's tables and the balances there carry those triggers and no
// other (nor a temporary one of the connection); 0 otherwise.
int keptYear(db::Connection& connection, const QString& schema);

// SQL of the number of months of the year (1 to 12) that chart account
// `account` (a table alias of Catalogo) has its row for in `schema`'s Saldos:
// (Mes, CodigoCuenta) is unique, so 12 means every month.
QString monthRowsOf(const QString& account, const QString& schema);

// What yeartriggers::monthOfDate gives for a stored date.
int monthOf(const Value& date, int year);

// A journal line as it reaches the month balances: its stored code and
// amounts, the month it counts in (a line whose entry is missing counts in
// none and is left out), and -1 for a line taken away.
struct LineFigures {
    QString code;
    Value cargos;
    Value abonos;
    int month = 13;
    int sign = 1;
};

// Adds journal lines to the month balances of `schema` as its triggers add
// each line, all at once: for a writer of many lines at a time that writes
// them with the triggers set aside (db::TriggersOff), in the same transaction.
void addLines(db::Connection& connection, const QString& schema, const QList<LineFigures>& lines);

// What addLines would add to the closing balance (SaldoActual) of month
// `month` of each chart account of `schema`, by the account's stored code:
// what a reader of that month's balances has yet to count.
QHash<QString, Currency> closingMoves(db::Connection& connection, const QString& schema,
                                      const QList<LineFigures>& lines, int month);

}  // namespace ledgerbalances

}  // namespace nv
