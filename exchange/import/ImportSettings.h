#pragma once

#include "exchange/import/ImportDescriptors.h"

namespace nv::dataimport {

// The wizard's settings file: section "DataSources" (keys "DataSource1",
// "DataSource2"...) and "Target Tables" (keys "Table1"...), each value a list
// of comma-separated fields; a value "*" or a missing key ends the list. A
// field that should be a number or a truth value and is not raises an error
// naming the key.
clsDataSources readDataSources(const QString& iniPath);
clsTargetTables readTargetTables(const QString& iniPath);

// The resource database of a generic target: a plain SQLite file with the
// tables Setting (requeryname, Script), fields (FieldName, Requery) and
// Queries (Name, Query), read only.
class ResourceDatabase {
public:
    explicit ResourceDatabase(QString path) : m_path(std::move(path)) {}

    // The receiving table named by Setting's first row, with the fields offered to the user.
    clsLibTable LoadRequiredFields() const;
    // The follow-up statements in stored order, those without text left out.
    clsLibQuerys LoadQueries() const;
    // The script of Setting's first row.
    QString LoadScript() const;

private:
    QString m_path;
};

}  // namespace nv::dataimport
