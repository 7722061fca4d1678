#include "testsupport/DataFixtures.h"

#include "datalayer/clsAnno.h"
#include "datalayer/clsAnnos.h"
#include "datalayer/clsEmpresa.h"
#include "library/IniFile.h"
#include "library/runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/db/Command.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"
#include "platform/install/InstallationSecrets.h"
#include "security/SecurityTypes.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace nv::test {

namespace {

// Where the build puts the program's schema and query files.
const QString BuiltResources = QStringLiteral(NV_BUILT_RESOURCE_DIR);

void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

void copyResource(const QString& name, const QString& folder)
{
    require(QFile::copy(BuiltResources + u'/' + name, folder + u'/' + name),
            "the build's schema or query file is missing beside the program");
}

}  // namespace

const QString TestInstallation::DatabasePassword = QStringLiteral("clave de prueba");
const QString TestInstallation::InitialPassword = QStringLiteral("inicial");

TestInstallation::TestInstallation(const QString& initialPassword)
    : m_paths(m_root.filePath(QStringLiteral("resources")), m_root.filePath(QStringLiteral("config")),
              m_root.filePath(QStringLiteral("state"))),
      m_previous(installPaths())
{
    require(m_root.isValid(), "no temporary folder");
    QDir root(m_root.path());
    for (const char* folder : {"resources", "config", "state", "data"})
        require(root.mkpath(QString::fromLatin1(folder)), "cannot make the installation's folders");
    copyResource(QStringLiteral("Norvanta.INI"), m_paths.resourceDir());
    copyResource(QStringLiteral("Norvanta.QDF"), m_paths.resourceDir());

    QFile secrets(m_paths.configFile(InstallationSecrets::FileName));
    require(secrets.open(QIODevice::WriteOnly), "cannot write the installation's secrets");
    secrets.write(QStringLiteral("DatabasePassword=%1\nInitialPassword=%2\n")
                      .arg(DatabasePassword, initialPassword)
                      .toUtf8());
    secrets.close();
    secrets.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    setInstallPaths(m_paths);
}

TestInstallation::~TestInstallation()
{
    setInstallPaths(m_previous);
}

QString TestInstallation::dataDir() const
{
    return m_root.filePath(QStringLiteral("data"));
}

QString TestInstallation::dataFile(const QString& name) const
{
    return dataDir() + u'/' + name;
}

void TestInstallation::setSchemaValue(const QString& section, const QString& key, const QString& value) const
{
    require(IniFile::writeString(schemaFile(), section, key, value), "cannot change the schema file");
}

void TestInstallation::writeQueryFile(const QString& name, const QList<std::pair<QString, QString>>& queries) const
{
    const QString path = resourceFile(name);
    QFile::remove(path);
    db::OpenOptions options;
    options.create = true;
    options.presenceLock = false;
    const auto file = db::Connection::open(path, options);
    db::QueryStore store(*file, db::QueryStore::Layout::QueryFile);
    store.ensureTable();
    for (const auto& [queryName, sql] : queries)
        store.save(queryName, sql);
    file->close();
}

TestCompany::TestCompany(const TestInstallation& installation, const QString& fileName)
    : m_path(installation.dataFile(fileName))
{
    createFile(installation.paths(), m_path);
    m_company = clsEmpresa::create(installation.paths());
    require(m_company->OpenEmpresa(m_path, supervisorCode(), TestInstallation::InitialPassword)
                != nullptr,
            "the test company did not open");
}

TestCompany::~TestCompany()
{
    try {
        if (m_company->Annos())
            m_company->CloseEmpresa();
    } catch (const NvError&) {
        // A test may have closed it already or broken it on purpose.
    }
}

void TestCompany::createFile(const InstallPaths& paths, const QString& path)
{
    const auto item = clsEmpresa::create(paths);
    item->setFileName(path);
    item->setYears(0);
    item->setNombre(QStringLiteral("Empresa de prueba"));
    item->Create(item);
}

clsAnno& TestCompany::year() const
{
    const auto year = m_company->Annos()->Item(u'i' + QString::number(QDate::currentDate().year()));
    require(year != nullptr, "the test company has no year of the current calendar year");
    return *year;
}

db::Connection& TestCompany::yearConnection() const
{
    return *year().Connection();
}

db::Connection& TestCompany::companyConnection() const
{
    return *m_company->Connection();
}

std::shared_ptr<db::Connection> inspect(const QString& path)
{
    db::OpenOptions options;
    options.key = TestInstallation::DatabasePassword;
    options.presenceLock = false;
    return db::Connection::open(path, options);
}

Value scalar(db::Connection& connection, const QString& sql)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, sql));
    return rows.eof() ? Value::null() : rows.field(0);
}

qint64 rowCount(db::Connection& connection, const QString& table)
{
    return scalar(connection, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt64();
}

}  // namespace nv::test
