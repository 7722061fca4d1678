#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace nv {
class clsParameters;
}

namespace nv::report {
class ScratchStore;
}

namespace nv::report::addons {

// What a movement of a cash account shows on its line.
struct BankLine {
    QString cuentaEfectivo;
    qint32 tipo = 0;
    QString nombreTipo;
    QString nombreEfectivo;
    QDate fecha;
    QString numero;
    QString nombre;
    Currency cargos;
    Currency abonos;
};

// One movement as the bank book's query gives it, in account, date, kind and
// number order; `saldoAnterior` is the account's balance before the period,
// Null when nothing came before.
struct BankMovement {
    BankLine line;
    std::optional<Currency> saldoAnterior;
};

// One line of the bank book: a movement with the balances around it.
struct BankBookRow {
    BankLine line;
    Currency saldoAnterior;
    Currency saldoActual;
};

// One line per movement, in order; each account's balance starts from its
// first movement's opening (0 when Null) and runs by charges less credits.
std::vector<BankBookRow> bankBook(const std::vector<BankMovement>& movements);

// The rows written once, in order, to a new scratch table of the run; answers its name.
QString writeBankBook(ScratchStore& scratch, const std::vector<BankBookRow>& rows);

// Fills the bank book of a run from "FECINI", "FECFIN" and "CODIGOBANCO"
// ("%" for every account): the query read once. Answers the table's name,
// also when no movement qualifies.
class StoProcCHQLibroBancos {
public:
    QString GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const;
};

}  // namespace nv::report::addons
