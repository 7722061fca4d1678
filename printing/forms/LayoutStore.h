#pragma once

#include "printing/forms/LayoutRow.h"
#include "security/SecurityTypes.h"

#include <QString>
#include <memory>
#include <vector>

namespace nv::db {
class Connection;
}

namespace nv::forms {

// The print-form layouts of a company file (table frmReport): one row per
// item, the rows of a layout sharing its name. The name is always a bound value.
class LayoutStore {
public:
    explicit LayoutStore(std::shared_ptr<db::Connection> database);

    // The rows in the order they were stored (the designer's order).
    std::vector<LayoutRow> load(const QString& name) const;
    // The rows by Top, then Left (the printer's order).
    std::vector<LayoutRow> loadByPosition(const QString& name) const;

    // Replaces the layout's rows by `rows` in one transaction: a failure keeps
    // the old rows. Storing a layout that has no rows yet needs the append
    // right, changing one the edit right (refused with 0x80040208 / 0x80040209).
    void replace(const QString& name, const std::vector<LayoutRow>& rows, const UserRights& rights);

private:
    std::vector<LayoutRow> read(const QString& name, const QString& order) const;

    std::shared_ptr<db::Connection> m_database;
};

}  // namespace nv::forms
