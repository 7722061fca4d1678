#include "testsupport/DataFixtures.h"

#include "accounting/link/PostingLink.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/DocumentCollections.h"
#include "datalayer/ledger/LedgerCollections.h"
#include "library/IniFile.h"
#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/db/Command.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "platform/install/InstallationSecrets.h"
#include "security/PasswordHash.h"
#include "security/SecurityTypes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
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

}  // namespace

QString temporaryTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + QStringLiteral("/norvanta-test-XXXXXX");
}

namespace {

// Company files made once, copied for every test that asks for the same one.
// They are kept beside the test program (CTest runs every test in a process of
// its own), for this build of the program and this day only; a template is
// made in a folder of its own and renamed into place whole, so that a process
// sees either none or a complete one.
class CompanyTemplates {
public:
    using Make = std::function<void(const QString& path)>;

    QString made(const QByteArray& key, const QString& fileName, const Make& make)
    {
        QString path = m_made.value(key);
        if (path.isEmpty()) {
            path = kept(key, fileName, make);
            m_made.insert(key, path);
        }
        return path;
    }

private:
    QString kept(const QByteArray& key, const QString& fileName, const Make& make)
    {
        const QString folder = programFolder();
        const QString final = folder + u'/' + QString::fromLatin1(key.toHex());
        if (QFileInfo::exists(final + u'/' + fileName))
            return final + u'/' + fileName;
        QTemporaryDir staging(folder + QStringLiteral("/making-XXXXXX"));
        require(staging.isValid(), "cannot make a template folder");
        make(staging.filePath(fileName));
        if (QDir().rename(staging.path(), final))
            staging.setAutoRemove(false);
        require(QFileInfo::exists(final + u'/' + fileName), "cannot keep a template company");
        return final + u'/' + fileName;
    }

    // <program folder>/templates/<program>-<build and day>; folders of earlier
    // builds of the same program are removed.
    static QString programFolder()
    {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        QCryptographicHash build(QCryptographicHash::Sha1);
        build.addData(program.absoluteFilePath().toUtf8());
        build.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
        build.addData(QByteArray::number(program.size()));
        build.addData(QDate::currentDate().toString(Qt::ISODate).toUtf8());
        const QString prefix = program.fileName() + u'-';
        const QString name = prefix + QString::fromLatin1(build.result().toHex().left(16));
        QDir root(program.absolutePath() + QStringLiteral("/templates"));
        require(root.mkpath(name), "cannot make the template folder");
        for (const QString& earlier : root.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
            if (earlier != name)
                QDir(root.filePath(earlier)).removeRecursively();
        return root.filePath(name);
    }

    QHash<QByteArray, QString> m_made;
};

CompanyTemplates& templates()
{
    static CompanyTemplates made;
    return made;
}

QByteArray templateKey(const InstallPaths& paths, const QString& fileName)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& name : {QStringLiteral("Norvanta.INI"), QStringLiteral("Norvanta.QDF"),
                                QStringLiteral("Custom.QDF")}) {
        QFile file(paths.resourceFile(name));
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
        hash.addData(QByteArrayView("|"));
    }
    QFile secrets(paths.configFile(InstallationSecrets::FileName));
    if (secrets.open(QIODevice::ReadOnly))
        hash.addData(secrets.readAll());
    hash.addData(fileName.toUtf8());
    return hash.result();
}

