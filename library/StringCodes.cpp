// Advancing codes and document numbers.
#include "library/clsLibraryString.h"

#include "runtime/Numbers.h"

namespace nv {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The last run of digits advanced by one, keeping its width unless it carries
// out of it; a code without digits comes back unchanged.
QString advanceLastDigitRun(QString code)
{
    qsizetype i = code.size() - 1;
    while (i >= 0 && !isDigit(code[i]))
        --i;
    if (i < 0)
        return code;
    for (; i >= 0 && isDigit(code[i]); --i) {
        if (code[i] != u'9') {
            code[i] = QChar(code[i].unicode() + 1);
            return code;
        }
        code[i] = u'0';
    }
    code.insert(i + 1, u'1');
    return code;
}

// The older interface's rule for the number after a separator: the number
// plus one, behind as many "0" as the part had before its first digit 1 to 9
// (or comma); an unreadable part gives the empty text.
QString advanceCountingZeros(const QString& prefix, const QString& numberPart)
{
    const auto number = parseNumber(numberPart);
    if (!number)
        return {};
    int zeros = 0;
    for (const QChar c : numberPart) {
        if ((c >= u'1' && c <= u'9') || c == u',')
            break;
        if (c == u'0')
            ++zeros;
    }
    QString next = QString::number(*number + 1, 'f', 15);
    while (next.contains(u'.') && (next.endsWith(u'0') || next.endsWith(u'.')))
        next.chop(1);
    return prefix + QString(zeros, u'0') + next;
}

}  // namespace

QString clsLibraryString::SumarCadena(const QString& xString)
{
    return SumarCadena(xString, CodeRule::LastDigitRun);
}

QString clsLibraryString::SumarCadena(const QString& xString, CodeRule rule)
{
    if (xString.trimmed().isEmpty())
        return QStringLiteral("1");
    if (rule == CodeRule::ZeroCount) {
        qsizetype separator = xString.indexOf(u'-');
        if (separator < 0)
            separator = xString.indexOf(u'.');
        if (separator >= 0)
            return advanceCountingZeros(xString.left(separator + 1), xString.mid(separator + 1));
    }
    return advanceLastDigitRun(xString);
}

}  // namespace nv
