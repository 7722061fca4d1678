#include "platform/db/detail/TextRules.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace nv::db::detail {

namespace {

// A character's place in the order: `primary` is its base letter without case
// or accent (ñ gets a place of its own right after n), `secondary` its
// case-folded self, so accents decide only between otherwise equal texts.
struct Weight {
    char32_t primary;
    char32_t secondary;
};

constexpr char32_t TableSize = 0x250;  // Latin letters: the precomputed range

char32_t baseLetter(char32_t folded)
{
    char32_t base = folded;
    while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString parts = QChar::decomposition(base);
        if (parts.isEmpty())
            break;
        base = parts.at(0).unicode();
    }
    return base;
}

Weight computeWeight(char32_t c)
{
    const char32_t folded = QChar::toCaseFolded(c);
    if (folded == U'\u00F1')  // ñ, after every n and before o
        return {U'n' * 2 + 1, folded};
    return {baseLetter(folded) * 2, folded};
}

const std::array<Weight, TableSize>& weightTable()
{
    static const std::array<Weight, TableSize> table = [] {
        std::array<Weight, TableSize> t{};
        for (char32_t c = 0; c < TableSize; ++c)
            t[c] = computeWeight(c);
        return t;
    }();
    return table;
}

Weight weightOf(char32_t c)
{
    if (c < TableSize)
        return weightTable()[c];
    const char32_t folded = QChar::toCaseFolded(c);
    if (folded < TableSize)
        return weightTable()[folded];
    return {folded * 2, folded};
}

// Reads one code point of UTF-8; malformed bytes read as U+FFFD one at a time.
char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    if (end - p < extra)
        return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return c;
}

std::u32string codePoints(const char* text, int bytes)
{
    std::u32string result;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* end = p + bytes;
    while (p < end)
        result.push_back(nextCodePoint(p, end));
    return result;
}

// Compares two UTF-8 texts character by character under one key of the weight.
template <class Key>
int compareBy(const char* a, int aBytes, const char* b, int bBytes, Key key)
{
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* ea = pa + aBytes;
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    const auto* eb = pb + bBytes;
    // ASCII, nearly every character of codes and names, is weighed from the table at once.
    const std::array<Weight, TableSize>& table = weightTable();
    const auto next = [&](const unsigned char*& p, const unsigned char* end) {
        return *p < 0x80 ? key(table[*p++]) : key(weightOf(nextCodePoint(p, end)));
    };
    while (pa < ea && pb < eb) {
        const char32_t x = next(pa, ea);
        const char32_t y = next(pb, eb);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (pa < ea)
        return 1;
    return pb < eb ? -1 : 0;
}

int collationCallback(void*, int aBytes, const void* a, int bBytes, const void* b)
{
    return compareText(static_cast<const char*>(a), aBytes, static_cast<const char*>(b), bBytes);
}

bool matches(const std::u32string& pattern, const std::u32string& text, char32_t escape)
{
    // Iterative match with one back-track point for the last "%" seen.
    size_t p = 0;
    size_t t = 0;
    size_t starP = std::u32string::npos;
    size_t starT = 0;
    auto fold = [](char32_t c) { return weightOf(c).secondary; };
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == U'%') {
            starP = ++p;
            starT = t;
            continue;
        }
        if (p < pattern.size()) {
            bool literal = false;
            char32_t expected = pattern[p];
            size_t width = 1;
            if (expected == escape && escape != 0 && p + 1 < pattern.size()) {
                expected = pattern[p + 1];
                literal = true;
                width = 2;
            }
            if ((!literal && expected == U'_') || fold(expected) == fold(text[t])) {
                p += width;
                ++t;
                continue;
            }
        }
        if (starP == std::u32string::npos)
            return false;
        p = starP;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    char32_t escape = 0;
    if (argc == 3) {
        const std::u32string e = codePoints(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])),
                                            sqlite3_value_bytes(argv[2]));
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int patternBytes = sqlite3_value_bytes(argv[0]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int textBytes = sqlite3_value_bytes(argv[1]);
    sqlite3_result_int(context,
                       matches(codePoints(pattern, patternBytes), codePoints(text, textBytes), escape) ? 1 : 0);
}

}  // namespace

int compareText(const char* a, int aBytes, const char* b, int bBytes)
{
    if (aBytes == bBytes && std::memcmp(a, b, size_t(aBytes)) == 0)
        return 0;
    // A shared run of ASCII weighs alike on both sides and ends on a character
    // boundary: the comparison starts after it. Keys and codes padded with
    // blanks share long runs, and sorting them is most of what the engine asks.
    int shared = 0;
    const int shorter = std::min(aBytes, bBytes);
    while (shared < shorter && a[shared] == b[shared] && static_cast<unsigned char>(a[shared]) < 0x80)
        ++shared;
    a += shared;
    b += shared;
    aBytes -= shared;
    bBytes -= shared;
    if (const int primary = compareBy(a, aBytes, b, bBytes, [](Weight w) { return w.primary; }))
        return primary;
    return compareBy(a, aBytes, b, bBytes, [](Weight w) { return w.secondary; });
}

int compareText(QStringView a, QStringView b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return compareText(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

void registerTextRules(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "NVTEXT", SQLITE_UTF8, nullptr, collationCallback, nullptr);
    int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
#ifdef SQLITE_INNOCUOUS
    flags |= SQLITE_INNOCUOUS;
#endif
    for (int argc : {2, 3})
        sqlite3_create_function_v2(db, "like", argc, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
}

}  // namespace nv::db::detail
