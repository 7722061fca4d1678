#pragma once

#include "runtime/Currency.h"
#include "runtime/DecimalText.h"

#include <QString>

namespace nv {

// `value` rounded to `decimals` fraction digits, halves away from zero.
DecimalText roundDecimal(DecimalText value, int decimals);

// `text` formatted by a display pattern:
//  - number patterns: "#" a digit shown only where needed, "0" a digit always
//    shown, "," thousands grouping, "." the decimal point ("###,###,##0.00",
//    "#.00"); rounding is half away from zero; sections "positive;negative;zero"
//    ("#,##0.00;(#,##0.00);0.00") show a negative number by the second
//    section without its sign and zero by the third;
//  - digit patterns, where literals stand between the placeholders
//    ("####-######-###-#"): the text's digits fill the placeholders from the
//    right, leading zeros kept;
//  - date patterns with "d", "dd", "m", "mm", "yy", "yyyy" ("dd/mm/yyyy"),
//    read from "d/m/yyyy", "ddmmyyyy" or "yyyy-mm-dd";
//  - the named pattern "General Number": the plain number, no grouping;
//  - text patterns of "@" and "&" placeholders, ">" giving the text in
//    capitals and "<" in small letters (">" alone: "caja" -> "CAJA").
// A text that does not read as the pattern expects, an empty text and a blank
// pattern give the text unchanged.
QString formatByPattern(const QString& text, const QString& pattern);

// `amount` as the pattern "#,##0.00" shows it, the text
// formatByPattern(amount.toString(), "#,##0.00") gives, made without reading a
// pattern: lists show a column of amounts for every row they fill.
QString groupedAmountText(Currency amount);

// Whether `pattern` formats dates ("dd/mm/yyyy").
bool isDatePattern(const QString& pattern);

}  // namespace nv
