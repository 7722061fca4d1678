#include "platform/db/Catalogue.h"

#include "runtime/Currency.h"
#include "runtime/NvError.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/Val.h"
#include "platform/db/detail/TextRules.h"
#include "platform/db/detail/ValueCodec.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace nv::db {

namespace {

const QString CreateSource = QStringLiteral("Catalogue.createTable");

QString sqlLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString numberLiteral(double number)
{
    if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 9.0e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 17);
}

bool isNumberType(int type)
{
    return (type >= int(FieldType::Integer) && type <= int(FieldType::Double)) || (type >= 19 && type <= 21) ||
           type == int(FieldType::Byte);
}

QString booleanDefault(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* yes : {"True", "Yes", "On"}) {
        if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return QStringLiteral("1");
    }
    for (const char* no : {"False", "No", "Off"}) {
        if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return QStringLiteral("0");
    }
    return detail::val(t) != 0.0 ? QStringLiteral("1") : QStringLiteral("0");
}

// "Space(n)" as the schema file writes a text default of n blanks.
std::optional<int> spaceCount(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("Space("), Qt::CaseInsensitive) || !t.endsWith(QLatin1Char(')')))
        return std::nullopt;
    bool ok = false;
    const int count = t.mid(6, t.size() - 7).trimmed().toInt(&ok);
    return ok && count >= 0 ? std::optional<int>(count) : std::nullopt;
}

QString textDefault(const QString& text)
{
    if (const auto blanks = spaceCount(text))
        return sqlLiteral(QString(*blanks, QLatin1Char(' ')));
    QString t = text;
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    return sqlLiteral(t);
}

QString dateDefault(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("Date()"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("(date('now','localtime'))");
    if (t.compare(QLatin1String("Now()"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("(datetime('now','localtime'))");
    return sqlLiteral(t);
}

// The DEFAULT clause's value for the field, empty for none.
QString defaultClause(const FieldDef& field)
{
    if (field.defaultValue.trimmed().isEmpty() && !spaceCount(field.defaultValue))
        return {};
    switch (field.type) {
    case int(FieldType::Boolean):
        return booleanDefault(field.defaultValue);
    case int(FieldType::Currency): {
        const auto amount = Currency::parse(detail::leadingNumberText(field.defaultValue));
        return QString::number(amount ? amount->raw() : Currency::fromDouble(detail::val(field.defaultValue)).raw());
    }
    case int(FieldType::Date):
        return dateDefault(field.defaultValue);
    case int(FieldType::Text):
    case int(FieldType::Memo):
        return textDefault(field.defaultValue);
    case int(FieldType::Binary):
        return {};
    default:
        return isNumberType(field.type) ? numberLiteral(detail::val(field.defaultValue)) : QString();
    }
}

QString declaredType(const FieldDef& field)
{
    switch (field.type) {
    case int(FieldType::Boolean):
        return QStringLiteral("BOOLEAN");
    case int(FieldType::Byte):
        return QStringLiteral("TINYINT");
    case int(FieldType::Integer):
        return QStringLiteral("SMALLINT");
    case int(FieldType::Long):
        return QStringLiteral("INTEGER");
    case int(FieldType::Currency):
        return QStringLiteral("CURRENCY");
    case int(FieldType::Single):
        return QStringLiteral("FLOAT");
    case int(FieldType::Double):
    case 19:
    case 20:
    case 21:
        return QStringLiteral("DOUBLE");
    case int(FieldType::Date):
        return QStringLiteral("DATE");
    case int(FieldType::Text):
        return field.size > 0 ? QStringLiteral("VARCHAR(%1)").arg(field.size) : QStringLiteral("TEXT");
    case int(FieldType::Binary):
        return QStringLiteral("BLOB");
    case int(FieldType::Memo):
        return QStringLiteral("TEXT");
    default:
        throw NvError(dberr::CommandFailed,
                      QStringLiteral("El campo %1 tiene un tipo de dato no admitido (%2)").arg(field.name).arg(field.type),
                      CreateSource);
    }
}

// The column as the catalogue declares it, its default given as SQL (empty for none).
QString columnDefinition(const FieldDef& field, const QString& defaultSql)
{
    const QString name = quoteIdentifier(field.name);
    if (field.attributes & FieldDef::AutoIncrement)
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QString column = name + QLatin1Char(' ') + declaredType(field);
    const bool isText = field.type == int(FieldType::Text) || field.type == int(FieldType::Memo);
    if (isText)
        column += QLatin1Char(' ') + textCollationClause();
    if (field.attributes & FieldDef::Required)
        column += QStringLiteral(" NOT NULL");
    if (!defaultSql.isEmpty())
        column += QStringLiteral(" DEFAULT ") + defaultSql;
    else if (field.type == int(FieldType::Currency))
        column += QStringLiteral(" DEFAULT 0");
    // An amount is always a whole number of ten-thousandths: an overflowed sum
    // (which SQLite turns into a REAL) or a Null never stays in the file.
    if (field.type == int(FieldType::Currency))
        column += QStringLiteral(" CONSTRAINT %1 CHECK (typeof(%2) = 'integer')")
                      .arg(quoteIdentifier(QStringLiteral("nvamt_") + field.name), name);
    if (field.type == int(FieldType::Text) && field.size > 0)  // the name tells a length error from others
        column += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                      .arg(quoteIdentifier(QStringLiteral("nvlen_") + field.name), name)
                      .arg(field.size);
    return column;
}

QString columnDefinition(const FieldDef& field)
{
    return columnDefinition(field, defaultClause(field));
}

QStringList quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << quoteIdentifier(name);
    return quoted;
}

}  // namespace

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString textCollationClause()
{
    return QStringLiteral("COLLATE ") + QString::fromUtf16(TextCollationName);
}

namespace {
// The created names carry the file; an index names its table within it.
QString schemaPrefix(const QString& schema)
{
    return schema.isEmpty() ? QString() : quoteIdentifier(schema) + QLatin1Char('.');
}
}  // namespace

bool Catalogue::isInternalTable(const QString& name)
{
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
           name.compare(QueryStore::tableName(QueryStore::Layout::DataFile), Qt::CaseInsensitive) == 0;
}

QStringList Catalogue::createStatements(const TableDef& table, const QString& schema)
{
    QStringList statements{tableStatement(table, schema)};
    for (const NamedStatement& index : indexStatements(table, schema))
        statements << index.sql;
    return statements;
}

QString Catalogue::tableStatement(const TableDef& table, const QString& schema)
{
    if (table.fields.isEmpty())
        throw NvError(dberr::CommandFailed, QStringLiteral("La tabla %1 no tiene campos").arg(table.name),
                      CreateSource);
    QStringList columns;
    for (const FieldDef& field : table.fields)
        columns << columnDefinition(field);
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(schemaPrefix(schema) + quoteIdentifier(table.name), columns.join(QStringLiteral(", ")));
}

QList<NamedStatement> Catalogue::indexStatements(const TableDef& table, const QString& schema)
{
    QString autoIncrementField;
    for (const FieldDef& field : table.fields) {
        if (field.attributes & FieldDef::AutoIncrement)
            autoIncrementField = field.name;
    }
    const QString tableName = quoteIdentifier(table.name);
    QList<NamedStatement> statements;
    for (const IndexDef& index : table.indexes) {
        const bool onRowId = index.fields.size() == 1 && !autoIncrementField.isEmpty() &&
                             index.fields.front().compare(autoIncrementField, Qt::CaseInsensitive) == 0;
        if (index.primary && onRowId)
            continue;  // the autoincrement column is the primary key already
        if (index.fields.isEmpty())
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("El índice %1 de la tabla %2 no tiene campos").arg(index.name, table.name),
                          CreateSource);
        // Index names are global in SQLite but per table in the schema.
        const QString name = table.name + QLatin1Char('.') + index.name;
        statements.append({name, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                     .arg(index.unique || index.primary ? QStringLiteral("UNIQUE ") : QString(),
                                          schemaPrefix(schema) + quoteIdentifier(name), tableName,
                                          quotedList(index.fields).join(QStringLiteral(", ")))});
    }
    return statements;
}

void Catalogue::createTable(const TableDef& table, const QString& schema)
{
    const QStringList statements = createStatements(table, schema);
    Transaction transaction(m_connection);
    for (const QString& statement : statements)
        detail::Statement(m_connection, statement, CreateSource).run();
    transaction.commit();
}

QStringList Catalogue::tableNames() const
{
    detail::Statement select(m_connection,
                             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                             QStringLiteral("Catalogue.tableNames"));
    QStringList names;
    while (select.step()) {
        const QString name = select.columnText(0);
        if (!isInternalTable(name))
            names << name;
    }
    return names;
}

bool Catalogue::tableExists(const QString& name) const
{
    const QString wanted = name.toUpper();
    const QStringList names = tableNames();
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.toUpper() == wanted; });
}

