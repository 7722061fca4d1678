/*
 * Makes, opens and recognises company files through one marker table, whose name comes from a
 * single function so that creation and recognition cannot drift apart. The year list comes from
 * the file itself, and CompanyRebuild walks it to find the year files.
 */
#include "datalayer/company/CompanyFile.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/DataFiles.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"

namespace nv::CompanyFile {

QString markerTable()
{
    return QStringLiteral("Norvanta");
}

std::shared_ptr<db::Connection> createEmpty(const QString& path, const QString& password)
{
    // The handle made here takes no presence lock and goes to the caller still open, with the
    // marker table in it.
    auto file = datafiles::createDataFile(path, password);
    db::FieldDef marker;
    marker.name = markerTable();
    marker.type = static_cast<int>(db::FieldType::Text);
    marker.size = 1;
    db::Catalogue(*file).createTable({markerTable(), {marker}, {}});
    return file;
}

std::shared_ptr<db::Connection> open(const QString& path, const QString& password)
{
    return BasNorvanta::OpenDatabase(path, password);
}

bool isCompanyFile(db::Connection& file)
{
    return BasNorvanta::TableExists(file, markerTable());
}

QList<qint16> years(db::Connection& company)
{
    db::Recordset rows;
    rows.openStatic(db::Command(company, QStringLiteral("SELECT \"Year\" FROM Annos ORDER BY \"Year\"")));
    QList<qint16> result;
    for (; !rows.eof(); rows.moveNext())
        result.append(static_cast<qint16>(rows.field(0).toInt32()));
    return result;
}

}  // namespace nv::CompanyFile
