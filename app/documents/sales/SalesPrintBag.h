#pragma once

#include "app/documents/sales/SalesPrintAmounts.h"

#include <QString>

namespace nv {

class PrintBag;

// The company's print formats and places.
struct SalesPrintFormats {
    QString amount = QStringLiteral("#,##0.00;(#,##0.00);0.00");
    QString price = QStringLiteral("#,##0.0000");
    int decimals = 2;
    int priceDecimals = 4;
};

// Values the user enters in the editor for printing only.
struct SalesPrintExtras {
    Currency freight;  // "Gastos"
    Currency netWeight;
    Currency grossWeight;
};

// The header's figures: totals, the total in words and the freight lines.
void addSalesPrintTotals(PrintBag& header, const SalesStoredAmounts& stored, const SalesPrintExtras& extras,
                         Currency taxRate, const QString& currencyWord, const SalesPrintFormats& formats);

// The figures of line `row` (from 1), each name followed by the row; a rate
// article prints no quantity or prices.
void addSalesPrintLineFigures(PrintBag& details, int row, const SalesPrintLineInput& line, bool rateArticle,
                              Currency taxRate, const SalesPrintFormats& formats);

}  // namespace nv
