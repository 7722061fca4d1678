#pragma once

#include "reports/layouts/ReportData.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nv::db {
class Command;
class Connection;
}  // namespace nv::db

namespace nv::report {

// One level of a report as the catalogue describes it.
struct GroupDef {
    QString group;        // the level's name; the chapter the layout's fields name
    QStringList fields;   // kind 3: group fields
    QStringList sums;     // kind 3: summed fields
    QString relate;       // the one column relating this level to the one above
    QString sql;          // kind 1: the whole query; kind 2: the select part
    QString where;
    QString order;
    qint16 kind = 0;      // 0 to 5
};

// The query of one level over the prepared tables (element 0 for kinds 0 and
// 2, 1 for kind 4, 2 for kind 5); empty for kind 1 without text and kinds
// outside 0 to 5. Raises NvError when a kind reads a table the run lacks.
QString groupSql(const QStringList& tables, const GroupDef& group);

// The nested command text of the levels, outermost first (the shaping
// provider's form, kept as the record of what a run reads).
QString shapeCommand(const std::vector<GroupDef>& groups, const QStringList& queries);

// The rows of one query as a level of that name.
DataLevel readLevel(const db::Command& query, const QString& name);

// Runs each level's query once and relates every level to the one above on
// its relate column, keeping the rows in the order their queries return them.
// A relate key that stands on two rows of the level above fails the run: its
// rows would print under both.
ReportData materialise(db::Connection& connection, const std::vector<GroupDef>& groups, const QStringList& tables);

}  // namespace nv::report
