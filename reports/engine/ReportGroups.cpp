/*
 * Turns the level definitions of a report into queries over the prepared tables, and their rows
 * into a tree. Each level becomes one query, read whole into memory; then each pair of
 * neighbouring levels is linked by comparing the relate column's values. The links are row indexes
 * kept in the parent level, so the order of rows must not change afterwards. The nested shape text
 * is built apart from this and isn't used to read data.
 */
#include "reports/engine/ReportGroups.h"

#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

namespace nv::report {

namespace {

const QString Source = QStringLiteral("clsReportDataSource");

QString tableAt(const QStringList& tables, int index)
{
    if (index >= tables.size())
        throw NvError(rt::SubscriptOutOfRange,
                      QStringLiteral("La preparación del reporte no dio la tabla %1").arg(index), QStringLiteral("clsReportW"));
    return QLatin1Char('"') + tables.at(index) + QLatin1Char('"');
}

// The key text of a relate value: exact, type included.
QString keyOf(const Value& value)
{
    // Null and empty values share one key, so such a child row is placed under a parent row with a
    // null or empty key. Other keys start with the type's number, so a text "5" and an integer 5
    // don't match.
    if (value.isNull() || value.isEmpty())
        return QStringLiteral("\x01null");
    return QString::number(int(value.type())) + QLatin1Char(':') + value.toString();
}

}  // namespace

QString groupSql(const QStringList& tables, const GroupDef& group)
{
    QString sql;
    switch (group.kind) {
    case 0: sql = QStringLiteral("select * from ") + tableAt(tables, 0); break;
    // The text is used as it stands; `where` and `order` are not added to it, nor to kind 3 below.
    case 1: return group.sql;
    case 2: sql = group.sql + QStringLiteral(" From ") + tableAt(tables, 0); break;
    case 3: {
        // Fields {Cuenta} and sums {Debe} over table t give: Select Cuenta, SUM(Debe) As TotalDebe
        // From "t" Group by Cuenta.
        QStringList parts = group.fields;
        for (const QString& f : group.sums)
            parts << QStringLiteral("SUM(%1) As Total%1").arg(f);
        return QStringLiteral("Select ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" From ")
               + tableAt(tables, 0) + QStringLiteral(" Group by ") + group.fields.join(QStringLiteral(", "));
    }
    case 4: sql = QStringLiteral("select * from ") + tableAt(tables, 1); break;
    case 5: sql = QStringLiteral("select * from ") + tableAt(tables, 2); break;
    default: return {};
    }
    if (!group.where.isEmpty())
        sql += QStringLiteral(" Where ") + group.where;
    if (!group.order.isEmpty())
        sql += QStringLiteral(" Order By ") + group.order;
    return sql;
}

QString shapeCommand(const std::vector<GroupDef>& groups, const QStringList& queries)
{
    const int n = int(groups.size());
    if (n == 0)
        return {};
    auto name = [&](int i) { return QLatin1Char('[') + groups[size_t(i)].group + QLatin1Char(']'); };
    // Starts from the innermost level and wraps it in one parent per pass. Levels A and B related
    // on K give ( Shape {qA} as [A] append({qB} as [B] Relate K to K) as [B]). A query absent from
    // `queries` leaves empty braces.
    QString s = QLatin1Char('{') + queries.value(n - 1) + QLatin1Char('}');
    for (int i = n - 2; i >= 0; --i) {
        const QString& relation = groups[size_t(i + 1)].relate;
        s = QStringLiteral("( Shape {") + queries.value(i) + QStringLiteral("} as ") + name(i) + QStringLiteral(" append(")
            + s + QStringLiteral(" as ") + name(i + 1) + QStringLiteral(" Relate ") + relation + QStringLiteral(" to ")
            + relation + QStringLiteral(") as ") + name(i + 1) + QLatin1Char(')');
    }
    // Drops the outermost pair: the braces of a single level, or the parentheses of the last wrap.
    return s.mid(1, s.size() - 2);
}

DataLevel readLevel(const db::Command& query, const QString& name)
{
    DataLevel level;
    level.name = name;
    db::Recordset rows;
    rows.openStatic(query);
    // Taken before the rows, so a query without rows still has its columns and materialise() can
    // find the relate column.
    level.columns = rows.fieldNames();
    for (; !rows.eof(); rows.moveNext()) {
        std::vector<Value> row;
        row.reserve(size_t(level.columns.size()));
        for (int c = 0; c < level.columns.size(); ++c)
            row.push_back(rows.field(c));
        level.rows.push_back(std::move(row));
    }
    return level;
}

ReportData materialise(db::Connection& connection, const std::vector<GroupDef>& groups, const QStringList& tables)
{
    ReportData data;
    if (groups.empty())
        throw NvError(rt::InvalidArgument, QStringLiteral("El reporte no tiene niveles"), Source);
    // Levels are all read before linking starts, so the references taken below stay valid: the
    // vector no longer grows.
    for (const GroupDef& group : groups)
        data.levels.push_back(readLevel(db::Command(connection, groupSql(tables, group)), group.group));
    for (size_t i = 1; i < data.levels.size(); ++i) {
        DataLevel& parent = data.levels[i - 1];
        const DataLevel& child = data.levels[i];
        const QString& relate = groups[i].relate;
        const int pc = parent.column(relate);
        const int cc = child.column(relate);
        if (pc < 0 || cc < 0)
            throw NvError(dberr::ItemNotFound,
                          QStringLiteral("Los niveles %1 y %2 no tienen la columna %3").arg(parent.name, child.name, relate),
                          Source);
        // Maps each parent key to its row. A repeated key fails even if no child row uses it, and
        // two rows with null or empty keys count as a repeat. The innermost level has no children
        // and isn't checked.
        QHash<QString, int> owner;
        for (int r = 0; r < int(parent.rows.size()); ++r) {
            const QString key = keyOf(parent.rows[size_t(r)][size_t(pc)]);
            if (owner.contains(key))
                throw NvError(rt::DuplicateKey,
                              QStringLiteral("La clave %1 = %2 está en dos filas del nivel %3")
                                  .arg(relate, parent.rows[size_t(r)][size_t(pc)].textOr(), parent.name),
                              Source);
            owner.insert(key, r);
        }
        // One list per parent row, left empty where no child matches.
        parent.children.assign(parent.rows.size(), {});
        for (int r = 0; r < int(child.rows.size()); ++r) {
            const auto it = owner.constFind(keyOf(child.rows[size_t(r)][size_t(cc)]));
            // A child row without a parent stays in its level's rows but is listed under no
            // parent.
            if (it != owner.cend())
                parent.children[size_t(*it)].push_back(r);
        }
    }
    return data;
}

}  // namespace nv::report
