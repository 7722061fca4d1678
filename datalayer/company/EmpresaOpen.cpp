// Opening and closing a company file with the user's login, and bringing an
// outdated file up to the program's schema and stored queries on the way.
#include "datalayer/company/clsEmpresa.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/CompanyRebuild.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/StoredQueries.h"
#include "datalayer/company/YearSchema.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/files/PresenceLock.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"
#include "security/PasswordCheck.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"

#include <QFileInfo>

#include <exception>
#include <vector>

namespace nv {

namespace {

const QString ApplicationName = QStringLiteral("NV1");
const QString OpenSource = QStringLiteral("clsEmpresa.OpenEmpresa");

}  // namespace

struct clsEmpresa::StoredVersions {
    float schema = 0;
    float queries = 0;
    float customQueries = 0;
};

std::shared_ptr<clsEmpresa> clsEmpresa::OpenEmpresa(const QString& xEmpresa, const QString& xUser,
                                                    const QString& xPassword)
{
    CompanyRebuild::recover(xEmpresa);
    auto company = CompanyFile::open(xEmpresa, databasePassword());
    // A damaged file is written nothing, not even a refused login.
    if (!db::quickCheck(*company))
        throw dataError(companyerr::DamagedFile, OpenSource, QStringLiteral(" <%1>").arg(company->path()));
    // A database without the marker table is no company file: its tables are not ours to read.
    if (!CompanyFile::isCompanyFile(*company))
        return nullptr;
    // The password's digest, slow on purpose, is compared on a worker thread
    // while the year files open and derive their keys. Nothing is written and
    // nothing of the company used before the login is known, and what the
    // opening met is told only to a user who logged in.
    std::vector<std::shared_ptr<db::Connection>> yearFiles;
    std::vector<QStringList> yearUpgrades;
    StoredVersions stored;
    {
        auto login = std::make_shared<clsUsers>(m_paths.stateDir());
        login->Connect(company, ApplicationName);
        PasswordCheck check = login->beginAccess(xUser, xPassword);
        std::exception_ptr opening;
        try {
            stored = readStoredVersions(*company);
            if (!(stored.schema > m_iniVersion) && !(stored.schema < m_iniVersion)) {
                const SchemaFile schema(m_paths.resourceDir());
                const yearschema::ShippedQueries queries =
                    yearschema::shippedQueries(m_paths.resourceDir(), !(stored.queries < m_iniQdfVersion));
                for (const qint16 year : CompanyFile::years(*company)) {
                    auto file = BasNorvanta::OpenConnection(datafiles::yearFilePath(xEmpresa, QString::number(year)),
                                                            ConnectionPrefix, databasePassword());
                    yearUpgrades.push_back(yearschema::requireOwnSchema(*file, schema, OpenSource,
                                                                        yearschema::MadeBy::ThisVersion, queries));
                    yearFiles.push_back(std::move(file));
                }
            }
        } catch (...) {
            yearFiles.clear();
            opening = std::current_exception();
        }
        if (!login->endAccess(xUser, check)) {
            yearFiles.clear();
            login->History(nullptr, QStringLiteral("Intento de Acesso fallido Usuario:") + xUser);
            m_users.reset();
            return nullptr;
        }
        if (opening)
            std::rethrow_exception(opening);
        // What an earlier version made of the program's is made as this one makes it.
        for (std::size_t i = 0; i < yearFiles.size(); ++i)
            yearschema::upgrade(*yearFiles[i], yearUpgrades[i]);
    }

    if (stored.schema > m_iniVersion)
        throw dataError(companyerr::FileNewerThanProgram, OpenSource, QStringLiteral(" <%1>").arg(xEmpresa));
    // The year files stay held until the company is open: nothing is written before every one has opened.
    if (stored.schema < m_iniVersion) {
        // The upgrade needs the file alone; the rebuilt year files already hold the program's stored queries.
        company.reset();
        if (!upgradeSchema(xEmpresa))
            return nullptr;
    } else {
        if (stored.queries < m_iniQdfVersion)
            refreshQueries(xEmpresa, StoredQueries::standardFile(m_paths.resourceDir()),
                           QStringLiteral("QDFVersion"), m_iniQdfVersion);
        const QString custom = StoredQueries::customFile(m_paths.resourceDir());
        if (stored.customQueries < m_iniCustomQdfVersion && QFileInfo(custom).isFile())
            refreshQueries(xEmpresa, custom, QStringLiteral("CustomQDFVer"), m_iniCustomQdfVersion);
    }

    try {
        openForWork(xEmpresa, xUser);
    } catch (...) {
        // What was opened so far is closed again: the caller drops this object.
        releaseOpenFiles();
        throw;
    }
    return shared_from_this();
}

clsEmpresa::StoredVersions clsEmpresa::readStoredVersions(db::Connection& company) const
{
    db::Recordset setup;
    setup.openStatic(db::Command(company, QStringLiteral("SELECT * FROM setup")));
    // Letter case counts: a column spelled otherwise is no version column.
    const QStringList columns = db::Catalogue(company).fieldNames(QStringLiteral("setup"));
    const auto read = [&](const QString& column) -> float {
        if (!columns.contains(column, Qt::CaseSensitive) || setup.eof())
            return 0;
        const Value value = setup.field(column);
        return value.isNull() ? 0 : static_cast<float>(value.toDouble());
    };
    return {read(QStringLiteral("DBFVersion")), read(QStringLiteral("QDFVersion")),
            read(QStringLiteral("CustomQDFVer"))};
}

bool clsEmpresa::upgradeSchema(const QString& path)
{
    files::PresenceLock alone;
    if (!alone.tryLock(path, files::PresenceLock::Mode::Exclusive))
        return false;
    const auto company = datafiles::openHeldDataFile(path, databasePassword());
    try {
        UpdateDatabase(*company);
    } catch (const NvError& error) {
        company->close();
        m_pendingRebuild.reset();
        // A year file another workstation holds stops the upgrade like the company file would.
        if (db::isLockConflict(error))
            return false;
        throw;
    }
    company->close();
    const auto rebuild = std::move(m_pendingRebuild);
    rebuild->swap();
    return true;
}

qint16 clsEmpresa::UpdateDatabase(db::Connection& xDatabase)
{
    m_pendingRebuild.reset();
    auto rebuild = std::make_unique<CompanyRebuild>(
        SchemaFile(m_paths.resourceDir()), m_paths.resourceDir(), databasePassword(),
        CompanyRebuild::Versions{m_iniVersion, m_iniQdfVersion, m_iniCustomQdfVersion});
    rebuild->build(xDatabase);
    m_pendingRebuild = std::move(rebuild);
    return 1;
}

void clsEmpresa::refreshQueries(const QString& path, const QString& queryFile, const QString& versionColumn,
                                float version)
{
    const QString password = databasePassword();
    const auto company = CompanyFile::open(path, password);
    for (const qint16 year : CompanyFile::years(*company)) {
        const QString yearPath = datafiles::yearFilePath(path, QString::number(year));
        if (QFileInfo(yearPath).isFile())
            StoredQueries::copyInto(queryFile, *BasNorvanta::OpenConnection(yearPath, ConnectionPrefix, password));
    }
    db::Command update(*company,
                       QStringLiteral("UPDATE setup SET %1 = :version").arg(db::quoteIdentifier(versionColumn)));
    update.bind(QStringLiteral("version"), db::FieldType::Single, static_cast<double>(version));
    update.execute();
}

void clsEmpresa::openForWork(const QString& path, const QString& user)
{
    m_connection = CompanyFile::open(path, databasePassword());
    m_users = std::make_shared<clsUsers>(m_paths.stateDir());
    m_users->Connect(m_connection, ApplicationName);
    m_user = m_users->Item(user);
    if (!m_user)
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("clsEmpresa.OpenEmpresa"));
    m_users->setUser(m_user);
    loadSetup();
    m_fileName = path;

