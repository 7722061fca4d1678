#pragma once

#include "runtime/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace nv::report {

// One level of a report's rows: its columns and rows, each row with the rows
// of the next level that belong to it, in the order they came.
struct DataLevel {
    QString name;
    QStringList columns;
    std::vector<std::vector<Value>> rows;
    std::vector<std::vector<int>> children;  // per row; empty on the detail level

    // The column's position (letter case ignored), or -1.
    int column(const QString& columnName) const
    {
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).compare(columnName, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

// The rows of one run, outermost level first, the detail level last; owned by
// whatever shows them, so they outlive the scratch tables they came from.
// Report values are figures a preparation hands over beside its table (keys
// in lower case); a report-footer sum of that name prints them.
struct ReportData {
    std::vector<DataLevel> levels;
    QHash<QString, Value> reportValues;
};

}  // namespace nv::report
