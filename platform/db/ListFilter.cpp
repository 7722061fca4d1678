/*
 * Turns a list of comparisons into the text of an SQL condition and, separately, into bound
 * values. The builder methods only append to one list, so nothing is checked until sql() is given
 * the result columns. sql() and bind() each walk that list and name a parameter by its condition's
 * position. They agree only while the list is unchanged between the two calls.
 */
#include "platform/db/ListFilter.h"

#include "runtime/NvError.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"

namespace nv {

namespace {

QString operatorText(ListFilter::Operator op)
{
    switch (op) {
    case ListFilter::Equal: return QStringLiteral(" = ");
    case ListFilter::NotEqual: return QStringLiteral(" <> ");
    case ListFilter::Less: return QStringLiteral(" < ");
    case ListFilter::LessOrEqual: return QStringLiteral(" <= ");
    case ListFilter::Greater: return QStringLiteral(" > ");
    case ListFilter::GreaterOrEqual: return QStringLiteral(" >= ");
    case ListFilter::Like: return QStringLiteral(" LIKE ");
    case ListFilter::IsNull: return QStringLiteral(" IS NULL");
    case ListFilter::IsNotNull: return QStringLiteral(" IS NOT NULL");
    case ListFilter::Contains: return QStringLiteral(" LIKE ");
    }
    return {};
}

// sql() and bind() both ask this, so a placeholder is written exactly when a value is bound for
// it.
bool takesValue(ListFilter::Operator op)
{
    return op != ListFilter::IsNull && op != ListFilter::IsNotNull;
}

// The LIKE pattern of a text anywhere, its own pattern marks escaped.
QString containsPattern(const QString& text)
{
    // The backslash is escaped too, as it is the ESCAPE character sql() declares: 50%_a becomes
    // %50\%\_a%.
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// Numbers follow the position among all conditions, not among those with a value: Equal, IsNull,
// Less use :f1 and :f3, and no :f2 exists.
QString parameterName(qsizetype index)
{
    return QStringLiteral("f%1").arg(index + 1);
}

QString leftSide(const ListFilter::Condition& c, const QStringList& columns)
{
    // An expression wins over a column and skips the column check. The parentheses keep an
    // operator inside it, such as OR, from combining with the comparison that follows.
    if (!c.expression.isEmpty())
        return QLatin1Char('(') + c.expression + QLatin1Char(')');
    if (!columns.contains(c.column, Qt::CaseInsensitive))
        throw NvError(rt::InvalidArgument, NvError::runtimeText(rt::InvalidArgument) + QStringLiteral(": ") + c.column,
                      QStringLiteral("ListFilter"));
    const QString column = db::quoteIdentifier(c.column);
    // The first ten characters drop a time, so 2024-03-05 14:30 equals 2024-03-05.
    return c.datePart ? QStringLiteral("substr(%1, 1, 10)").arg(column) : column;
}

}  // namespace

ListFilter& ListFilter::where(const QString& column, Operator op, const Value& value)
{
    m_conditions.append(Condition{column, {}, op, value, false});
    return *this;
}

ListFilter& ListFilter::whereDate(const QString& column, Operator op, QDate date)
{
    // The date travels as year-month-day text, whose alphabetical order is also date order, so
    // Less and Greater work on plain strings.
    m_conditions.append(Condition{column, {}, op, Value(date.toString(QStringLiteral("yyyy-MM-dd"))), true});
    return *this;
}

ListFilter& ListFilter::whereExpression(const QString& expression, Operator op, const Value& value)
{
    m_conditions.append(Condition{{}, expression, op, value, false});
    return *this;
}

ListFilter& ListFilter::andAlso(const ListFilter& other)
{
    m_conditions.append(other.m_conditions);
    return *this;
}

QString ListFilter::sql(const QStringList& columns) const
{
    QStringList parts;
    for (qsizetype i = 0; i < m_conditions.size(); ++i) {
        const Condition& c = m_conditions[i];
        QString part = leftSide(c, columns) + operatorText(c.op);
        if (takesValue(c.op))
            part += QLatin1Char(':') + parameterName(i);
        if (c.op == ListFilter::Contains)
            part += QStringLiteral(" ESCAPE '\\'");
        parts.append(part);
    }
    return parts.join(QStringLiteral(" AND "));
}

void ListFilter::bind(db::Command& command) const
{
    // Must skip the same operators as sql() and keep counting over them, or values would land on
    // the wrong parameters.
    for (qsizetype i = 0; i < m_conditions.size(); ++i) {
        const Condition& c = m_conditions[i];
        if (c.op == Contains)
            command.bind(parameterName(i), Value(containsPattern(c.value.toString())));
        else if (takesValue(c.op))
            command.bind(parameterName(i), c.value);
    }
}

}  // namespace nv
