#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"

namespace nv {

// The amounts a printed sales document shows, worked from what is stored.

struct SalesStoredAmounts {
    Currency taxableGross;  // ValorBruto
    Currency discount;      // ValorDescuento
    Currency exemptGross;   // ValorExento
    Currency tax;           // ValorImpuesto
    Currency perception;    // ValorPercepcion, negative for a withholding
};

struct SalesPrintTotals {
    Currency net;              // "TotalNeto"
    Currency discountWithTax;  // "TotalDescuentoF"
    Currency subTotal;         // "SubTotal"
    Currency general;          // "TotalGeneral": what the customer owes, perception included
    Currency cif;              // "CIF": with freight and insurance, never the perception
};

SalesPrintTotals salesPrintTotals(const SalesStoredAmounts& stored, Currency taxRate, Currency freight, int decimals);

enum class SalesPrintClass { Taxed, ZeroRated, Exempt };

// Exempt when the article or the customer is; zero-rated when the customer is.
SalesPrintClass salesPrintClass(bool articleExempt, bool customerExempt, bool customerZeroRated);

struct SalesPrintLineInput {
    Currency quantity;
    ExactDecimal price;
    Currency discountPercent;
    SalesPrintClass kind = SalesPrintClass::Taxed;
};

struct SalesPrintLine {
    ExactDecimal netPrice;          // "PrecioVentaSinD": the price less its discount
    ExactDecimal priceShown;        // "PrecioVentaF": with tax on a taxed line
    ExactDecimal netPriceShown;     // "PrecioVentaFSinD"
    Currency exemptSale;            // "VentaExenta"
    Currency exemptUnitNet;         // "VentaExentaSinD": one unit, not the quantity
    Currency taxableSale;           // "VentaGravada"
    Currency taxableSaleNet;        // "VentaGravadaSinD", not printed for an exempt line
    Currency taxableSaleWithTax;    // "VentaGravadaF"
    Currency taxableSaleNetWithTax; // "VentaGravadaFSinD"
};

SalesPrintLine salesPrintLine(const SalesPrintLineInput& line, Currency taxRate, int decimals, int priceDecimals);

}  // namespace nv