QStringList Catalogue::fieldNames(const QString& table) const
{
    // Pragmas take no parameters; the name goes in as a quoted identifier.
    detail::Statement info(m_connection, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)),
                           QStringLiteral("Catalogue.fieldNames"));
    QStringList names;
    while (info.step())
        names << info.columnText(1);
    return names;
}

QList<ResultColumn> Catalogue::resultColumns(const QString& select) const
{
    detail::Statement statement(m_connection, select, QStringLiteral("Catalogue.resultColumns"));
    QList<ResultColumn> columns;
    const int count = sqlite3_column_count(statement.handle());
    for (int i = 0; i < count; ++i) {
        const detail::ColumnType declared = detail::parseDeclaredType(sqlite3_column_decltype(statement.handle(), i));
        columns.append({QString::fromUtf8(sqlite3_column_name(statement.handle(), i)), declared.type, declared.size});
    }
    return columns;
}

bool Catalogue::fieldExists(const QString& table, const QString& field) const
{
    return fieldNames(table).contains(field, Qt::CaseSensitive);
}

int compareText(QStringView a, QStringView b)
{
    return detail::compareText(a, b);
}

bool collatesAsCodeUnits(QStringView text)
{
    // The collation weighs such a character by its own code, a capital by its
    // small letter's, which lies above every other of them.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return unit < u'[' || (unit > u'z' && unit < 0x80);
    });
}

QStringList triggerNames(Connection& connection, const QString& prefix)
{
    Command select(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                              "AND substr(name, 1, :length) = :prefix"));
    select.bind(QStringLiteral("length"), Value(qint64(prefix.size()))).bind(QStringLiteral("prefix"), Value(prefix));
    QStringList names;
    Recordset rows;
    rows.openStatic(select);
    for (; !rows.eof(); rows.moveNext())
        names << rows.field(0).textOr();
    return names;
}

}  // namespace nv::db