// The company file and the year files beside it.
void copyCompanyFiles(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QString base = source.completeBaseName() + u'_';
    const QString targetFolder = QFileInfo(to).path();
    const QString targetBase = QFileInfo(to).completeBaseName() + u'_';
    require(QFile::copy(from, to), "cannot copy a template company file");
    for (const QString& year : source.dir().entryList({base + QStringLiteral("????")}, QDir::Files))
        require(QFile::copy(source.dir().filePath(year), targetFolder + u'/' + targetBase + year.mid(base.size())),
                "cannot copy a template year file");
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
    : m_root(temporaryTemplate()),
      m_paths(m_root.filePath(QStringLiteral("resources")), m_root.filePath(QStringLiteral("config")),
              m_root.filePath(QStringLiteral("state"))),
      m_previous(installPaths())
{
    require(m_root.isValid(), "no temporary folder");
    installLedgerCollections();
    installDocumentCollections();
    installPostingLink();
    QDir root(m_root.path());
    for (const char* folder : {"resources", "config", "state", "data"})
        require(root.mkpath(QString::fromLatin1(folder)), "cannot make the installation's folders");
    copyResource(QStringLiteral("Norvanta.INI"), m_paths.resourceDir());
    copyResource(QStringLiteral("Norvanta.QDF"), m_paths.resourceDir());
    copyResource(QStringLiteral("Importar.ini"), m_paths.resourceDir());
    // The invoice list's layout, as the program installs it.
    require(root.mkpath(QStringLiteral("resources/conf")), "cannot make the installation's folders");
    copyResource(QStringLiteral("conf/xlfact.conf"), m_paths.resourceDir());

    QFile secrets(m_paths.configFile(InstallationSecrets::FileName));
    require(secrets.open(QIODevice::WriteOnly), "cannot write the installation's secrets");
    secrets.write(QStringLiteral("DatabasePassword=%1\nInitialPassword=%2\n")
                      .arg(DatabasePassword, initialPassword)
                      .toUtf8());
    secrets.close();
    secrets.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    setInstallPaths(m_paths);
    // User passwords of tests need no protection against guessing.
    PasswordHash::setIterations(1000);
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
    // Query files carry no password.
    const auto file = datafiles::createDataFile(path, {});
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
    const QString fileName = QFileInfo(path).fileName();
    const QString made = templates().made(templateKey(paths, fileName), fileName, [&](const QString& at) {
        const auto item = clsEmpresa::create(paths);
        item->setFileName(at);
        item->setYears(0);
        item->setNombre(QStringLiteral("Empresa de prueba"));
        item->Create(item);
    });
    copyCompanyFiles(made, path);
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

void TestCompany::storeRights(const UserRights& rights) const
{
    db::Command(companyConnection(), QStringLiteral("UPDATE Users SET RightAppend = :a, RightEdit = :e, "
                                                    "RightDelete = :d WHERE [User] = :user"))
        .bind(QStringLiteral("a"), Value(rights.append))
        .bind(QStringLiteral("e"), Value(rights.edit))
        .bind(QStringLiteral("d"), Value(rights.remove))
        .bind(QStringLiteral("user"), Value(supervisorCode()))
        .execute();
}

std::shared_ptr<db::Connection> inspect(const QString& path)
{
    return datafiles::openHeldDataFile(path, TestInstallation::DatabasePassword);
}

std::shared_ptr<db::Connection> openYearAsWorkstation(const QString& path)
{
    db::OpenOptions options;
    options.key = TestInstallation::DatabasePassword;
    options.lockWait = db::LockWait::yearFile();
    return db::Connection::open(path, options);
}

QStringList column(db::Connection& connection, const QString& sql)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, sql));
    QStringList values;
    for (; !rows.eof(); rows.moveNext())
        values.append(rows.field(0).toString());
    return values;
}

QStringList column(const QString& path, const QString& sql)
{
    const auto file = inspect(path);
    QStringList values = column(*file, sql);
    file->close();
    return values;
}

void runScript(db::Connection& connection, const QString& script)
{
    connection.executeScript(script);
}

Value scalar(db::Connection& connection, const QString& sql)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, sql));
    return rows.eof() ? Value::null() : rows.field(0);
}

qint64 ownCommits(db::Connection& connection)
{
    return connection.changeStamp().own;
}

qint64 rowCount(db::Connection& connection, const QString& table)
{
    return scalar(connection, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt64();
}

}  // namespace nv::test
