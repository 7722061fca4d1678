// Repair and compaction of closed company and year files.
#include "datalayer/company/clsEmpresa.h"

#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/FileRepair.h"
#include "datalayer/company/YearSchema.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/YearFileBuilder.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/files/PresenceLock.h"
#include "platform/files/WriteErrors.h"

#include <QFile>
#include <QFileInfo>

namespace nv {

namespace {

constexpr qint16 Done = 1;
constexpr qint16 Failed = -1;
constexpr qint16 Unfinished = clsEmpresa::RepairUnfinished;

}  // namespace

qint16 clsEmpresa::RepairEmpresa(const QString& xEmpresa)
{
    if (!QFileInfo(xEmpresa).isFile())
        return -1;
    if (files::PresenceLock::isShared(xEmpresa))
        return -2;
    if (RepairDB(xEmpresa) <= 0)
        return 0;

    QList<qint16> years;
    {
        const auto company = CompanyFile::open(xEmpresa, databasePassword());
        years = CompanyFile::years(*company);
        company->close();
    }
    // A year file that is missing or in use is passed over; one that cannot be
    // repaired or compacted leaves the process unfinished, each cause named.
    QStringList failures;
    for (const qint16 year : years) {
        const QString path = datafiles::yearFilePath(xEmpresa, QString::number(year));
        if (!QFileInfo(path).isFile() || files::PresenceLock::isShared(path))
            continue;
        if (RepairDB(path) <= 0 || RepairYearSchema(path) <= 0)
            failures << m_repairFailure;
        else if (CompactDB(path) <= 0)
            failures << m_compactFailure;
    }
    m_repairFailure = failures.join(QStringLiteral("\r\n"));
    return failures.isEmpty() ? Done : Unfinished;
}

qint16 clsEmpresa::RepairDB(const QString& xFileName)
{
    m_repairFailure.clear();
    if (xFileName.trimmed().isEmpty())
        return Failed;
    try {
        files::PresenceLock alone;
        if (!alone.tryLock(xFileName, files::PresenceLock::Mode::Exclusive))
            return Failed;
        filerepair::repair(xFileName, databasePassword());
        return Done;
    } catch (const NvError& error) {
        // The answer says only that it failed: the log and RepairFailure name the file and why.
        m_repairFailure = error.description();
        errorReporter()->report(error, QStringLiteral("clsEmpresa.RepairDB"), true);
        return Failed;
    }
}

qint16 clsEmpresa::RepairYearSchema(const QString& xFileName)
{
    try {
        files::PresenceLock alone;
        if (!alone.tryLock(xFileName, files::PresenceLock::Mode::Exclusive))
            return Failed;
        const SchemaFile schema(m_paths.resourceDir());
        filerepair::rebuildForeignYear(xFileName, databasePassword(),
                                       YearFileBuilder(schema, m_paths.resourceDir(), databasePassword()), schema,
                                       yearschema::shippedQueries(m_paths.resourceDir(), true));
        return Done;
    } catch (const NvError& error) {
        m_repairFailure = error.description();
        errorReporter()->report(error, QStringLiteral("clsEmpresa.RepairDB"), true);
        return Failed;
    }
}

qint16 clsEmpresa::CompactDB(const QString& xFileName)
{
    m_compactFailure.clear();
    if (xFileName.trimmed().isEmpty() || !QFileInfo(xFileName).isFile()) {
        m_compactFailure = QStringLiteral("No se pudo compactar el archivo %1: no existe").arg(xFileName);
        return Failed;
    }
    const QString shown = QFileInfo(xFileName).absoluteFilePath();
    try {
        files::PresenceLock alone;
        if (!alone.tryLock(xFileName, files::PresenceLock::Mode::Exclusive)) {
            m_compactFailure =
                QStringLiteral("No se pudo compactar el archivo %1: otra estación lo está usando").arg(shown);
            return Failed;
        }
        // The old file is kept as a stamped copy; the compaction itself runs in
        // place, so the path always holds a whole database.
        datafiles::MadeFiles made;
        const QString kept = datafiles::freeBackupPath(xFileName, datafiles::backupStamp());
        made.add(kept);
        files::copyFile(xFileName, kept, QStringLiteral("clsEmpresa.CompactDB"));
        const auto file = datafiles::openHeldDataFile(xFileName, databasePassword());
        db::compact(*file);
        file->close();
        made.keep();
        return Done;
    } catch (const NvError& error) {
        // The answer says only that it failed: the log and CompactFailure say which file and why.
        m_compactFailure =
            QStringLiteral("No se pudo compactar el archivo %1: %2").arg(shown, NvError::shownText(error.description()));
        errorReporter()->report(error, QStringLiteral("clsEmpresa.CompactDB"), true);
        return Failed;
    }
}

}  // namespace nv
