#pragma once

#include "runtime/Value.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace nv::dataimport {

// The tables of an outside data source, read only: a folder of DBF tables or
// a plain SQLite file. Table and column names are found ignoring case.
class TableSource {
public:
    using RowSink = std::function<void(const std::vector<Value>&)>;

    virtual ~TableSource() = default;
    virtual QStringList tables() const = 0;
    // The table's columns in their stored order; raises when there is no such table.
    virtual QStringList columns(const QString& table) const = 0;
    // Hands every row of the table, values in column order, to `sink`.
    virtual void read(const QString& table, const RowSink& sink) const = 0;
};

// The source a data-source entry names: `driver` "DBF" reads `dataSource` as
// a folder (a "CP=nnn" in `linkProvider` names the tables' code page when
// their header does not; 437, 850 or 1252), "SQLITE" as a plain SQLite file.
// Any other driver is refused with a message naming it.
std::unique_ptr<TableSource> openTableSource(const QString& driver, const QString& linkProvider,
                                             const QString& dataSource);

}  // namespace nv::dataimport
