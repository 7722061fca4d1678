#pragma once

#include "reports/engine/ReportCommand.h"
#include "reports/layouts/ReportData.h"
#include "runtime/Currency.h"

#include <QDate>

#include <optional>
#include <utility>
#include <vector>

namespace nv::db {
class Connection;
}

namespace nv::report::addons {

// The rows of a stored query of the year file, each value typed by the
// query's column declaration (amounts as Currency, dates as dates, Null kept).
DataLevel queryRows(db::Connection& connection, const QString& queryName, const ReportCommand& command);

// A row's value by column name (letter case ignored); a missing column or
// Null reads as the type's empty value. One reader walks a level's rows: each
// name is looked up once, not on every row.
class RowReader {
public:
    explicit RowReader(const DataLevel& level) : m_level(level) {}
    // The row the readings take from now on.
    const RowReader& on(const std::vector<Value>& row)
    {
        m_row = &row;
        return *this;
    }
    Value at(const char* name) const;
    QString text(const char* name) const { return at(name).textOr(); }
    Currency amount(const char* name) const;
    qint32 number(const char* name) const;
    std::optional<QDate> date(const char* name) const;

private:
    int place(const char* name) const;

    const DataLevel& m_level;
    const std::vector<Value>* m_row = nullptr;
    mutable std::vector<std::pair<QByteArray, int>> m_places;
};

}  // namespace nv::report::addons
