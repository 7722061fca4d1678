// Amounts written in Spanish words, as printed on invoices and cheques.
#include "library/clsLibraryString.h"

#include <QStringList>
#include <array>

namespace nv {

namespace {

// 1 to 15 have words of their own; from 16 on tens and units are joined with
// "Y" ("DIEZ Y SEIS", "VEINTE Y UNO"), as the documents have always printed
// them. Texts are upper case without accents, as printed.
constexpr std::array<const char16_t*, 16> kUpToFifteen = {
    u"",     u"UNO",  u"DOS",   u"TRES", u"CUATRO", u"CINCO", u"SEIS",    u"SIETE",
    u"OCHO", u"NUEVE", u"DIEZ", u"ONCE", u"DOCE",   u"TRECE", u"CATORCE", u"QUINCE",
};
constexpr std::array<const char16_t*, 10> kTens = {
    u"", u"DIEZ", u"VEINTE", u"TREINTA", u"CUARENTA", u"CINCUENTA", u"SESENTA", u"SETENTA", u"OCHENTA", u"NOVENTA",
};
constexpr std::array<const char16_t*, 10> kHundreds = {
    u"",           u"CIENTO",      u"DOSCIENTOS", u"TRESCIENTOS", u"CUATROCIENTOS",
    u"QUINIENTOS", u"SEISCIENTOS", u"SETECIENTOS", u"OCHOCIENTOS", u"NOVECIENTOS",
};

// Whether a number stands before "MIL", "MILLONES" or "BILLONES", where a last
// "UNO" shortens to "UN" ("VEINTE Y UN MIL", "TREINTA Y UN MILLONES").
enum class Before { Nothing, Scale };

// 1 to 15.
QString smallWord(int n, Before before)
{
    if (before == Before::Scale && n == 1)
        return QStringLiteral("UN");
    return QString::fromUtf16(kUpToFifteen[static_cast<size_t>(n)]);
}

// 1 to 999.
QString upToThousand(int n, Before before)
{
    if (n == 100)
        return QStringLiteral("CIEN");
    QStringList words;
    if (n >= 100)
        words << QString::fromUtf16(kHundreds[static_cast<size_t>(n / 100)]);
    const int rest = n % 100;
    if (rest > 15) {
        words << QString::fromUtf16(kTens[static_cast<size_t>(rest / 10)]);
        if (rest % 10 != 0)
            words << QStringLiteral("Y") << smallWord(rest % 10, before);
    } else if (rest > 0) {
        words << smallWord(rest, before);
    }
    return words.join(u' ');
}

// 1 to 999 999. A thousand is written "UN MIL", as on cheques.
QString upToMillion(int n, Before before)
{
    QStringList words;
    const int thousands = n / 1000;
    if (thousands == 1)
        words << QStringLiteral("UN MIL");
    else if (thousands > 1)
        words << upToThousand(thousands, Before::Scale) + QStringLiteral(" MIL");
    if (n % 1000 != 0)
        words << upToThousand(n % 1000, before);
    return words.join(u' ');
}

// A group of millions or billions: "UN MILLON", "DOS MILLONES", "UN MIL MILLONES".
QString scaleGroup(int n, const QString& one, const QString& many)
{
    return n == 1 ? QStringLiteral("UN ") + one : upToMillion(n, Before::Scale) + u' ' + many;
}

// Below one there are no words: the cents stand alone after the blank (" 05/100").
QString wordsOf(qint64 n)
{
    if (n == 0)
        return {};
    constexpr qint64 kMillion = 1000000;
    const auto billions = static_cast<int>(n / (kMillion * kMillion));
    const auto millions = static_cast<int>(n / kMillion % kMillion);
    const auto rest = static_cast<int>(n % kMillion);
    QStringList words;
    if (billions > 0)
        words << scaleGroup(billions, QStringLiteral("BILLON"), QStringLiteral("BILLONES"));
    if (millions > 0)
        words << scaleGroup(millions, QStringLiteral("MILLON"), QStringLiteral("MILLONES"));
    if (rest > 0)
        words << upToMillion(rest, Before::Nothing);
    return words.join(u' ');
}

}  // namespace

QString clsLibraryString::NumberToString(Currency xValue)
{
    if (xValue.isZero())
        return {};
    if (xValue.isNegative())
        return QStringLiteral("ERROR DE CONVERSION");
    const qint64 whole = xValue.raw() / Currency::Scale;
    const qint64 cents = xValue.raw() % Currency::Scale / 100;  // cut, not rounded
    return wordsOf(whole) + u' ' + QStringLiteral("%1/100").arg(cents, 2, 10, QChar(u'0'));
}

}  // namespace nv
