/*
 * Holds the parameters of a report run and binds them to query texts. The names come from scanning
 * the SQL text itself, so a query decides which parameters it takes; each must be found in the
 * list before a command is built. The same names then drive the binding, and parameters the text
 * doesn't mention are left out. Separately, a query's "-- columns:" line is parsed into column
 * kinds, which map to the column types of scratch tables.
 */
#include "reports/engine/ReportCommand.h"

#include "platform/db/Command.h"
#include "runtime/NvError.h"

#include <QRegularExpression>

namespace nv::report {

namespace {

const QString Source = QStringLiteral("clsReportW");

// Type 129 has no case of its own and falls to Memo with whatever else comes in.
db::FieldType bindingType(qint32 dataType)
{
    switch (dataType) {
    case 7: return db::FieldType::Date;
    case 3: return db::FieldType::Long;
    default: return db::FieldType::Memo;
    }
}

}  // namespace

ReportParameter* ReportCommand::find(const QString& name)
{
    // The first match wins: append() doesn't look for duplicates, so a second parameter of the
    // same name would stay hidden behind the first.
    for (ReportParameter& p : m_parameters) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

const ReportParameter* ReportCommand::find(const QString& name) const
{
    // Casting const away changes nothing here, since the other overload just reads the list.
    return const_cast<ReportCommand*>(this)->find(name);
}

void ReportCommand::set(const QString& name, const Value& value, qint32 dataType)
{
    // An existing parameter keeps its own type and size; `dataType` counts only when the parameter
    // is appended.
    if (ReportParameter* p = find(name)) {
        p->value = value;
        return;
    }
    append({name, dataType, 0, value});
}

void ReportCommand::requireParameters(const QString& sql) const
{
    for (const QString& name : parameterNames(sql)) {
        if (!find(name))
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("El reporte no da el parámetro %1 que pide la consulta").arg(name), Source);
    }
}

db::Command ReportCommand::bound(db::Connection& connection, const QString& sql) const
{
    // Runs first so that find() in the loop below can't return null for a name of this text.
    requireParameters(sql);
    db::Command command(connection, sql);
    for (const QString& name : parameterNames(sql)) {
        const ReportParameter* p = find(name);
        // Types 7, 3 and 129 are bound with a stated field type; other numbers, 0 included, go by
        // value alone.
        if (p->dataType == 7 || p->dataType == 3 || p->dataType == 129)
            command.bind(name, bindingType(p->dataType), p->value);
        else
            command.bind(name, p->value);
    }
    return command;
}

QStringList parameterNames(const QString& sql)
{
    QStringList names;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        // Jumps to the closing quote, or to the end when there is none. A doubled quote, as in
        // 'a'':b', reads as two adjoining texts, so :b is still skipped.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            // A letter or underscore must follow the colon, so '12:30' outside quotes gives no
            // name.
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char(':') && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            // The first spelling is kept: ":Desde" followed by ":desde" yields just "Desde".
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
            // Stops on the name's last character because the loop's ++i moves past it.
            i = j - 1;
        }
    }
    return names;
}

QList<ColumnDecl> declaredColumns(const QString& queryName, const QString& sql)
{
    static const QRegularExpression line(QStringLiteral("^\\s*--\\s*columns:(.*)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(sql);
    if (!match.hasMatch())
        throw NvError(dberr::ItemNotFound,
                      QStringLiteral("La consulta %1 no declara sus columnas").arg(queryName), Source);
    QList<ColumnDecl> columns;
    for (const QString& entry : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() folds runs of blanks, so " Total   amount" gives "Total" and "amount". An
        // entry of blanks alone still counts as malformed, while a wholly empty one was dropped by
        // the split.
        const QStringList parts = entry.simplified().split(QLatin1Char(' '));
        static const QHash<QString, ColumnDecl::Kind> kinds = {
            {QStringLiteral("text"), ColumnDecl::Kind::Text},         {QStringLiteral("date"), ColumnDecl::Kind::Date},
            {QStringLiteral("amount"), ColumnDecl::Kind::Amount},     {QStringLiteral("quantity"), ColumnDecl::Kind::Quantity},
            {QStringLiteral("double"), ColumnDecl::Kind::Double},     {QStringLiteral("integer"), ColumnDecl::Kind::Integer},
        };
        if (parts.size() != 2 || !kinds.contains(parts.at(1).toLower()))
            throw NvError(rt::InvalidArgument,
                          QStringLiteral("La consulta %1 declara mal la columna \"%2\"").arg(queryName, entry.trimmed()),
                          Source);
        columns.append({parts.at(0), kinds.value(parts.at(1).toLower())});
    }
    return columns;
}

QString sqlType(ColumnDecl::Kind kind)
{
    switch (kind) {
    case ColumnDecl::Kind::Text: return QStringLiteral("TEXT");
    case ColumnDecl::Kind::Date: return QStringLiteral("DATE");
    case ColumnDecl::Kind::Amount:
    case ColumnDecl::Kind::Quantity: return QStringLiteral("CURRENCY");
    case ColumnDecl::Kind::Double: return QStringLiteral("DOUBLE");
    case ColumnDecl::Kind::Integer: return QStringLiteral("INTEGER");
    }
    return QStringLiteral("TEXT");
}

}  // namespace nv::report
