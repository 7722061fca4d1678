#include "platform/db/detail/Val.h"

namespace nv::db::detail {

QString leadingNumberText(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    // Blanks go first, even between digits: "1 2 3" reads as 123.
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            compact.append(c);
    }
    qsizetype end = 0;
    auto digits = [&] {
        const qsizetype start = end;
        while (end < compact.size() && compact[end].isDigit() && compact[end].unicode() < 128)
            ++end;
        return end > start;
    };
    if (end < compact.size() && (compact[end] == u'-' || compact[end] == u'+'))
        ++end;
    bool any = digits();
    if (end < compact.size() && compact[end] == u'.') {
        ++end;
        any = digits() || any;
    }
    // A lone sign or point is no number; "5." and ".5" are.
    if (!any)
        return {};
    const qsizetype mantissaEnd = end;
    if (end < compact.size() && (compact[end] == u'E' || compact[end] == u'e' || compact[end] == u'D' ||
                                 compact[end] == u'd')) {
        ++end;
        if (end < compact.size() && (compact[end] == u'-' || compact[end] == u'+'))
            ++end;
        // An exponent mark without digits is dropped: "12e+" gives "12".
        if (!digits())
            end = mantissaEnd;
    }
    QString number = compact.left(end);
    const qsizetype exponent = number.indexOf(QLatin1Char('D'), 0, Qt::CaseInsensitive);
    if (exponent >= 0)
        number[exponent] = u'e';
    return number;
}

double val(QStringView text)
{
    const QString number = leadingNumberText(text);
    return number.isEmpty() ? 0.0 : number.toDouble();
}

}  // namespace nv::db::detail
