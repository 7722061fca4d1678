#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace nv {

namespace db {
class Connection;
}

// What every company file has: the marker table that tells it from other
// database files, and the years of its table Annos.
namespace CompanyFile {

// The marker table "Norvanta" (one text field "Norvanta" of length 1, no rows).
QString markerTable();

// Creates a new file at `path` (nothing may stand there), encrypted with the
// installation's database password, holding the marker table.
std::shared_ptr<db::Connection> createEmpty(const QString& path, const QString& password);
// "The" connection of an existing company file in this process.
std::shared_ptr<db::Connection> open(const QString& path, const QString& password);
// The file has the marker table (its name compared without regard to letter case).
bool isCompanyFile(db::Connection& file);
// The years of Annos, ascending.
QList<qint16> years(db::Connection& company);

}  // namespace CompanyFile
}  // namespace nv
