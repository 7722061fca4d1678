#pragma once

// What the statement tests share: a company whose design rows they read and
// write, and designs built cell by cell.

#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "printing/statements/DesignGrid.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <QStringList>

namespace nv::statements::test {

// Every stored row of a design, one text per row in row-major order.
inline QStringList storedRows(const QString& companyPath, const QString& design)
{
    return nv::test::column(companyPath,
                            QStringLiteral("SELECT \"Row\" || ',' || Col || ',' || ColWidth || ',' || CurrentY || ',' || "
                                           "FontName || ',' || FontSize || ',' || FontBold || FontItalic || "
                                           "FontUnderline || ',' || Alignment || ',' || \"Static\" || ',[' || "
                                           "valuecell || ']' FROM frmEstados WHERE \"Report\" = '") +
                                design + QStringLiteral("' ORDER BY \"Row\", Col"));
}

// A failure of the database on inserting a cell holding `text`, after the
// design's old rows were deleted.
inline void failOnCell(const QString& companyPath, const QString& text)
{
    auto connection = nv::test::inspect(companyPath);
    db::Command(*connection, QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON frmEstados WHEN NEW.valuecell = '") +
                                 text + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"))
        .execute();
    connection->close();
}

inline void put(DesignGrid& grid, int row, int column, const QString& text, qint16 alignment = AlignLeft)
{
    DesignCell& cell = grid.cell(row, column);
    cell.text = text;
    cell.format.alignment = alignment;
}

}  // namespace nv::statements::test
