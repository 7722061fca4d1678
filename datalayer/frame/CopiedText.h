#pragma once

#include <QString>

namespace nv {

// A text column that receives a text stored in another column: how a person
// knows it and its width in characters.
struct TextColumn {
    const char16_t* name;  // "la cuenta de cheque de la partida"
    int width;
};

// What a stored text holds: the blanks that pad it on the right are no
// content, so a text of blanks holds nothing.
QString storedContent(const QString& stored);

// `stored` as `into` takes it: its content, when that fits the column. A
// content too wide for it is refused in words naming `what` (the value and
// where it is kept), the column and both widths: it is never cut.
QString copiedText(const QString& stored, const TextColumn& into, const QString& what);

}  // namespace nv
