/*
 * Maps characters to bytes through one table for 0x80..0x9F; outside that range the byte and the
 * character code are equal. encode and canEncode both ask byteOf, so they agree on which
 * characters have no byte. Decoding a byte and encoding the result gives the same byte back.
 */
#include "runtime/Cp1252.h"

#include <array>

namespace nv::cp1252 {

namespace {

// Characters of the bytes 0x80..0x9F; 0 marks the five bytes with no character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives -1 when no byte exists. U+20AC is found at index 0 and gives 0x80, while U+0080 gives -1
// because that slot belongs to another character.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    // The five undefined bytes travel unchanged, as the platform's conversion did.
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0)
        return c;
    return -1;
}

}  // namespace

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int b = byteOf(c.unicode());
        out.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char raw : bytes) {
        // Plain char may be signed, so without the cast bytes from 0x80 up would be negative and
        // miss the table.
        const auto b = static_cast<unsigned char>(raw);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            out += QChar(kHigh[b - 0x80]);
        else
            out += QChar(b);
    }
    return out;
}

bool canEncode(QStringView text)
{
    for (const QChar c : text)
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

}  // namespace nv::cp1252
