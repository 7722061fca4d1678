#pragma once

#include <QString>

#include <optional>

#include <vector>

namespace nv::dataimport {

// One field of a table, or one chosen pair: the source column `FieldName`
// written to the receiving column `Alias`.
struct clsLibField {
    QString FieldName;
    QString Alias;
    bool Require = false;
};

struct clsLibFields : std::vector<clsLibField> {
    using std::vector<clsLibField>::vector;

    int CountRequire() const
    {
        int count = 0;
        for (const clsLibField& field : *this)
            count += field.Require ? 1 : 0;
        return count;
    }
};

// A table; its fields are none when the person cancelled the pairing.
struct clsLibTable {
    QString TableName;
    QString Alias;
    std::optional<clsLibFields> Fields = clsLibFields{};
};

// A follow-up statement run against the target after the rows are in.
struct clsLibQuery {
    QString Name;
    QString Query;
};

using clsLibQuerys = std::vector<clsLibQuery>;

// A kind of source file the wizard offers.
struct clsDataSource {
    QString Name;
    QString Extension;  // the open dialog's pattern
    QString Driver;     // "DBF" or "SQLITE"
    QString LinkProvider;
    bool ISAM = false;
    qint16 TypeDataSource = 0;  // 0: the file is one table; 1: the file holds tables
};

using clsDataSources = std::vector<clsDataSource>;

// An import target: a plug-in (FileType 1, FileName its component name, Tag
// the dialog filter) or a generic import by its resource database (FileName).
struct clsTargetTable {
    QString Name;
    QString FileName;
    qint16 FileType = 0;
    QString Tag;
};

using clsTargetTables = std::vector<clsTargetTable>;

}  // namespace nv::dataimport
