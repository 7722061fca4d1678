#pragma once

#include "datalayer/company/YearSchema.h"

#include <QString>
#include <QStringList>

namespace nv {
class SchemaFile;
class YearFileBuilder;
}  // namespace nv

namespace nv::filerepair {

// Rebuilds a damaged data file whose exclusive presence lock the caller holds:
// every readable row is exported into a new file beside it (same key), the
// copy must pass the integrity check, and then takes the file's place while
// the damaged file stays under its path + "_" + stamp. The swap is journaled
// beside the file, so a repair killed at any step leaves the file as it was or
// repaired once recover() has run. A sound file is left alone. Raises when the
// file cannot be read or the copy is not sound; the file is then untouched.
void repair(const QString& path, const QString& password);

// Rebuilds a sound year file whose schema holds what the program does not
// make (yearschema) as the program makes it, with every row of its tables;
// the old file stays beside it as after a repair, and the swap is journaled
// alike. The caller holds the file's exclusive presence lock. Answers whether
// the file was rebuilt; a year of the program's own schema (with the stored
// queries `queries` names) is left alone.
bool rebuildForeignYear(const QString& yearPath, const QString& password, const YearFileBuilder& builder,
                        const SchemaFile& schema, const yearschema::ShippedQueries& queries);

// Finishes a journaled swap a killed repair left and deletes its work files;
// the caller holds the file's exclusive presence lock.
void recover(const QString& path);

// The journal of the swap that puts a rebuilt file in place.
QString swapJournal(const QString& path);
// The year files of the company file whose swap journal stands beside them.
QStringList journaledYearFiles(const QString& companyFile);

}  // namespace nv::filerepair
