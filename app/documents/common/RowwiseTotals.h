#pragma once

#include "runtime/Currency.h"

#include <QString>
#include <span>

namespace nv {

// One article-grid row as the invoice totals read it: its total (column 7),
// its discount percent (column 5) and its tax marker (column 8).
struct RowwiseLine {
    Currency total;
    Currency discountPercent;
    bool taxed = false;
};

struct RowwiseRules {
    Currency taxRate;          // percent
    bool partyTaxFree = false; // the account is exempt or zero-rated
    bool perceptionSubject = false;  // see rowwisePerceptionSubject()
    int companyClass = 0;      // the company's Attrib14
    int customerClass = 0;     // the account's Clasificacion
};

// Totals whose tax is rounded row by row; every figure has two places.
struct RowwiseTotals {
    Currency gravado;
    Currency exento;
    Currency descuento;   // of every row, exempt ones too
    Currency impuesto;
    Currency percepcion;  // negative for a withholding

    Currency total() const { return gravado + exento - descuento + impuesto + percepcion; }
};

// Only a tax-credit book (2) whose type perceives or withholds bears the 1 %,
// so that screen, print, balance and entry agree.
inline bool rowwisePerceptionSubject(qint16 taxBook, bool appPercepcion, bool isRetencion)
{
    return taxBook == 2 && (appPercepcion || isRetencion);
}

// The row read from its cell texts: a marker other than "1" is exempt, a cell
// that is no number reads 0.
RowwiseLine rowwiseLine(const QString& total, const QString& discount, const QString& marker);

// The perception base is the taxable gross less the whole discount; the
// party's exemption drops the tax but not the perception.
RowwiseTotals computeRowwiseTotals(std::span<const RowwiseLine> lines, const RowwiseRules& rules);

// Display formats of the invoice boxes.
inline const QString RowwiseBoxFormat = QStringLiteral("###,###,##0.00");
inline const QString RowwiseGeneralFormat = QStringLiteral("#,###0.00");

}  // namespace nv
