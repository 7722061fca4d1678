#pragma once

#include "datalayer/ledger/StoProcPartidaContable.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace nv {

class PrintBag;

// What a printed cash document shows of its company and of the moment.
struct CashPrintCompany {
    QString municipio;
    QString nombre;
    QString usuario;
    QString currencyWord;
    QTime hora;
};

struct CashPrintDocument {
    QDate fecha;
    QString numero;
    std::optional<QString> cobrador;  // none without a salesperson
    QString nombre;
    Currency valorBruto;
    QString concepto;
    QString numeroCuenta;  // the bank account number of the cash account
};

// The document's own journal entry: its number and its rows rolled up by account level.
struct CashPrintEntry {
    QString numero;
    QList<PartidaContableRow> rows;
};

// One document the payment was applied to, as stored.
struct CashPrintApplied {
    QString tipo;
    QString numero;
    QDate fecha;
    QString cuenta;
    QString nombre;
    Currency valor;
    Currency saldo;  // before this payment
};

// The two bags of a cash document's print: header values, then numbered
// detail rows (entry rows, the concept in two rows that take no number of
// their own, applied documents) and their count.
void fillCashPrint(PrintBag& header, PrintBag& details, const CashPrintCompany& company,
                   const CashPrintDocument& document, const std::optional<CashPrintEntry>& entry,
                   const QList<CashPrintApplied>& applied);

}  // namespace nv
