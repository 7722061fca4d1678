/*
 * Builds single texts for the print bags; the functions keep no state and can be called in any
 * order.
 */
#include "app/documents/common/DocumentPrintText.h"

#include "library/clsLibraryString.h"

namespace nv::printtext {

QString amountInWords(Currency amount, const QString& currencyWord)
{
    return clsLibraryString::NumberToString(amount) + QStringLiteral("  ") + currencyWord;
}

QString wrappedLine(const QString& text, int width, int line)
{
    if (text.trimmed().isEmpty() || width < 1 || line < 1)
        return {};
    QString source = text;
    const QString wrapped = clsLibraryString::SepararParrafos(source, width);
    return wrapped.mid(qsizetype(line - 1) * width, width);
}

QString maskedFromRight(const QString& text, const QString& mask)
{
    QString out = mask;
    qsizetype next = text.size() - 1;
    // Both texts are read from the right: "12345" in "@@-@@" fills "23-45", and the leftover "1"
    // goes in front, giving "123-45". "45" gives two blanks and "-45".
    for (qsizetype i = mask.size() - 1; i >= 0; --i) {
        if (mask[i] == u'@')
            out[i] = next >= 0 ? text[next--] : QChar(u' ');
    }
    // Characters beyond the mask stand before it, as the run time shows them.
    return text.left(next + 1) + out;
}

QString wholePercent(Currency percent)
{
    if (percent.isZero())
        return QStringLiteral(" ");
    // "##%": no digit for a percent that rounds to 0.
    const Currency whole = percent.abs().rounded(0, Rounding::HalfAwayFromZero);
    const QString digits = whole.isZero() ? QString() : QString::number(whole.raw() / Currency::Scale);
    return (percent.isNegative() ? QStringLiteral("-") : QString()) + digits + u'%';
}

}  // namespace nv::printtext
