#include "datalayer/company/SchemaFile.h"

#include "datalayer/company/BasNorvanta.h"
#include "library/IniFile.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"
#include "platform/errors/DataErrors.h"

#include <QFileInfo>
#include <QHash>
#include <limits>

namespace nv {

namespace {

const QString General = QStringLiteral("GENERAL");

double readStrict(const QString& text)
{
    const auto number = parseNumber(text);
    if (!number)
        throw NvError::runtime(rt::TypeMismatch);
    return *number;
}

}  // namespace

SchemaFile::SchemaFile(const QString& resourceDir)
    : m_path(IniFile::resolvePath(resourceDir + QStringLiteral("/Norvanta.INI")))
{
}

bool SchemaFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

float SchemaFile::version(const QString& key) const
{
    return BasNorvanta::readSchemaKey(m_path, General, key, [&] {
        return static_cast<float>(readStrict(BasNorvanta::GetIniValue(m_path, General, key, QStringLiteral("0"))));
    });
}

qint16 SchemaFile::tableCount(Kind kind) const
{
    const QString key = kind == Kind::Company ? QStringLiteral("SysObjects") : QStringLiteral("DataObjects");
    return BasNorvanta::readSchemaKey(m_path, General, key, [&] {
        const qint32 count = toInt32Strict(BasNorvanta::GetIniValue(m_path, General, key, QStringLiteral("0")));
        if (count < std::numeric_limits<qint16>::min() || count > std::numeric_limits<qint16>::max())
            throw NvError::runtime(rt::Overflow);
        return static_cast<qint16>(count);
    });
}

QStringList SchemaFile::tableNames(Kind kind) const
{
    const QString section = kind == Kind::Company ? QStringLiteral("System") : QStringLiteral("Tables");
    const QString skipped = QStringLiteral("*");
    QStringList names;
    const qint16 count = tableCount(kind);
    // One read of the file for the whole list.
    const QHash<QString, QString> keys = IniFile::readSection(m_path, section);
    for (int n = 1; n <= count; ++n) {
        const QString name = keys.value(QStringLiteral("table%1").arg(n), skipped);
        if (name != skipped)
            names.append(name);
    }
    return names;
}

void SchemaFile::buildTables(Kind kind, db::Connection& database, const QString& refusalSource) const
{
    for (const QString& table : tableNames(kind)) {
        if (!BasNorvanta::CreateTableFromIni(m_path, table, database) && !refusalSource.isEmpty())
            raiseInvalid(refusalSource, table);
    }
}

void SchemaFile::raiseInvalid(const QString& source, const QString& table)
{
    const QString file = QStringLiteral(" <Norvanta.ini>");
    const QString detail = table.isNull() ? file : file + u'|' + table;
    throw dataError(dataerr::ConfigurationInvalid, source, detail);
}

}  // namespace nv
