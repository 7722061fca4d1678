#include "controls/lists/ListQuery.h"

#include "runtime/Currency.h"
#include "runtime/NvError.h"
#include "controls/widgets/PatternFormat.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/UntrustedSqlScope.h"

namespace nv {

namespace {

QString derivedTable(const QString& source)
{
    return QStringLiteral("SELECT * FROM (") + source + QLatin1Char(')');
}

// The positions of the layout's fields among the record's, found once per read.
std::vector<int> fieldPositions(const db::Recordset& rows, const ListLayout& layout)
{
    const QStringList names = rows.fieldNames();
    std::vector<int> positions;
    const auto position = [&](const QString& field) {
        for (int at = 0; at < names.size(); ++at)
            if (names[at].compare(field, Qt::CaseInsensitive) == 0)
                return at;
        throw NvError(dberr::ItemNotFound, QStringLiteral("No existe el campo %1").arg(field), QStringLiteral("ListQuery"));
    };
    positions.push_back(position(layout.key));
    for (const LayoutColumn& column : layout.columns)
        positions.push_back(position(column.field));
    return positions;
}

}  // namespace

ListQuery::ListQuery(db::Connection& connection, const ListLayout& layout) : m_connection(connection), m_layout(layout)
{
}

QList<db::ResultColumn> ListQuery::columns() const
{
    // The source is a layout file's text: it may only read.
    const db::UntrustedSqlScope limits(m_connection);
    return db::Catalogue(m_connection).resultColumns(derivedTable(m_layout.source));
}

QString ListQuery::cellText(const Value& value, bool firstColumn)
{
    if (value.isNull() || value.isEmpty())
        return {};
    if (!firstColumn && value.type() == Value::Type::Currency)
        return formatByPattern(value.toCurrency().toString(), QStringLiteral("#,##0.00"));
    if (!firstColumn && value.isDate())
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString();
}

std::vector<ListRow> ListQuery::fill(const ListFilter& conditions, qint32 lineLimit) const
{
    // SQLite reads a negative LIMIT as "no limit".
    return read(conditions, std::max(lineLimit, 0));
}

std::optional<ListRow> ListQuery::row(const QString& key) const
{
    std::vector<ListRow> rows = read(ListFilter().where(m_layout.key, ListFilter::Equal, Value(key)), 1);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::vector<ListRow> ListQuery::read(const ListFilter& conditions, qint32 lineLimit) const
{
    QString sql = derivedTable(m_layout.source);
    if (!conditions.isEmpty()) {
        QStringList names;
        for (const db::ResultColumn& column : columns())
            names << column.name;
        sql += QStringLiteral(" WHERE ") + conditions.sql(names);
    }
    db::Command select(m_connection, sql + QStringLiteral(" LIMIT :limit"));
    conditions.bind(select);
    select.bind(QStringLiteral("limit"), Value(qint64(lineLimit)));
    db::Recordset records;
    {
        const db::UntrustedSqlScope limits(m_connection);
        records.openStatic(select);
    }

    std::vector<ListRow> rows;
    if (records.eof())
        return rows;
    const std::vector<int> positions = fieldPositions(records, m_layout);
    rows.reserve(size_t(records.recordCount()));
    for (; !records.eof(); records.moveNext()) {
        ListRow row;
        row.key = cellText(records.field(positions[0]), true);
        row.cells.reserve(qsizetype(positions.size() - 1));
        for (size_t i = 1; i < positions.size(); ++i)
            row.cells.append(cellText(records.field(positions[i]), i == 1));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace nv
