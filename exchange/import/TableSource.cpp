#include "exchange/import/TableSource.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dbf/DbfTable.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace nv::dataimport {

namespace {

const QString Source = QStringLiteral("TableSource");

NvError noTable(const QString& table, const QString& where)
{
    return NvError(dberr::NotADatabase,
                   QStringLiteral("No existe la tabla \"%1\" en \"%2\"").arg(table, QDir::toNativeSeparators(where)),
                   Source);
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A folder of tables, one per ".dbf" file.
class DbfFolderSource : public TableSource {
public:
    DbfFolderSource(QString folder, dos::CodePage codePage) : m_folder(std::move(folder)), m_options{codePage}
    {
        if (!QDir(m_folder).exists())
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("No existe la carpeta \"%1\"").arg(QDir::toNativeSeparators(m_folder)), Source);
    }

    QStringList tables() const override
    {
        QStringList names;
        for (const QString& file : QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
            if (file.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive))
                names << file.left(file.size() - 4);
        return names;
    }

    QStringList columns(const QString& table) const override
    {
        QStringList names;
        const auto opened = open(table);
        for (const dbf::DbfField& field : opened->fields())
            names << field.name;
        return names;
    }

    void read(const QString& table, const RowSink& sink) const override
    {
        const auto opened = open(table);
        std::vector<Value> values;
        while (opened->next(values))
            sink(values);
    }

private:
    std::unique_ptr<dbf::DbfTable> open(const QString& table) const
    {
        const QString path = dbf::findIgnoringCase(m_folder, table + QStringLiteral(".dbf"));
        if (path.isEmpty())
            throw noTable(table, m_folder);
        return dbf::DbfTable::open(path, m_options);
    }

    QString m_folder;
    dbf::DbfOptions m_options;
};

// A plain (unencrypted) SQLite file, opened read-only.
class SqliteFileSource : public TableSource {
public:
    explicit SqliteFileSource(const QString& path) : m_path(path)
    {
        if (!QFileInfo::exists(path))
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("No existe el archivo \"%1\"").arg(QDir::toNativeSeparators(path)), Source);
        db::OpenOptions options;
        options.readOnly = true;
        options.presenceLock = false;
        m_connection = db::Connection::open(path, options);
    }

    QStringList tables() const override { return db::Catalogue(*m_connection).tableNames(); }

    QStringList columns(const QString& table) const override
    {
        return db::Catalogue(*m_connection).fieldNames(stored(table));
    }

    void read(const QString& table, const RowSink& sink) const override
    {
        const QString name = stored(table);
        const QStringList names = db::Catalogue(*m_connection).fieldNames(name);
        QStringList list;
        for (const QString& column : names)
            list << quoted(column);
        db::Recordset rows;
        rows.openStatic(
            db::Command(*m_connection, QStringLiteral("SELECT %1 FROM %2").arg(list.join(QStringLiteral(", ")), quoted(name))));
        std::vector<Value> values(size_t(names.size()));
        for (; !rows.eof(); rows.moveNext()) {
            for (int i = 0; i < names.size(); ++i)
                values[size_t(i)] = rows.field(names[i]);
            sink(values);
        }
    }

private:
    // The table's own spelling, found ignoring case.
    QString stored(const QString& table) const
    {
        for (const QString& name : tables())
            if (name.compare(table, Qt::CaseInsensitive) == 0)
                return name;
        throw noTable(table, m_path);
    }

    QString m_path;
    std::shared_ptr<db::Connection> m_connection;
};

dos::CodePage codePageOf(const QString& linkProvider)
{
    static const QRegularExpression pattern(QStringLiteral("CP=(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(linkProvider);
    if (!match.hasMatch())
        return dos::CodePage::Cp850;
    const int number = match.captured(1).toInt();
    if (number == 437)
        return dos::CodePage::Cp437;
    if (number == 850)
        return dos::CodePage::Cp850;
    if (number == 1252)
        return dos::CodePage::Cp1252;
    throw NvError(dberr::NotADatabase, QStringLiteral("La pagina de codigos %1 no se admite").arg(number), Source);
}

}  // namespace

std::unique_ptr<TableSource> openTableSource(const QString& driver, const QString& linkProvider,
                                             const QString& dataSource)
{
    if (driver.trimmed().compare(QStringLiteral("DBF"), Qt::CaseInsensitive) == 0)
        return std::make_unique<DbfFolderSource>(dataSource, codePageOf(linkProvider));
    if (driver.trimmed().compare(QStringLiteral("SQLITE"), Qt::CaseInsensitive) == 0)
        return std::make_unique<SqliteFileSource>(dataSource);
    throw NvError(dberr::NotADatabase, QStringLiteral("El tipo de origen de datos \"%1\" no se admite").arg(driver),
                  Source);
}

}  // namespace nv::dataimport
