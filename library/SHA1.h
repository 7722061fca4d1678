#pragma once

#include <QString>

// The library's SHA-1 digest and its word operations on hexadecimal text.
// A word is a text of hexadecimal digits, most significant first; the
// operations read A to F in either case and write capitals. A character that
// is not a hexadecimal digit raises the run-time type-mismatch error.
namespace nv::SHA1 {

// The SHA-1 digest of the text's Windows-1252 bytes: 40 capital hexadecimal
// digits. A text of more than 4,095 characters raises the overflow error.
// Both routines answer the same digest.
QString SHA1ByDigits(const QString& text);
QString SHA1ByGroups(const QString& text);

// The exact sum of two hexadecimal texts: as long as the longer one, or one
// digit longer when the sum carries out of it.
QString HexSum(const QString& a, const QString& b);
// The sum modulo 2^32, as eight digits.
QString HexWordAdd(const QString& a, const QString& b);
// Bitwise AND of the aligned right ends; the longer text's excess leading digits are dropped.
QString HexWordAnd(const QString& a, const QString& b);
// Bitwise OR and XOR of the aligned right ends; the longer text's excess leading digits are kept in front.
QString HexWordOr(const QString& a, const QString& b);
QString HexWordXor(const QString& a, const QString& b);
// The complement of the text's last eight digits (fewer are left-padded with zeros), as eight digits.
QString HexWordNot(const QString& a);
// The last eight digits rotated left by count modulo 32 bits, as eight digits; a count that
// is a multiple of 32 answers the text unchanged. A negative count raises the invalid-argument error.
QString HexWordRotateLeft(const QString& a, qint16 count);

// The exact sum written by runs of six digits from the right; the leading run
// carries no leading zeros (so two eight-digit words give seven to nine digits).
QString HexSumGrouped(const QString& a, const QString& b);
// The same results as the digit-by-digit forms.
QString HexWordAndGrouped(const QString& a, const QString& b);
QString HexWordOrGrouped(const QString& a, const QString& b);
QString HexWordXorGrouped(const QString& a, const QString& b);
QString HexWordNotGrouped(const QString& a);

}  // namespace nv::SHA1
