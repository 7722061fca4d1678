#include "datalayer/company/FileRepair.h"

#include "datalayer/company/YearFileBuilder.h"
#include "datalayer/company/YearSchema.h"

#include "datalayer/company/DataFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Types.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace nv::filerepair {

QString swapJournal(const QString& path)
{
    return path + QStringLiteral(".nvswap");
}

QStringList journaledYearFiles(const QString& companyFile)
{
    const QString yearPrefix = datafiles::yearFilePath(companyFile, {});
    const QFileInfo prefix(yearPrefix);
    const QRegularExpression journal(
        QStringLiteral("^(%1[0-9]{4})\\.nvswap$").arg(QRegularExpression::escape(prefix.fileName())));
    QStringList years;
    const QDir folder = prefix.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (const auto match = journal.match(name); match.hasMatch())
            years << folder.filePath(match.captured(1));
    return years;
}

void recover(const QString& path)
{
    datafiles::FileSwap::finish(swapJournal(path));
    datafiles::removeStaleWorkFiles(path);
}

namespace {

// The rebuilt file takes the place of the one at `path`, which stays beside it under a stamp.
void swapIn(const QString& path, const QString& rebuilt)
{
    datafiles::FileSwap swap;
    swap.setJournal(swapJournal(path));
    swap.add(path, rebuilt, datafiles::freeBackupPath(path, datafiles::backupStamp()));
    swap.run();
}

}  // namespace

void repair(const QString& path, const QString& password)
{
    recover(path);
    {
        const auto file = datafiles::openHeldDataFile(path, password);
        if (db::integrityCheck(*file)) {
            file->close();
            return;
        }
        datafiles::MadeFiles made;
        const QString rebuilt = datafiles::freeWorkPath(path);
        made.add(rebuilt);
        db::exportTo(*file, rebuilt, password);
        file->close();
        datafiles::reachStep(QStringLiteral("repair.exported"));
        {
            // The export copies an index's pages as they are when it can: each
            // index is built again from its table's rows.
            const auto copy = datafiles::openHeldDataFile(rebuilt, password);
            copy->executeScript(QStringLiteral("REINDEX"));
            const bool sound = db::integrityCheck(*copy);
            copy->close();
            if (!sound)
                throw NvError(dberr::CommandFailed,
                              QStringLiteral("No se pudo reconstruir el archivo %1: la copia de sus datos también "
                                             "está dañada")
                                  .arg(path),
                              QStringLiteral("clsEmpresa.RepairDB"));
        }
        swapIn(path, rebuilt);
        made.keep();
    }
}

bool rebuildForeignYear(const QString& yearPath, const QString& password, const YearFileBuilder& builder,
                        const SchemaFile& schema, const yearschema::ShippedQueries& queries)
{
    {
        const auto file = datafiles::openHeldDataFile(yearPath, password);
        const bool own = yearschema::foreignObject(*file, schema, yearschema::MadeBy::ThisVersion, queries).isEmpty();
        file->close();
        if (own)
            return false;
    }
    // Only the tables' rows are read: nothing of the old schema runs.
    datafiles::MadeFiles made;
    const QString rebuilt = datafiles::freeWorkPath(yearPath);
    made.add(rebuilt);
    {
        const auto copy = builder.rebuildFrom(rebuilt, yearPath);
        YearFileBuilder::addMonths(*copy);
        copy->close();
    }
    swapIn(yearPath, rebuilt);
    made.keep();
    return true;
}

}  // namespace nv::filerepair
