#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace nv::report {
class ScratchStore;
}

namespace nv::report::addons {

// One row of the month's ledger query: an account's opening at the month's
// start and one day's movements (none for an account without movements).
// Rows come grouped by account, dates ascending.
struct LedgerMonthRow {
    Currency salAnt;
    std::optional<QDate> fecha;
    QString codigoCuenta;
    QString nombreCuenta;
    Currency cargos;
    Currency abonos;
    qint32 naturaleza = 1;
};

// One row of the day ledger: an account on one day of the range.
struct DayLedgerRow {
    QDate fecha;
    QString codigoCuenta;
    QString nombreCuenta;
    Currency saldoAnterior;
    Currency debe;
    Currency haber;
    Currency saldoActual;
    qint32 naturaleza = 1;

    friend bool operator==(const DayLedgerRow&, const DayLedgerRow&) = default;
};

// The day ledger of [first, last], accounts in query order, each with one row
// per day. Movements before the range fold into the opening balance, later
// ones are left out, rows of one day add up. An account gets rows when it
// opens the range non-zero or moves inside it.
std::vector<DayLedgerRow> dayLedger(const std::vector<LedgerMonthRow>& rows, const QDate& first, const QDate& last);

// The rows written once, in order, to a new scratch table of the run; answers its name.
QString writeDayLedger(ScratchStore& scratch, const std::vector<DayLedgerRow>& rows);

}  // namespace nv::report::addons

namespace nv {
class clsParameters;
}

namespace nv::report::addons {

// Fills the day ledger of a run from "FECHAI", "FECHAF" and "MAYORSIZE":
// the month's ledger query of the first day, read once. Answers the table's name.
class stoProcConCajaDiarioMayor {
public:
    QString GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const;
};

}  // namespace nv::report::addons
