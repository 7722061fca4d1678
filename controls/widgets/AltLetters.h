#pragma once

#include <QChar>
#include <QSet>
#include <QString>

#include <functional>

class QMenu;

namespace nv {

// The Alt letter a caption shows ("&Guardar" gives G; "&&" is a plain "&"), upper case; none without.
QChar altLetterOf(const QString& caption);
// Whether a character can be an Alt letter: an ASCII letter or digit.
bool canBeAltLetter(QChar c);
// Where in `caption` its letter goes: the first character `usable` takes
// (given upper case), a word's first letter before any other; -1 when none.
qsizetype altLetterPlace(const QString& caption, const std::function<bool(QChar)>& usable);
// Gives each entry of `menu` that shows no letter the first one no other
// entry of the menu shows.
void giveMenuLetters(QMenu& menu);

}  // namespace nv