    // The access is recorded once the company and all its years are open.
    for (const qint16 number : CompanyFile::years(*m_connection)) {
        const auto year = m_annos->OpenAnnos(path, QString::number(number), m_connectionString, m_user);
        if (year)
            m_annos->add(year);
    }
    for (const auto& year : *m_annos)
        year->prepareForWork();
    m_users->History(m_user, QStringLiteral("Acesso Al Sistema"));
}

QList<qint16> clsEmpresa::openYearsMadeElsewhere()
{
    QList<qint16> opened;
    if (!m_connection || !m_annos || !m_user)
        return opened;
    const SchemaFile schema(m_paths.resourceDir());
    // The company file's stored queries are this version's since it opened.
    const yearschema::ShippedQueries queries = yearschema::shippedQueries(m_paths.resourceDir(), true);
    for (const qint16 number : CompanyFile::years(*m_connection)) {
        const QString year = QString::number(number);
        const QString path = datafiles::yearFilePath(m_fileName, year);
        if (m_annos->Item(QStringLiteral("i") + year) || !QFileInfo(path).isFile())
            continue;
        // A year another workstation made passes the checks of a year the opening met.
        const auto file = BasNorvanta::OpenConnection(path, ConnectionPrefix, databasePassword());
        yearschema::upgrade(*file, yearschema::requireOwnSchema(*file, schema, OpenSource,
                                                                yearschema::MadeBy::ThisVersion, queries));
        const auto anno = m_annos->OpenAnnos(m_fileName, year, m_connectionString, m_user);
        if (!anno)
            continue;
        m_annos->add(anno);
        anno->prepareForWork();
        opened.append(number);
    }
    return opened;
}

void clsEmpresa::CloseEmpresa()
{
    users().History(m_user, QStringLiteral("Salida del Sistema"));
    releaseOpenFiles();
    m_annos.reset();
}

void clsEmpresa::releaseOpenFiles()
{
    if (m_connection)
        m_connection->close();
    m_connection.reset();
    if (m_annos) {
        for (const auto& year : *m_annos)
            year->close();
        auto empty = std::make_shared<clsAnnos>();
        empty->setEmpresa(this);
        m_annos = std::move(empty);
    }
}

}  // namespace nv
