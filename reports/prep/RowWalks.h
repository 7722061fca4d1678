#pragma once

#include "reports/engine/ReportCommand.h"
#include "runtime/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nv::report {

class ScratchStore;

// One balance a walk carries: its opening on a group's first row, the two
// movements that raise and lower it, and where it is written (the balance
// before the row may go nowhere).
struct BalanceColumns {
    QString opening;
    QString raise;
    QString lower;
    QString before;  // empty: not written
    QString after;
};

// A running balance over a scratch table in stored order, restarting at each
// run of equal keys (compared exactly: case and blanks count) from the
// opening of the run's first row. Amounts are read typed, Null as 0.
struct RunningBalance {
    QString key;
    std::vector<BalanceColumns> balances;
    // +1: balance + raise - lower; -1: the opposite.
    int sign = 1;
    // When set, the row's sign is +1 where this column is 1, else -1.
    QString natureColumn;
    // When set, 1 goes into this column on the first row of each run; a first
    // key that is empty is not marked, other rows keep their value.
    QString markColumn;
};

// What a walk worked out, kept until it is written: the balance columns of
// every row (row by row, in the order of `columns`) and the rows to mark.
struct RowChanges {
    QStringList columns;
    std::vector<qint64> rowids;
    std::vector<Value> values;
    QString markColumn;
    std::vector<qint64> marked;
};

// Walks the table once and answers its balances without writing them.
RowChanges balanceChanges(ScratchStore& scratch, const QString& table, const RunningBalance& walk);
void writeBalances(ScratchStore& scratch, const QString& table, const RowChanges& changes);
void writeMarks(ScratchStore& scratch, const QString& table, const RowChanges& changes);
// Rows a copy leaves out once they count in the balances: those whose date
// column falls outside [from, to] (ISO text) unless `keep` is 1 in them.
struct PeriodCut {
    QString date;
    QString keep;
    QByteArray from;
    QByteArray to;
};

// Copies the stored query into a new scratch table with the walk's balances
// and marks already in each row, as runBalance over a copy, then the cut's
// DELETE, then the marks set again over the rows left, would leave it. With
// `idleRowsOut`, the walk's amounts that are Null are written as 0 and a row
// whose opening and movements are all 0 is left out before the walk, as the
// ledgers' clean-up before runBalance leaves them.
// Answers an empty name, leaving nothing behind, when the query's rows hold
// values that are not plain (PlainValues.h): the caller takes the long way.
QString copyWithBalances(ScratchStore& scratch, const QString& query, const ReportCommand& command,
                         const RunningBalance& walk, const PeriodCut& cut = {}, bool idleRowsOut = false);
// Walks the table once, writing every row's balances (and marks) under one savepoint.
void runBalance(ScratchStore& scratch, const QString& table, const RunningBalance& walk);
// The ledger's walk: SalAnt before and Saldos after each row, by the account's
// nature, and the first row of each account marked in `markColumn` when given.
RunningBalance ledgerBalance(const QString& markColumn);

// Sets IsSaldo = 1 on the first row of each run of one CodigoCuenta; a
// first code that is empty is not flagged, other rows keep their value.
void MarkFirstAccountRows(ScratchStore& scratch, const QString& table);
// Statement balances into Saldo: customers rise with Cargos, suppliers with Abonos.
void RunningBalanceCxc(ScratchStore& scratch, const QString& table, const QString& keyColumn);
void RunningBalanceCxp(ScratchStore& scratch, const QString& table, const QString& keyColumn);
// Kardex balances in units and value, before and after each row.
void CalculaSaldosKardex(ScratchStore& scratch, const QString& table, const QString& keyColumn);

}  // namespace nv::report
