#include "exchange/import/LinkedTable.h"

#include "exchange/import/TableSource.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

namespace nv::dataimport {

QString sqlIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

LinkedTable::LinkedTable(db::Connection& target, const TableSource& source, const QString& table, const QString& name)
    : m_target(target), m_name(name), m_columns(source.columns(table))
{
    const QString temp = QStringLiteral("temp.") + sqlIdentifier(name);
    db::Command(target, QStringLiteral("DROP TABLE IF EXISTS ") + temp).execute();
    QStringList declared;
    QStringList parameters;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        declared << sqlIdentifier(m_columns[i]);
        parameters << QStringLiteral(":p%1").arg(i + 1);
    }
    db::Command(target, QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(sqlIdentifier(name), declared.join(u", ")))
        .execute();
    db::Command insert(target, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(temp, parameters.join(u", ")));
    source.read(table, [&](const std::vector<Value>& values) {
        for (size_t i = 0; i < values.size() && i < size_t(parameters.size()); ++i) {
            // An amount is staged as the figure it holds, as a numeric field's
            // text is: bound as is it would go in as its ten-thousandths.
            const Value& value = values[i];
            insert.bind(parameters[qsizetype(i)],
                        value.type() == Value::Type::Currency ? Value(value.toCurrency().toString()) : value);
        }
        insert.execute();
        ++m_rows;
    });
}

LinkedTable::~LinkedTable()
{
    try {
        db::Command(m_target, QStringLiteral("DROP TABLE IF EXISTS temp.") + sqlIdentifier(m_name)).execute();
    } catch (...) {
        // A connection closed by the failure took the TEMP table with it.
    }
}

}  // namespace nv::dataimport
