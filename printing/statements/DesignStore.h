#pragma once

#include "printing/statements/DesignGrid.h"
#include "security/SecurityTypes.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace nv::db {
class Connection;
}

namespace nv::statements {

// One stored cell of a design (table frmEstados), as the printer reads it.
struct StoredCell {
    qint32 row = 0;
    qint32 column = 0;
    qint32 columnWidth = 0;
    qint32 currentY = 0;  // the cell's left edge across the page, twips
    CellFormat format;
    qint32 staticFlag = 0;
    QString valuecell;
};

// The statement designs of a company file: per design one row per column
// width and one per non-blank cell. The design name is always a bound value.
class DesignStore {
public:
    explicit DesignStore(std::shared_ptr<db::Connection> database);

    // The design as the designer shows it: stored widths and cells on a fresh
    // grid, the stored cells of static rows coloured. Cells outside the grid
    // are skipped and logged.
    DesignGrid load(const QString& name) const;
    // Replaces the design's rows by the grid in one transaction: a failure
    // keeps the old design whole, is logged and raised. With `rights`, a new
    // design needs the append right and a stored one the edit right
    // (refused with 0x80040208 / 0x80040209, nothing logged).
    void save(const QString& name, const DesignGrid& grid, std::optional<UserRights> rights = std::nullopt);
    // The stored cells inside the grid by row, then column.
    std::vector<StoredCell> cells(const QString& name) const;

private:
    std::shared_ptr<db::Connection> m_database;
};

}  // namespace nv::statements
