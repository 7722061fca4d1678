#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <span>

namespace nv {

class PrintBag;

// The company's print formats and places for inventory documents.
struct InventoryPrintFormats {
    QString amount = QStringLiteral("#,##0.00;(#,##0.00);0.00");
    QString unit = QStringLiteral("#,##0.0000");
    int decimals = 2;
};

// What a printed inventory document's header shows, read from the stored
// document, its account and the company.
struct InventoryPrintHeader {
    QString place;  // the company's municipality
    QDate date;
    QString number;
    QString accountCode;
    QString registration;
    QString address;
    QString telephone;
    QString nit;
    QString lineOfBusiness;
    QString municipality;
    QString department;
    QString salesperson;
    QString accountName;
    QString paymentTerm;
    Currency gross;
    Currency discount;
    Currency exempt;
    Currency tax;
    Currency perception;
    Currency receivable;  // the account's receivable balance, on every document
    QString currencyWord;
    QString companyName;
    QString monthName;
    QTime printTime;
    QString user;
    QString concepto;
    QString tradeName;
    QString reference;
    QString contact;
    QString branchName;
};

struct InventoryPrintLine {
    QString code;
    QString name;
    Currency quantity;
    ExactDecimal salePrice;
    ExactDecimal cost;
    QString reference;
    Currency discount;
    bool exempt = false;
};

// The header's keys in the layout's order; the general total leaves the
// perception out.
void addInventoryPrintHeader(PrintBag& header, const InventoryPrintHeader& values,
                             const InventoryPrintFormats& formats);

// Each line's keys with its row from 1, the concept in four rows of 50
// characters after the lines, and "Rows".
void addInventoryPrintLines(PrintBag& details, std::span<const InventoryPrintLine> lines, const QString& concepto,
                            const InventoryPrintFormats& formats);

}  // namespace nv
