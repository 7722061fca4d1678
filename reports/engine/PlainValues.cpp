#include "reports/engine/PlainValues.h"

#include <QDate>

namespace nv::report {

std::optional<Currency> plainAmountOrNone(const Stored& value)
{
    if (value.kind == Stored::Kind::Null)
        return std::nullopt;
    if (value.kind != Stored::Kind::Integer)
        throw NotPlain{};
    return Currency::fromRaw(value.integer);
}

Currency plainAmount(const Stored& value)
{
    return plainAmountOrNone(value).value_or(Currency());
}

QByteArrayView plainText(const Stored& value)
{
    if (value.kind == Stored::Kind::Null)
        return {};
    if (value.kind != Stored::Kind::Text)
        throw NotPlain{};
    return value.text;
}

bool isPlainDate(const Stored& value)
{
    if (value.kind != Stored::Kind::Text || value.text.size() != 10 || value.text.at(4) != '-'
        || value.text.at(7) != '-')
        return false;
    const auto number = [&](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            const char c = value.text.at(i);
            if (c < '0' || c > '9')
                return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    return year > 0 && month >= 0 && day >= 0 && QDate(year, month, day).isValid();
}

int plainColumn(const QList<ColumnDecl>& columns, const QString& name)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    throw NotPlain{};
}

int plainColumn(const db::RowCopy& rows, const QString& name)
{
    for (int i = 0; i < rows.columnCount(); ++i) {
        if (rows.columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw NotPlain{};
}

}  // namespace nv::report
