#pragma once

#include "runtime/Cp1252.h"

#include <QByteArrayView>
#include <QString>

namespace nv::dos {

// The single-byte code pages of tables written by DOS and Windows programs.
enum class CodePage { Cp437, Cp850, Cp1252 };

// The text of the bytes in that code page; every byte has a character.
QString decode(CodePage page, QByteArrayView bytes);

}  // namespace nv::dos
