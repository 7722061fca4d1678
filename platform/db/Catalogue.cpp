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

// The field a declared column type stands for; none for a type the catalogue never declares.
std::optional<FieldDef> fieldOfDeclared(const QString& name, const QString& declared)
{
    static const std::pair<const char*, FieldType> Plain[] = {
        {"BOOLEAN", FieldType::Boolean}, {"TINYINT", FieldType::Byte},  {"SMALLINT", FieldType::Integer},
        {"INTEGER", FieldType::Long},    {"CURRENCY", FieldType::Currency}, {"FLOAT", FieldType::Single},
        {"DOUBLE", FieldType::Double},   {"DATE", FieldType::Date},     {"TEXT", FieldType::Memo},
        {"BLOB", FieldType::Binary},
    };
    FieldDef field;
    field.name = name;
    for (const auto& [type, kind] : Plain) {
        if (declared == QLatin1String(type)) {
            field.type = int(kind);
            return field;
        }
    }
    static const QRegularExpression sized(QStringLiteral("^VARCHAR\\(([1-9][0-9]{0,4})\\)$"));
    if (const auto match = sized.match(declared); match.hasMatch()) {
        field.type = int(FieldType::Text);
        field.size = match.captured(1).toInt();
        return field;
    }
    return std::nullopt;
}

// The clause of a default the catalogue writes (a number, a quoted text or
// today's date or time) from its expression as the engine gives it back,
// without the brackets around it; none for any other.
std::optional<QString> ownDefault(const QString& expression)
{
    static const QRegularExpression literal(QStringLiteral("^(-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?|'([^']|'')*')$"));
    if (expression == QLatin1String("date('now','localtime')") ||
        expression == QLatin1String("datetime('now','localtime')"))
        return QLatin1Char('(') + expression + QLatin1Char(')');
    if (literal.match(expression).hasMatch())
        return expression;
    return std::nullopt;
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

bool Catalogue::isInternalTable(const QString& name)
{
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
           name.compare(QueryStore::tableName(QueryStore::Layout::DataFile), Qt::CaseInsensitive) == 0;
}

QStringList Catalogue::createStatements(const TableDef& table, const QString& schema)
{
    // The created names carry the file; an index names its table within it.
    const QString in = schema.isEmpty() ? QString() : quoteIdentifier(schema) + QLatin1Char('.');
    if (table.fields.isEmpty())
        throw NvError(dberr::CommandFailed, QStringLiteral("La tabla %1 no tiene campos").arg(table.name),
                      CreateSource);
    QStringList columns;
    QString autoIncrementField;
    for (const FieldDef& field : table.fields) {
        columns << columnDefinition(field);
        if (field.attributes & FieldDef::AutoIncrement)
            autoIncrementField = field.name;
    }
    const QString tableName = quoteIdentifier(table.name);
    QStringList statements{QStringLiteral("CREATE TABLE %1 (%2)").arg(in + tableName, columns.join(QStringLiteral(", ")))};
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
        statements << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(index.unique || index.primary ? QStringLiteral("UNIQUE ") : QString(),
                               in + quoteIdentifier(table.name + QLatin1Char('.') + index.name), tableName,
                               quotedList(index.fields).join(QStringLiteral(", ")));
    }
    return statements;
}

QString Catalogue::ownTableStatement(const QString& table) const
{
    detail::Statement info(m_connection, QStringLiteral("PRAGMA main.table_info(%1)").arg(quoteIdentifier(table)),
                           QStringLiteral("Catalogue.ownTableStatement"));
    QStringList columns;
    while (info.step()) {
        std::optional<FieldDef> field = fieldOfDeclared(info.columnText(1), info.columnText(2));
        const bool defaulted = sqlite3_column_type(info.handle(), 4) != SQLITE_NULL;
        const std::optional<QString> defaultSql = defaulted ? ownDefault(info.columnText(4)) : QString();
        if (!field || !defaultSql)
            return {};
        if (info.columnInt64(5) != 0) {
            if (field->type != int(FieldType::Long))
                return {};
            field->attributes |= FieldDef::AutoIncrement;
        }
        if (info.columnInt64(3) != 0)
            field->attributes |= FieldDef::Required;
        columns << columnDefinition(*field, *defaultSql);
    }
    if (columns.isEmpty())
        return {};
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table), columns.join(QStringLiteral(", ")));
}

QString Catalogue::ownIndexStatement(const QString& index, const QString& table) const
{
    const QString source = QStringLiteral("Catalogue.ownIndexStatement");
    bool unique = false;
    bool listed = false;
    detail::Statement list(m_connection, QStringLiteral("PRAGMA main.index_list(%1)").arg(quoteIdentifier(table)),
                           source);
    while (list.step()) {
        if (list.columnText(1) == index) {
            listed = true;
            // Made by CREATE INDEX, on whole columns.
            unique = list.columnInt64(2) != 0;
            if (list.columnText(3) != QLatin1String("c") || list.columnInt64(4) != 0)
                return {};
        }
    }
    if (!listed)
        return {};
    detail::Statement info(m_connection, QStringLiteral("PRAGMA main.index_info(%1)").arg(quoteIdentifier(index)),
                           source);
    QStringList columns;
    while (info.step()) {
        if (info.columnInt64(1) < 0)
            return {};  // an expression
        columns << info.columnText(2);
    }
    if (columns.isEmpty())
        return {};
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index), quoteIdentifier(table),
             quotedList(columns).join(QStringLiteral(", ")));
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
