#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace nv {

// The digits of a decimal number as slices of text that outlives them.
struct DecimalDigits {
    bool negative = false;
    QStringView integer;   // digits before the point, no leading zeros ("" for 0); grouped text keeps its commas
    QStringView fraction;  // digits after the point, as read
};

// A number read exactly from its text, digit by digit, so that no binary
// fraction creeps into an amount on its way in or out.
struct DecimalText {
    bool negative = false;
    QString integer;   // digits before the point, no leading zeros ("" for 0)
    QString fraction;  // digits after the point, as read

    bool isZero() const;
    DecimalDigits digits() const { return {negative, integer, fraction}; }
};

// The one reader of decimal text: "-1,234.5", "+7", ".50", "1.5E-05", with
// "." as decimal point and "," grouping after the first digit, surrounding
// blanks allowed, whatever the machine's locale; ASCII digits only; an
// exponent moves the point at most 400 places. None when the whole text is
// not one number.
std::optional<DecimalText> readDecimal(QStringView text);

// The form grids and boxes hold: an optional sign, ASCII digits and at most
// one point, with a digit somewhere; no blanks, grouping or exponent. Every
// such text is a number to any reader.
bool isPlainDecimal(QStringView text);

// The digits of `text` in the plain form, blanks around it allowed, read in
// place: the readers of every line's figures take them without a copy. None
// when the text is in any other form, which readDecimal then reads.
std::optional<DecimalDigits> plainDigits(QStringView text);

// The same for the plain form with "," grouping after the first digit
// ("-1,234.50"), as amount boxes show it: the integer slice keeps the commas,
// which a reader skips. None for any other form.
std::optional<DecimalDigits> groupedDigits(QStringView text);

}  // namespace nv
