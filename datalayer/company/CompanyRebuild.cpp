/*
 * Upgrades a company by building fresh files beside the old ones, copying the rows over, and
 * exchanging them only at the end. The company file and each year file end as a closed work file
 * with an entry in m_replacements, which swap() turns into one journaled set of renames. build()
 * must therefore finish before swap(), which reads the first entry. recover() belongs to a later
 * open: it completes a swap that was cut short and then clears leftover work files.
 */
#include "datalayer/company/CompanyRebuild.h"

#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/FileRepair.h"
#include "datalayer/company/StoredQueries.h"
#include "datalayer/company/YearFileBuilder.h"
#include "datalayer/company/YearSchema.h"
#include "runtime/NvError.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Types.h"

#include <QFileInfo>

namespace nv {

CompanyRebuild::CompanyRebuild(SchemaFile schema, QString resourceDir, QString password, Versions versions)
    : m_schema(std::move(schema)),
      m_resourceDir(std::move(resourceDir)),
      m_password(std::move(password)),
      m_versions(versions)
{
}

CompanyRebuild::~CompanyRebuild() = default;

void CompanyRebuild::build(db::Connection& company)
{
    // First in the list: swap() names its journal after the first replacement, and recover() looks
    // for that journal under the company file's path.
    buildCompanyFile(company);
    for (const qint16 year : CompanyFile::years(company)) {
        const QString yearPath = datafiles::yearFilePath(company.path(), QString::number(year));
        if (QFileInfo(yearPath).isFile())
            buildYearFile(yearPath);
    }
}

void CompanyRebuild::buildCompanyFile(db::Connection& company)
{
    const QString work = datafiles::freeWorkPath(company.path());
    // Recorded before the file exists, so a failure at any later step still gets it deleted.
    m_made.add(work);
    const auto rebuilt = CompanyFile::createEmpty(work, m_password);
    {
        db::Transaction transaction(*rebuilt);
        m_schema.buildTables(SchemaFile::Kind::Company, *rebuilt, {});
        transaction.commit();
    }
    db::copyTables(*rebuilt, company.path(), m_password);

    // The rebuilt year files take the custom queries again when the program has
    // them; without them a later Custom.QDF must still be applied.
    const bool custom = QFileInfo(StoredQueries::customFile(m_resourceDir)).isFile();
    // Runs after the copy, which brings the old setup row with its old version numbers.
    db::Command versions(*rebuilt, QStringLiteral("UPDATE setup SET DBFVersion = :schema, QDFVersion = :queries, "
                                                  "CustomQDFVer = :custom"));
    versions.bind(QStringLiteral("schema"), db::FieldType::Single, static_cast<double>(m_versions.schema));
    versions.bind(QStringLiteral("queries"), db::FieldType::Single, static_cast<double>(m_versions.queries));
    versions.bind(QStringLiteral("custom"), db::FieldType::Single,
                  custom ? static_cast<double>(m_versions.customQueries) : 0.0);
    versions.execute();
    rebuilt->close();
    m_replacements.append({company.path(), work});
}

void CompanyRebuild::buildYearFile(const QString& yearPath)
{
    files::PresenceLock lock;
    if (!lock.tryLock(yearPath, files::PresenceLock::Mode::Exclusive))
        throw NvError(dberr::LockConflict,
                      QStringLiteral("El archivo %1 está en uso por otra estación").arg(yearPath),
                      QStringLiteral("clsEmpresa.UpdateDatabase"));
    // The lock stays in the member until this object goes, so no other workstation can take the
    // year between build() and swap().
    m_yearLocks.push_back(std::move(lock));

    // Reading the old file's tables would run what its schema holds.
    {
        // The held exclusive lock covers this handle; it is closed again before the rebuild reads
        // the same file by path.
        const auto old = datafiles::openHeldDataFile(yearPath, m_password);
        yearschema::requireOwnSchema(*old, m_schema, QStringLiteral("clsEmpresa.UpdateDatabase"),
                                     yearschema::MadeBy::EarlierVersion,
                                     yearschema::shippedQueries(m_resourceDir, false));
        old->close();
    }
    const QString work = datafiles::freeWorkPath(yearPath);
    m_made.add(work);
    const auto rebuilt = YearFileBuilder(m_schema, m_resourceDir, m_password).rebuildFrom(work, yearPath);
    rebuilt->executeScript(QStringLiteral("UPDATE Articulos SET tipo = 1 WHERE tipo = 0"));
    YearFileBuilder::addMonths(*rebuilt);
    rebuilt->close();
    m_replacements.append({yearPath, work});
}

QString CompanyRebuild::journalPath(const QString& companyFile)
{
    return filerepair::swapJournal(companyFile);
}

void CompanyRebuild::recover(const QString& companyFile)
{
    const QString journal = journalPath(companyFile);
    const QStringList repairedYears = filerepair::journaledYearFiles(companyFile);
    if (!QFileInfo::exists(journal) && repairedYears.isEmpty() && !datafiles::hasWorkFiles(companyFile))
        return;
    // Only then is the file taken alone (a look that took it would turn away
    // another workstation opening it at the same moment); while another
    // workstation has the file open, nothing was left half-done.
    files::PresenceLock alone;
    if (!alone.tryLock(companyFile, files::PresenceLock::Mode::Exclusive))
        return;
    // Must come before the work files are removed: unfinished renames still need them as their
    // source. Does nothing if another workstation finished the journal since the check above.
    datafiles::FileSwap::finish(journal);
    // A repair of a year file killed during its swap.
    for (const QString& year : repairedYears) {
        // A year in use elsewhere is passed over, and the others are still recovered.
        files::PresenceLock yearAlone;
        if (yearAlone.tryLock(year, files::PresenceLock::Mode::Exclusive))
            filerepair::recover(year);
    }
    datafiles::removeStaleWorkFiles(companyFile);
    datafiles::removeStaleYearWorkFiles(companyFile);
}

void CompanyRebuild::swap()
{
    datafiles::reachStep(QStringLiteral("upgrade.built"));
    // Taken once for the whole set, so the kept copies of one upgrade share the same stamp.
    const QString stamp = datafiles::backupStamp();
    datafiles::FileSwap files;
    files.setJournal(journalPath(m_replacements.first().target));
    for (const Replacement& replacement : std::as_const(m_replacements))
        files.add(replacement.target, replacement.work, datafiles::freeBackupPath(replacement.target, stamp));
    files.run();
    // Reached only when run() did not raise; after a failed swap the destructor deletes the work
    // files.
    m_made.keep();
}

}  // namespace nv
