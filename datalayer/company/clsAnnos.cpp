#include "datalayer/company/clsAnnos.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/StoredQueries.h"
#include "datalayer/company/YearFileBuilder.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "runtime/Numbers.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/files/PresenceLock.h"
#include "security/clsUser.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace nv {

namespace {

constexpr int Months = 12;

QString romColumn(int month)
{
    return QStringLiteral("ROM%1").arg(month);
}

clsEmpresa& owner(clsEmpresa* company, const char16_t* procedure)
{
    if (!company)
        throw NvError::runtime(rt::ObjectNotSet, QString::fromUtf16(procedure));
    return *company;
}

}  // namespace

clsAnnos::clsAnnos() = default;

clsAnnos::~clsAnnos() = default;

QString clsAnnos::keyOf(qint16 year)
{
    return u'i' + QString::number(year);
}

void clsAnnos::add(const AnnoPtr& xItem)
{
    m_items.add(xItem, keyOf(xItem->Year()));
}

clsAnnos::AnnoPtr clsAnnos::Item(const QString& xItem) const
{
    // A year the company does not have is an answer, not a failure to log.
    const AnnoPtr* year = m_items.tryFind(xItem);
    return year ? *year : nullptr;
}

clsAnnos::AnnoPtr clsAnnos::Item(int position) const
{
    try {
        return m_items.at(position);
    } catch (NvError& error) {
        errorReporter()->report(error, QStringLiteral("clsAnnos.item"), true);
        error.setSource(QStringLiteral("clsAnnos.item"));
        throw;
    }
}

void clsAnnos::Remove(const QString& xItem)
{
    if (!m_items.contains(xItem))
        throw dataError(dataerr::RecordNotFound, QStringLiteral("clsAnnos.remove"));
    m_items.remove(xItem);
}

void clsAnnos::Remove(int position)
{
    try {
        m_items.removeAt(position);
    } catch (NvError& error) {
        errorReporter()->report(error, QStringLiteral("clsAnnos.remove"), true);
        error.setSource(QStringLiteral("clsAnnos.remove"));
        throw;
    }
}

clsAnnos::AnnoPtr clsAnnos::OpenAnnos(const QString& xFile, const QString& xAnno, const QString& xconn,
                                      const std::shared_ptr<clsUser>& xUser)
{
    const clsEmpresa& company = owner(m_empresa, u"clsAnnos.OpenAnnos");
    const QString path = datafiles::yearFilePath(xFile, xAnno);
    auto year = clsAnno::create();
    year->setAnnos(this);
    year->setConnection(BasNorvanta::OpenConnection(path, xconn, company.databasePassword()));
    year->setFileName(path);
    year->setYear(static_cast<qint16>(toInt32Strict(xAnno)));
    m_user = xUser;
    if (year->Connection()->isOpen() && year->connectCollections()) {
        readMonths(*year);
        return year;
    }
    year->close();
    return nullptr;
}

void clsAnnos::ReloadMonths()
{
    for (const AnnoPtr& year : m_items)
        readMonths(*year);
}

void clsAnnos::readMonths(clsAnno& year) const
{
    const auto& company = owner(m_empresa, u"clsAnnos.OpenAnnos").Connection();
    if (!company)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsAnnos.OpenAnnos"));
    db::Command select(*company, QStringLiteral("SELECT * FROM Annos WHERE \"Year\" = :year"));
    select.bind(QStringLiteral("year"), db::FieldType::Integer, static_cast<int>(year.Year()));
    db::Recordset row;
    row.openStatic(select);
    if (row.eof())
        return;
    for (int month = 1; month <= Months; ++month) {
        const Value flag = row.field(romColumn(month));
        year.setROM(month, !flag.isNull() && flag.toBool());
    }
}

bool clsAnnos::CreateAnnos(const QString& xFile, const QString& xAnno, db::Connection& xconn, bool xCarry)
{
    m_errors.clear();
    const clsEmpresa& company = owner(m_empresa, u"clsAnnos.CreateAnnos");
    if (!company.StoredRights().edit)
        throw dataError(dataerr::NoEditRight, QStringLiteral("clsAnnos.CreateAnnos"));
    return createYear(xFile, xAnno, xconn, xCarry);
}

