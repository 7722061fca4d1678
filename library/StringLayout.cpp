// Free text laid out in print columns of fixed width.
#include "library/clsLibraryString.h"

#include "runtime/NvError.h"

namespace nv {

namespace {

bool isBlankText(QStringView text)
{
    for (const QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

QString trimmedBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from).toString();
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype to = text.size();
    while (to > 0 && text[to - 1] == u' ')
        --to;
    return text.left(to);
}

}  // namespace

QString clsLibraryString::SepararLineas(QString& xstr, int xLenParrafo)
{
    const qsizetype width = xLenParrafo;
    if (xstr.isEmpty() || width < 2 || isBlankText(xstr))
        return {};
    QString text = xstr;
    // `end` is the index just past the current line.
    for (qsizetype end = width; !isBlankText(QStringView(text).mid(end)); end += width) {
        if (text[end - 1] == u' ')
            continue;  // the line already ends between words
        if (text[end] == u' ') {
            // A word ends exactly at the line end: the next line starts with the next word.
            text = text.left(end) + trimmedBlanks(QStringView(text).mid(end));
            continue;
        }
        // A word crosses the line end: move it to the next line by filling this
        // one with blanks after its last blank. A line without a blank (a word
        // longer than the line) is broken at the line end.
        const qsizetype lineStart = end - width;
        const qsizetype lastBlank = text.lastIndexOf(u' ', end - 1);
        if (lastBlank >= lineStart)
            text.insert(lastBlank + 1, QString(end - 1 - lastBlank, u' '));
    }
    xstr = text;
    return text;
}

QString clsLibraryString::SepararParrafos(QString& xstr, int xlen)
{
    const QString text = withoutTrailingBlanks(xstr);
    if (text.isEmpty())
        return {};
    if (!text.contains(u'|'))
        return SepararLineas(xstr, xlen);
    if (xlen == 0)
        throw NvError::runtime(rt::DivisionByZero);
    if (xlen < 0)
        throw NvError::runtime(rt::InvalidArgument);
    QString result;
    for (const QString& paragraph : text.split(u'|')) {
        QString laidOut = paragraph;
        laidOut = SepararLineas(laidOut, xlen);
        const qsizetype length = laidOut.isEmpty() ? paragraph.size() : laidOut.size();
        const qsizetype lines = (length + xlen - 1) / xlen;
        result += laidOut + QString(lines * xlen - length, u' ');
    }
    return result;
}

}  // namespace nv
