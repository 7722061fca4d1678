#include "exchange/import/clsQuimbel.h"

#include "exchange/import/LinkedTable.h"
#include "exchange/import/TableSource.h"
#include "library/clsLibrarySystem.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/UntrustedSqlScope.h"
#include "runtime/NvError.h"

namespace nv::dataimport {

namespace {

const QString Source = QStringLiteral("clsQuimbel.ImportDataSource");

// The name as the list spells it, found ignoring case; empty when absent.
QString spelled(const QStringList& names, const QString& name)
{
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

// Tables pad their texts to the field's width: a text longer than its
// Text(n) column loses its trailing blanks, never anything else (what is
// still too long is refused).
Value fitted(const Value& value, const db::ResultColumn& column)
{
    if (!value.isText() || column.size <= 0 || value.toString().size() <= column.size)
        return value;
    QString text = value.toString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return Value(std::move(text));
}

}  // namespace

const QString clsQuimbel::LinkName = QStringLiteral("lnkTemporal");

clsQuimbel::clsQuimbel(ImportDialogs& dialogs, TargetOpener opener) : m_dialogs(dialogs), m_opener(std::move(opener)) {}

std::optional<clsLibTable> clsQuimbel::UserSelectTable()
{
    if (DriverSource.isEmpty() || DataSource.isEmpty())
        return std::nullopt;
    const QStringList tables = openTableSource(DriverSource, LinkProvider, DataSource)->tables();
    if (tables.isEmpty())
        return std::nullopt;
    clsLibTable table;
    table.TableName = m_dialogs.selectTable(tables);
    return table;
}

std::optional<clsLibFields> clsQuimbel::UserSelectFields()
{
    if (DriverSource.isEmpty() || DataSource.isEmpty() || !AvailableTable || AvailableTable->TableName.isEmpty())
        return std::nullopt;
    const auto source = openTableSource(DriverSource, LinkProvider, DataSource);
    if (source->tables().isEmpty())
        return std::nullopt;
    const QStringList origin = source->columns(AvailableTable->TableName);
    return m_dialogs.selectFields(RequireTable.Fields.value_or(clsLibFields{}), origin);
}

void clsQuimbel::ImportDataSource()
{
    if (!AvailableTable || !AvailableTable->Fields)
        return;
    const clsLibFields& pairs = *AvailableTable->Fields;
    const std::shared_ptr<db::Connection> target = m_opener(DataTarget);
    const auto source = openTableSource(DriverSource, LinkProvider, DataSource);

    // Names come from outside files: each must name a real column, and enters SQL only quoted.
    const db::Catalogue catalogue(*target);
    if (!catalogue.tableExists(RequireTable.TableName))
        throw NvError(dberr::CommandFailed,
                      QStringLiteral("No existe la tabla \"%1\" en el destino").arg(RequireTable.TableName), Source);
    const QStringList receiving = catalogue.fieldNames(RequireTable.TableName);
    const QStringList sourceColumns = source->columns(AvailableTable->TableName);
    QStringList selected;
    QStringList targets;
    for (const clsLibField& pair : pairs) {
        const QString from = spelled(sourceColumns, pair.FieldName);
        const QString to = spelled(receiving, pair.Alias);
        if (from.isEmpty())
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("No existe la columna \"%1\" en el origen").arg(pair.FieldName), Source);
        if (to.isEmpty())
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("No existe la columna \"%1\" en la tabla \"%2\"")
                              .arg(pair.Alias, RequireTable.TableName),
                          Source);
        selected << sqlIdentifier(from);
        targets << to;
    }
    if (targets.isEmpty())
        return;

    target->beginTrans();
    try {
        {
            LinkedTable link(*target, *source, AvailableTable->TableName, LinkName);
            QStringList quotedTargets;
            QStringList parameters;
            for (qsizetype i = 0; i < targets.size(); ++i) {
                quotedTargets << sqlIdentifier(targets[i]);
                parameters << QStringLiteral(":v%1").arg(i + 1);
            }
            const QString table = sqlIdentifier(RequireTable.TableName);
            const QList<db::ResultColumn> types =
                catalogue.resultColumns(QStringLiteral("SELECT %1 FROM %2").arg(quotedTargets.join(u", "), table));
            db::Command insert(*target, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(table, quotedTargets.join(u", "), parameters.join(u", ")));
            db::Recordset rows;
            rows.openStatic(db::Command(
                *target, QStringLiteral("SELECT %1 FROM temp.%2").arg(selected.join(u", "), sqlIdentifier(LinkName))));
            for (; !rows.eof(); rows.moveNext()) {
                for (qsizetype i = 0; i < targets.size(); ++i) {
                    const Value value = fitted(rows.field(int(i)), types[i]);
                    if (types[i].type)
                        insert.bind(parameters[i], *types[i].type, value, types[i].size);
                    else
                        insert.bind(parameters[i], value);
                }
                insert.execute();
            }
        }
        {
            // The follow-ups and the script come from the definition's files: they
            // may read, and change the receiving table and temporary ones.
            const db::UntrustedSqlScope limits(*target, {RequireTable.TableName});
            for (const clsLibQuery& query : Querys)
                db::Command(*target, query.Query).execute();
            if (!Script.trimmed().isEmpty() &&
                clsLibrarySystem::ExecuteSub(QStringLiteral("Main"), Script, {Value::object(target)}) != 1)
                throw NvError(dberr::CommandFailed, QStringLiteral("El script de la importacion no se pudo ejecutar"),
                              Source);
        }
        target->commitTrans();
    } catch (...) {
        target->rollbackTrans();
        throw;
    }
}

}  // namespace nv::dataimport
