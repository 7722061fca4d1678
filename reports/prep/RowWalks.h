#pragma once

#include <QString>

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
};

// Walks the table once, writing every row's balances under one savepoint.
void runBalance(ScratchStore& scratch, const QString& table, const RunningBalance& walk);

// The ledger pass: SalAnt before and Saldos after each row, by the account's nature.
void RunningBalances(ScratchStore& scratch, const QString& table);
// Sets IsSaldo = 1 on the first row of each run of one CodigoCuenta; a
// first code that is empty is not flagged, other rows keep their value.
void MarkFirstAccountRows(ScratchStore& scratch, const QString& table);
// Statement balances into Saldo: customers rise with Cargos, suppliers with Abonos.
void RunningBalanceCxc(ScratchStore& scratch, const QString& table, const QString& keyColumn);
void RunningBalanceCxp(ScratchStore& scratch, const QString& table, const QString& keyColumn);
// Kardex balances in units and value, before and after each row.
void CalculaSaldosKardex(ScratchStore& scratch, const QString& table, const QString& keyColumn);

}  // namespace nv::report
