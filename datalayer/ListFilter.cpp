#include "datalayer/ListFilter.h"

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
    }
    return {};
}

bool takesValue(ListFilter::Operator op)
{
    return op != ListFilter::IsNull && op != ListFilter::IsNotNull;
}

QString parameterName(qsizetype index)
{
    return QStringLiteral("f%1").arg(index + 1);
}

}  // namespace

ListFilter& ListFilter::where(const QString& column, Operator op, const Value& value)
{
    m_conditions.append(Condition{column, op, value});
    return *this;
}

QString ListFilter::sql(const QStringList& columns) const
{
    QStringList parts;
    for (qsizetype i = 0; i < m_conditions.size(); ++i) {
        const Condition& c = m_conditions[i];
        if (!columns.contains(c.column, Qt::CaseInsensitive))
            throw NvError(rt::InvalidArgument,
                          NvError::runtimeText(rt::InvalidArgument) + QStringLiteral(": ") + c.column,
                          QStringLiteral("ListFilter"));
        QString part = db::quoteIdentifier(c.column) + operatorText(c.op);
        if (takesValue(c.op))
            part += QLatin1Char(':') + parameterName(i);
        parts.append(part);
    }
    return parts.join(QStringLiteral(" AND "));
}

void ListFilter::bind(db::Command& command) const
{
    for (qsizetype i = 0; i < m_conditions.size(); ++i)
        if (takesValue(m_conditions[i].op))
            command.bind(parameterName(i), m_conditions[i].value);
}

}  // namespace nv
