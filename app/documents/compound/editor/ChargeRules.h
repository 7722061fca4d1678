#pragma once

#include "runtime/Currency.h"

#include <QList>
#include <QString>

namespace nv {

// One row of the charges grid, apart from the widget.
struct ChargeRow {
    QString id;          // link row key of a charge shown from the bundle
    QString cuenta;      // account code, 10 characters right-aligned
    QString nombre;      // the account's name
    QString concepto;
    QString total;       // amount as shown ("#,##0.00;(#,##0.00); ")
    qint32 index = 0;    // position of the charge's link in the bundle; 0 for a typed row
    QString referencia;  // ledger account of the invoice's customer
};

// The charges grid always offers ten rows, more when a stored bundle holds more.
constexpr int ChargeRowsShown = 10;

inline const QString ChargeAmountPattern = QStringLiteral("#,##0.00;(#,##0.00); ");

// An amount as the grid and the total boxes show it; zero is one blank.
QString chargeAmountText(Currency amount);
// A shown amount read back; a blank or the zero blank reads as 0.
Currency chargeAmountOf(const QString& shown);
// A typed amount as committed: its leading number made positive, then shown.
QString committedChargeAmount(const QString& typed);
// A typed account code: trimmed, cut to 10 characters and right-aligned.
QString chargeAccountCode(const QString& typed);

// Whether a cell may be edited: never the name, and the concept and amount
// only in a row that has an account.
bool chargeCellEditable(const QString& columnKey, const QString& rowAccount);

// The sum of the rows' amounts.
Currency chargesTotal(const QList<ChargeRow>& rows);

// The other row than `row` that already bills the account; -1 for none.
int chargeRowOfAccount(const QList<ChargeRow>& rows, int row, const QString& account);

}  // namespace nv
