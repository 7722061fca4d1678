#pragma once

#include <QCryptographicHash>
#include <QString>

namespace nv {

// The longest text the digest members accept: its length in bits must fit a
// signed 16-bit number. A longer one raises the run-time overflow error.
constexpr qsizetype kMaxDigestTextLength = 4095;

// The digest of a text's Windows-1252 bytes, as capital hexadecimal digits
// without separators.
QString textDigest(const QString& text, QCryptographicHash::Algorithm algorithm);

}  // namespace nv
