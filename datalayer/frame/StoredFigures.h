#pragma once

#include "platform/db/Recordset.h"
#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QStringList>

namespace nv::figures {

// An amount as stored: a column of a computed query comes as the stored whole
// number of ten-thousandths.
inline Currency amount(const Value& value)
{
    if (value.isNull())
        return {};
    return value.type() == Value::Type::Integer ? Currency::fromRaw(value.toInt64()) : value.toCurrency();
}

inline Currency amount(const db::Recordset& row, const QString& name)
{
    return amount(row.field(name));
}

inline double number(const Value& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

inline double number(const db::Recordset& row, const QString& name)
{
    return number(row.field(name));
}

// A column of the current row, its position found by name at its first use:
// a large year's rows are many, and a name searched for on each of them costs
// more than the row. An unknown name raises as the recordset's own search does.
class ColumnOf {
public:
    ColumnOf(const db::Recordset& rows, QString name) : m_rows(rows), m_name(std::move(name)) {}

    Value operator()() const
    {
        if (m_at < 0)
            m_at = position();
        return m_rows.field(m_at);
    }

private:
    int position() const
    {
        const QStringList names = m_rows.fieldNames();
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i].compare(m_name, Qt::CaseInsensitive) == 0)
                return int(i);
        m_rows.field(m_name);
        return -1;
    }

    const db::Recordset& m_rows;
    QString m_name;
    mutable int m_at = -1;
};

}  // namespace nv::figures
