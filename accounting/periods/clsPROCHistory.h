#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"

#include <QDate>

namespace nv {

// The month close of the balance snapshots: customer and supplier balances
// (SaldosCuentas), article balances (SaldosArticulos) and ledger balances
// (Saldos) of the month of FECHAINICIAL, built from the stored queries over
// FECHAINICIAL..FECHAFINAL. Each close is one transaction and replaces the
// month's rows; a period reversed or outside the year's own year is refused
// (-1) with nothing written. A calendar month costs that month's documents and
// lines: it starts from the previous month's rows, which the year file keeps
// current (see snapshots and ledgerbalances).
class clsPROCHistory {
public:
    QDate FECHAINICIAL;
    QDate FECHAFINAL;
    YearRef CONNECTION;

    ProcResult CierreMensualCuentas();
    // Failures are reported ("CierreMensualArticulos", "clsProcHistory").
    ProcResult CierreMensualArticulos();
    ProcResult CierreMensualPartidas();
    // The year's ledger month balances follow every posting (the file's
    // triggers keep them): a month close would write what they already hold.
    static bool ledgerMonthsKept(const YearRef& year);

private:
    bool periodInYear() const;
};

}  // namespace nv