bool clsAnnos::createYear(const QString& xFile, const QString& xAnno, db::Connection& xconn, bool xCarry)
{
    m_errors.clear();
    const clsEmpresa& company = owner(m_empresa, u"clsAnnos.CreateAnnos");
    const QString refusal = QStringLiteral("clsAnnos.create");
    const QString resources = company.paths().resourceDir();
    const SchemaFile schema(resources);
    if (!schema.exists())
        throw dataError(dataerr::ConfigurationMissing, refusal, QStringLiteral(" <Norvanta.ini>"));
    if (!QFileInfo(StoredQueries::standardFile(resources)).isFile())
        throw dataError(dataerr::ConfigurationMissing, refusal, QStringLiteral(" <Norvanta.qdf>"));
    // The year names a file: only four digits may reach the path.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(xAnno).hasMatch())
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("clsAnnos.CreateAnnos"));
    const QString path = datafiles::yearFilePath(xFile, xAnno);
    const qint16 yearNumber = static_cast<qint16>(toInt32Strict(xAnno));
    const QList<qint16> years = CompanyFile::years(xconn);
    if (years.contains(yearNumber))
        throw dataError(dataerr::DatabaseExists, QStringLiteral("clsAnnos.CreateAnnos"));

    // The year is claimed while it is made: another workstation making it at
    // the same time is refused, and what a killed creation left may be cleared.
    files::PresenceLock claim;
    if (!claim.tryLock(path, files::PresenceLock::Mode::Exclusive))
        throw NvError(dberr::LockConflict, QStringLiteral("El archivo %1 está en uso por otra estación").arg(path),
                      QStringLiteral("clsAnnos.CreateAnnos"));
    datafiles::removeStaleWorkFiles(path);
    if (QFileInfo::exists(path)) {
        // A file of a year the company does not list was left by a creation
        // killed before its commit: it is kept aside, never overwritten.
        const QString kept = datafiles::freeBackupPath(path, datafiles::backupStamp());
        if (!QFile::rename(path, kept))
            throw dataError(dataerr::DatabaseExists, QStringLiteral("clsAnnos.CreateAnnos"));
    }

    QString carrySource;
    if (xCarry && !years.isEmpty())
        carrySource = datafiles::yearFilePath(xFile, QString::number(years.last()));

    // Built whole under a work name, the file takes the year's name inside the
    // transaction that lists it: a kill at any moment leaves no year or a whole one.
    const QString work = datafiles::freeWorkPath(path);
    datafiles::MadeFiles made;
    made.add(path);  // its claim's sidecar, and the file once it has its name
    made.add(work);
    {
        const YearFileBuilder builder(schema, resources, company.databasePassword());
        const auto year = builder.createFile(work, refusal);
        try {
            YearFileBuilder::addMonths(*year);
            if (!carrySource.isEmpty() && QFileInfo(carrySource).isFile())
                builder.carryMasters(*year, carrySource);
            else
                YearFileBuilder::writeDefaultMasters(*year);
            builder.copyQueries(*year);
        } catch (...) {
            year->close();
            throw;
        }
        year->close();
    }
    datafiles::reachStep(QStringLiteral("year.built"));

    db::Transaction listing(xconn);
    QStringList columns{QStringLiteral("\"Year\""), QStringLiteral("FileName")};
    QStringList values{QStringLiteral(":year"), QStringLiteral(":file")};
    for (int month = 1; month <= Months; ++month) {
        columns.append(romColumn(month));
        values.append(QStringLiteral("0"));
    }
    db::Command insert(xconn, QStringLiteral("INSERT INTO Annos (%1) VALUES (%2)")
                                  .arg(columns.join(u','), values.join(u',')));
    insert.bind(QStringLiteral("year"), db::FieldType::Integer, static_cast<int>(yearNumber));
    insert.bind(QStringLiteral("file"), path);
    insert.execute();
    datafiles::reachStep(QStringLiteral("year.listed"));
    if (!QFile::rename(work, path))
        throw NvError(dberr::CommandFailed, QStringLiteral("No se pudo cambiar el nombre del archivo %1 a %2").arg(work, path),
                      QStringLiteral("clsAnnos.CreateAnnos"));
    datafiles::reachStep(QStringLiteral("year.renamed"));
    listing.commit();
    made.keep();
    return true;
}

bool clsAnnos::Refresh(const AnnoPtr& xAnno)
{
    xAnno->refreshCollections();
    return false;
}

bool clsAnnos::SetReadOnly()
{
    const clsEmpresa& company = owner(m_empresa, u"clsAnnos.SetReadOnly");
    if (!company.StoredRights().edit)
        return false;
    if (!company.Connection())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsAnnos.SetReadOnly"));
    QStringList assignments;
    for (int month = 1; month <= Months; ++month)
        assignments.append(QStringLiteral("%1 = :rom%2").arg(romColumn(month)).arg(month));
    const QString sql = QStringLiteral("UPDATE Annos SET %1 WHERE \"Year\" = :year").arg(assignments.join(u','));
    for (const AnnoPtr& year : m_items) {
        db::Command update(*company.Connection(), sql);
        for (int month = 1; month <= Months; ++month)
            update.bind(QStringLiteral("rom%1").arg(month), db::FieldType::Boolean, year->ROM(month));
        update.bind(QStringLiteral("year"), db::FieldType::Integer, static_cast<int>(year->Year()));
        update.execute();
    }
    return false;
}

}  // namespace nv
