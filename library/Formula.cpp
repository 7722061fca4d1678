// Small arithmetic formulas of numbers and + - * /, as typed in posting templates.
#include "library/clsLibraryString.h"

#include "runtime/NvError.h"

namespace nv {

namespace {

bool isOperator(QChar c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

// The number a formula's number text stands for; none when it lies outside the
// amount range. A text that is no number (empty, two points) raises 13.
std::optional<Currency> numberOf(const QString& text)
{
    bool digit = false;
    int points = 0;
    for (const QChar c : text) {
        digit = digit || c.isDigit();
        points += c == u'.' ? 1 : 0;
    }
    if (!digit || points > 1)
        throw NvError::runtime(rt::TypeMismatch);
    return Currency::parse(text);
}

// One step of the work; a step that fails (division by zero, overflow) gives 0.
Currency apply(Currency total, QChar op, const QString& numberText)
{
    const auto number = numberOf(numberText);
    if (!number)
        return {};
    try {
        switch (op.unicode()) {
        case u'+': return total + *number;
        case u'-': return total - *number;
        case u'*': return total * *number;
        default: return total.dividedBy(*number);
        }
    } catch (const NvError&) {
        return {};
    }
}

// Index of the ")" that closes the "(" at `open`; the text's end when none does.
qsizetype closingOf(const QString& text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0)
            return i;
    }
    return text.size();
}

}  // namespace

bool clsLibraryString::CheckSpell(const QString& xstr)
{
    const QString trimmed = xstr.trimmed();
    int score = 0;
    if (!trimmed.isEmpty() && isOperator(trimmed.back()))
        --score;
    if (!xstr.contains(u','))
        ++score;
    if (xstr.count(u'(') == xstr.count(u')'))
        ++score;
    return score >= 2;
}

Currency clsLibraryString::OperateString(const QString& xString)
{
    if (!CheckSpell(xString))
        return {};
    Currency total;
    QChar pending = u'+';
    QString number = QStringLiteral("0");
    for (qsizetype i = 0; i < xString.size(); ++i) {
        const QChar c = xString[i];
        if (isOperator(c)) {
            total = apply(total, pending, number);
            pending = c;
            number.clear();
        } else if ((c >= u'0' && c <= u'9') || c == u'.') {
            number += c;
        } else if (c == u'(') {
            // A part in parentheses is worked on its own and stands for its value.
            const qsizetype close = closingOf(xString, i);
            number = OperateString(xString.mid(i + 1, close - i - 1)).toString();
            i = close;
        }
    }
    return apply(total, pending, number);
}

}  // namespace nv
