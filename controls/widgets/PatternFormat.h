#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace nv {

// A number read exactly from its text, digit by digit, so that no binary
// fraction creeps into an amount on its way to the screen.
struct DecimalText {
    bool negative = false;
    QString integer;   // digits before the point, no leading zeros ("" for 0)
    QString fraction;  // digits after the point, as read

    bool isZero() const;
};

// Reads "-1,234.5", "+7", ".50", "1.5E-05" with "." as decimal point and ","
// grouping, surrounding blanks allowed, whatever the machine's locale.
// None when the text is no number.
std::optional<DecimalText> readDecimal(QStringView text);

// `value` rounded to `decimals` fraction digits, halves away from zero.
DecimalText roundDecimal(DecimalText value, int decimals);

// `text` formatted by a display pattern:
//  - number patterns: "#" a digit shown only where needed, "0" a digit always
//    shown, "," thousands grouping, "." the decimal point ("###,###,##0.00",
//    "#.00"); rounding is half away from zero;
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

// Whether `pattern` formats dates ("dd/mm/yyyy").
bool isDatePattern(const QString& pattern);

}  // namespace nv
