#pragma once

#include "runtime/Currency.h"

#include <QString>

namespace nv {

// Texts the document print bags share.
namespace printtext {

// The amount in Spanish words, two blanks and the currency's word (which may be empty).
QString amountInWords(Currency amount, const QString& currencyWord);
// Line `line` (from 1) of the text wrapped to `width` characters, "|" starting
// a paragraph; empty past the end and for a blank text.
QString wrappedLine(const QString& text, int width, int line);
// The text laid into a mask of "@" from the right ("@@@@-@@@@@@-@@@-@"):
// an "@" left without a character is a blank, anything else is copied.
QString maskedFromRight(const QString& text, const QString& mask);
// A discount percent as a whole percent ("13%"); none shows one blank.
QString wholePercent(Currency percent);

}  // namespace printtext

}  // namespace nv
