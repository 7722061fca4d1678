#include "exchange/import/ImportSettings.h"

#include "library/IniFile.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace nv::dataimport {

namespace {

const QString Source = QStringLiteral("clsTavexImport.ImportarDatos");
const QString EndOfList = QStringLiteral("*");

// Every value of the section's numbered keys, up to the first "*" or missing
// key; the file is read once, however many keys it lists.
QList<QStringList> entries(const QString& iniPath, const QString& section, const QString& key)
{
    const QHash<QString, QString> values = IniFile::readSection(iniPath, section);
    const QString prefix = key.toCaseFolded();
    QList<QStringList> found;
    for (int i = 1;; ++i) {
        const QString value = values.value(prefix + QString::number(i), EndOfList);
        if (value == EndOfList)
            return found;
        found << value.split(QLatin1Char(','));
    }
}

NvError badField(const QString& section, int entry, const QString& text)
{
    return NvError(rt::TypeMismatch,
                   QStringLiteral("El valor \"%1\" de la entrada %2 de la seccion \"%3\" no es valido")
                       .arg(text)
                       .arg(entry)
                       .arg(section),
                   Source);
}

qint16 wholeNumber(const QStringList& fields, int position, const QString& section, int entry)
{
    const QString text = fields.value(position - 1);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw badField(section, entry, text);
    return qint16(value);
}

bool truthValue(const QStringList& fields, int position, const QString& section, int entry)
{
    const QString text = fields.value(position - 1).trimmed();
    if (text.isEmpty() || text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        throw badField(section, entry, text);
    return number != 0;
}

}  // namespace

clsDataSources readDataSources(const QString& iniPath)
{
    const QString section = QStringLiteral("DataSources");
    clsDataSources sources;
    int entry = 0;
    for (const QStringList& fields : entries(iniPath, section, QStringLiteral("DataSource"))) {
        ++entry;
        clsDataSource source;
        source.Name = fields.value(0);
        source.Extension = fields.value(1);
        source.Driver = fields.value(2);
        source.LinkProvider = fields.value(3);
        source.ISAM = truthValue(fields, 5, section, entry);
        source.TypeDataSource = wholeNumber(fields, 6, section, entry);
        sources.push_back(std::move(source));
    }
    return sources;
}

clsTargetTables readTargetTables(const QString& iniPath)
{
    const QString section = QStringLiteral("Target Tables");
    clsTargetTables targets;
    int entry = 0;
    for (const QStringList& fields : entries(iniPath, section, QStringLiteral("Table"))) {
        ++entry;
        clsTargetTable target;
        target.Name = fields.value(0);
        target.FileName = fields.value(1);
        target.FileType = wholeNumber(fields, 3, section, entry);
        target.Tag = fields.value(3);
        targets.push_back(std::move(target));
    }
    return targets;
}

namespace {

std::shared_ptr<db::Connection> openResource(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw NvError(dberr::NotADatabase,
                      QStringLiteral("No existe la base de recursos \"%1\"").arg(QDir::toNativeSeparators(path)), Source);
    db::OpenOptions options;
    options.readOnly = true;
    options.presenceLock = false;
    return db::Connection::open(path, options);
}

db::Recordset rowsOf(db::Connection& connection, const QString& select)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, select));
    return rows;
}

QString textOf(const Value& value)
{
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

}  // namespace

clsLibTable ResourceDatabase::LoadRequiredFields() const
{
    const auto connection = openResource(m_path);
    clsLibTable table;
    db::Recordset setting = rowsOf(*connection, QStringLiteral("SELECT requeryname FROM Setting LIMIT 1"));
    if (setting.eof())
        throw NvError(dberr::NotADatabase,
                      QStringLiteral("La tabla Setting de \"%1\" esta vacia").arg(QDir::toNativeSeparators(m_path)),
                      Source);
    table.TableName = textOf(setting.field(QStringLiteral("requeryname")));
    for (db::Recordset fields = rowsOf(*connection, QStringLiteral("SELECT FieldName, Requery FROM fields ORDER BY rowid"));
         !fields.eof(); fields.moveNext()) {
        const QString name = textOf(fields.field(QStringLiteral("FieldName")));
        const Value required = fields.field(QStringLiteral("Requery"));
        table.Fields->push_back({name, name, !required.isNull() && required.toBool()});
    }
    return table;
}

clsLibQuerys ResourceDatabase::LoadQueries() const
{
    const auto connection = openResource(m_path);
    clsLibQuerys queries;
    for (db::Recordset rows = rowsOf(*connection, QStringLiteral("SELECT Name, Query FROM Queries ORDER BY rowid"));
         !rows.eof(); rows.moveNext()) {
        const QString query = textOf(rows.field(QStringLiteral("Query")));
        if (!query.isEmpty())
            queries.push_back({textOf(rows.field(QStringLiteral("Name"))), query});
    }
    return queries;
}

QString ResourceDatabase::LoadScript() const
{
    const auto connection = openResource(m_path);
    db::Recordset setting = rowsOf(*connection, QStringLiteral("SELECT Script FROM Setting LIMIT 1"));
    if (setting.eof())
        throw NvError(dberr::NotADatabase,
                      QStringLiteral("La tabla Setting de \"%1\" esta vacia").arg(QDir::toNativeSeparators(m_path)),
                      Source);
    return textOf(setting.field(QStringLiteral("Script")));
}

}  // namespace nv::dataimport
