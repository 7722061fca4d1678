#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace nv::gridkeys {

constexpr int Backspace = 8;
constexpr int Escape = 27;

// The platform key code of a key (letters by their capital, 13 Enter, 38 Up);
// 0 for a key without one.
qint16 virtualKey(const QKeyEvent* event);
// The held modifiers as a sum of 1 Shift, 2 Ctrl and 4 Alt.
qint16 shiftState(Qt::KeyboardModifiers modifiers);
// The character a key types (8 Backspace, 27 Escape); -1 for keys that type
// none (caret keys, Delete, function keys, shortcuts).
int character(const QKeyEvent* event);

// A typed character through a column's input mask, by the mask's first
// character: "#" lets digits, "-" and "." pass, ">" and "<" change the letter
// case; 0 refuses the character.
int maskFilter(int code, const QString& mask);

// A cell's text rendered by the column's mask: the first 255 characters, and
// characters 256 to 510, each formatted by the pattern; the rest is dropped.
QString maskRendering(const QString& text, const QString& mask);

// A stored or typed number as a 16-bit integer; type mismatch or overflow.
qint16 toInt16(const QString& text);
qint32 toInt32(const QString& text);

}  // namespace nv::gridkeys
