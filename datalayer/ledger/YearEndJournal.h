#pragma once

#include "platform/errors/DataErrors.h"

#include <QString>
#include <functional>

namespace nv {

namespace db {
class Connection;
}

// How the year end's entries are written: the user they carry and how an
// entry of the year-end journal type (3) is numbered; `defaultDigit` ("1",
// "2", "3") is the entry's place in its run. Rights are the caller's matter.
struct YearEndPolicy {
    QString user;
    std::function<QString(const QString& defaultDigit)> number;
};

// The one year-end core of the journal and of the period workers.
namespace yearend {

// A closing refused because a result account does not stand at zero after
// the liquidation on file (a posting or a void since); the detail names the
// account: "La cuenta 41101 Ventas tiene saldo deudor de 150.00".
inline constexpr DataErrorCode NotLiquidated{
    dataerr::component(0x23a), u"Debe liquidar de nuevo las cuentas de resultado antes de la partida de cierre"};

// The file holds entries whose key begins with `prefix` ("LIQ", "CIE1":
// capitals and digits, the last neither Z nor 9).
bool hasEntries(db::Connection& connection, const QString& prefix);

// The entry is one the year end writes (the liquidation, the closing or the
// opening): a rerun replaces it, so it is no entry to edit by hand.
bool isYearEndEntry(const QString& control);

// The highest entry number of type 3 plus one, or seven blanks and the
// default digit when the year has none.
QString numberOrDefault(db::Connection& connection, const QString& defaultDigit);

// Writes the result liquidation LIQ1 (debtor result accounts of type `tid`
// into `pyg`), LIQ2 (creditor ones of type `tia`) and LIQ3 (`pyg` into the
// profit `uti` or the loss `per`), dated 31 December of `year`, replacing
// earlier ones, in one transaction.
void liquidate(db::Connection& connection, int year, const QString& pyg, const QString& per, const QString& uti,
               const QString& tia, const QString& tid, const YearEndPolicy& policy);

// The two result types of the liquidation as the person last gave them on this
// workstation; blank where unknown.
struct ResultTypes {
    QString creditor;
    QString debtor;
};

// Writes the closing entry CIE1 of `year` and the opening entry APE1 of the
// next year's file (`nextPath`, opened with `nextKey`), replacing earlier ones,
// in one transaction over both files. An unbalanced close is refused
// (0x8004021C under `source`), and so is one over a result account the
// liquidation on file no longer clears (NotLiquidated), with nothing written:
// every posting account of the types the liquidation took, also of a type
// that had no balance then (known from `resultTypes`).
void closeAndOpen(db::Connection& connection, int year, const QString& nextPath, const QString& nextKey,
                  const YearEndPolicy& policy, const QString& source, const ResultTypes& resultTypes = {});

// Copies into the next year's file (`next`, its own open connection; attached
// with `nextKey` when something is to be copied) the accounts, account types
// and journal types it lacks, in one transaction; every account there gets the
// zero balance rows of the months it lacks.
void copyChart(db::Connection& connection, db::Connection& next, const QString& nextKey);

}  // namespace yearend
}  // namespace nv
