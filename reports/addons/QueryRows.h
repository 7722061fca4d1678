#pragma once

#include "reports/engine/ReportCommand.h"
#include "reports/layouts/ReportData.h"
#include "runtime/Currency.h"

#include <QDate>

#include <optional>

namespace nv::db {
class Connection;
}

namespace nv::report::addons {

// The rows of a stored query of the year file, each value typed by the
// query's column declaration (amounts as Currency, dates as dates, Null kept).
DataLevel queryRows(db::Connection& connection, const QString& queryName, const ReportCommand& command);

// A row's value by column name (letter case ignored); a missing column or
// Null reads as the type's empty value.
class RowReader {
public:
    RowReader(const DataLevel& level, const std::vector<Value>& row) : m_level(level), m_row(row) {}
    Value at(const char* name) const;
    QString text(const char* name) const { return at(name).textOr(); }
    Currency amount(const char* name) const;
    qint32 number(const char* name) const;
    std::optional<QDate> date(const char* name) const;

private:
    const DataLevel& m_level;
    const std::vector<Value>& m_row;
};

}  // namespace nv::report::addons
