/*
 * Checks the text's length first, so a text over the limit raises Overflow before any encoding or
 * hashing is done; exactly 4095 characters still pass.
 */
#include "library/TextDigest.h"

#include "runtime/Cp1252.h"
#include "runtime/NvError.h"

namespace nv {

QString textDigest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    if (text.size() > kMaxDigestTextLength)
        throw NvError::runtime(rt::Overflow);
    const QByteArray digest = QCryptographicHash::hash(cp1252::encode(text), algorithm);
    return QString::fromLatin1(digest.toHex().toUpper());
}

}  // namespace nv
