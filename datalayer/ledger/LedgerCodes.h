#pragma once

#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QDate>
#include <QString>

namespace nv {

namespace db {
class Command;
}

// Ledger account codes are stored filled on the right with blanks to 12 characters.
inline constexpr int AccountCodeWidth = 12;
// Entry numbers are stored right-aligned with blanks in 8 characters.
inline constexpr int EntryNumberWidth = 8;

// The one normaliser of account codes, used for every code written and every
// code searched: trailing blanks dropped, then filled with blanks to 12
// characters. A code longer than 12 characters raises the invalid-argument error (5).
QString accountCode(const QString& code);
// A LIKE pattern over stored codes: the text filled with blanks and cut to 12
// characters, so its blank tail must meet the code's blank tail.
QString accountPattern(const QString& text);
// The text, without its trailing blanks, is no longer than an account code.
bool fitsAccountCode(const QString& text);
// An entry number as stored: trimmed and right-aligned to 8 characters; a
// longer number raises the invalid-argument error (5).
QString entryNumber(const QString& number);

// An amount a query computed from stored amounts (a sum arrives as its count
// of ten-thousandths); Null counts as 0.
Currency storedAmount(const Value& value);

// A date as the journal's messages show it: "dd/MM/yyyy".
QString shortDate(const QDate& date);

// Keys read a batch at a time, a few statements for many keys: a statement
// begins with keyBatch() ("WITH w(k) AS (VALUES (:k0), ...) "), and each run
// binds the KeysAtOnce keys from `start` (a Null past the end matches none).
inline constexpr int KeysAtOnce = 32;
QString keyBatch();
void bindKeyBatch(db::Command& command, const QStringList& keys, qsizetype start);

}  // namespace nv
