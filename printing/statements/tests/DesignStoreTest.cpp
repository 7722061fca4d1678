/*
 * Saves and loads designs through the store against a company's database and compares the raw
 * rows, so what is written is checked apart from what load() makes of it. A design is stored as
 * one row numbered 0 for each column, holding its width, followed by one row for each cell with
 * text. The tests also pin that a failed or refused save leaves the earlier rows as they were, and
 * that the reporter receives storage faults but not refusals for want of rights.
 */
#include "printing/statements/DesignStore.h"

#include "platform/errors/DataErrors.h"
#include "printing/statements/tests/StatementTestSupport.h"

#include <gtest/gtest.h>

namespace nv::statements {
namespace {

using test::put;
using test::storedRows;

class DesignStoreTest : public ::testing::Test {
protected:
    // A new store for each call, so nothing but the database can carry a design from save() to
    // load().
    DesignStore store() const { return DesignStore(m_company.company().Connection()); }

    std::shared_ptr<RecordingErrorReporter> m_reports = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reports};
    nv::test::TestInstallation m_installation;
    nv::test::TestCompany m_company{m_installation};
};

TEST_F(DesignStoreTest, StoresWidthsAndTheNonBlankCellsAndReadsThemBackAsSaved)
{
    DesignGrid grid;
    grid.setColumnWidth(1, 3000);
    grid.setColumnWidth(2, 1500);
    put(grid, 1, 1, QStringLiteral("  ACTIVO  "));
    put(grid, 1, 3, QStringLiteral("=1101+1102"), AlignRight);
    put(grid, 2, 2, QStringLiteral("   "));  // blank: not stored, nor its row's mark
    grid.setStaticFlag(2, 1);
    put(grid, 4, 24, QStringLiteral("Total"), AlignCenter);
    grid.cell(4, 24).format = {QStringLiteral("MS Sans Serif"), 12, true, true, true, AlignCenter};
    grid.setStaticFlag(4, 1);
    store().save(QStringLiteral("Balance"), grid);

    const QStringList rows = storedRows(m_company.path(), QStringLiteral("Balance"));
    ASSERT_EQ(rows.size(), DesignColumns + 3);
    EXPECT_EQ(rows.at(0).section(QLatin1Char(','), 0, 2), QStringLiteral("0,1,3000"));
    EXPECT_EQ(rows.at(DesignColumns), QStringLiteral("1,1,3000,0,MS Sans Serif,9.75,000,1,0,[  ACTIVO  ]"));
    // The fourth field is the cell's left edge, the sum of the widths before it: 3000 + 1500 =
    // 4500 for column 3.
    EXPECT_EQ(rows.at(DesignColumns + 1), QStringLiteral("1,3,1200,4500,MS Sans Serif,9.75,000,7,0,[=1101+1102]"));
    // Columns 3 to 23 are 21 columns of the default 1200, so the edge is 4500 + 25200 = 29700. The
    // digits 111 are bold, italic and underline.
    EXPECT_EQ(rows.at(DesignColumns + 2),
              QStringLiteral("4,24,1200,%1,MS Sans Serif,12.0,111,4,1,[Total]").arg(3000 + 1500 + 21 * 1200));

    // The name is compared without regard to letter case; static rows come back coloured.
    const DesignGrid loaded = store().load(QStringLiteral("BALANCE"));
    EXPECT_EQ(loaded.columnWidth(1), 3000);
    EXPECT_EQ(loaded.cell(1, 1).text, QStringLiteral("  ACTIVO  "));
    EXPECT_EQ(loaded.cell(4, 24).format, grid.cell(4, 24).format);
    EXPECT_TRUE(loaded.cell(4, 24).marked);
    EXPECT_EQ(loaded.staticFlag(4), 1);
    // A row's mark is stored with its cells, and the only text in row 2 was blank, so the mark is
    // lost.
    EXPECT_EQ(loaded.staticFlag(2), 0);
    EXPECT_EQ(loaded.cell(2, 2).text, QString());
    store().save(QStringLiteral("Balance"), loaded);
    EXPECT_EQ(storedRows(m_company.path(), QStringLiteral("Balance")), rows);
    // An unknown name loads as an empty design, not as an error.
    EXPECT_TRUE(store().load(QStringLiteral("Resultado")) == DesignGrid());
}

TEST_F(DesignStoreTest, AFailedSaveKeepsTheOldDesignWhole)
{
    DesignGrid grid;
    put(grid, 1, 1, QStringLiteral("Antes"));
    store().save(QStringLiteral("Balance"), grid);
    const QStringList before = storedRows(m_company.path(), QStringLiteral("Balance"));
    test::failOnCell(m_company.path(), QStringLiteral("Roto"));

    // One valid change goes along with the failing text, so a save that kept part of its work
    // would show in the rows.
    put(grid, 1, 1, QStringLiteral("Nuevo"));
    put(grid, 2, 1, QStringLiteral("Roto"));
    EXPECT_THROW(store().save(QStringLiteral("Balance"), grid), NvError);
    EXPECT_EQ(storedRows(m_company.path(), QStringLiteral("Balance")), before);
    ASSERT_EQ(m_reports->reports().size(), 1);
    EXPECT_TRUE(m_reports->reports().first().fromDataLayer);
}

TEST_F(DesignStoreTest, ANewDesignNeedsTheAppendRightAndAStoredOneTheEditRight)
{
    DesignGrid grid;
    put(grid, 1, 1, QStringLiteral("Caja"));
    // Only the right that fits the case decides: append for a new name, edit for a stored one. The
    // third right is true in both refused cases and false in both accepted ones, so it does not
    // make up for a missing one.
    const struct {
        UserRights rights;
        bool stored;
        qint32 refusal;
    } cases[] = {
        {{false, true, true}, false, dataerr::NoAppendRight.number},
        {{true, false, false}, false, 0},
        {{true, false, true}, true, dataerr::NoEditRight.number},
        {{false, true, false}, true, 0},
    };
    for (const auto& c : cases) {
        const QString name = c.stored ? QStringLiteral("Balance") : QStringLiteral("Nuevo%1").arg(c.rights.edit);
        if (c.stored)
            store().save(name, grid);
        const QStringList before = storedRows(m_company.path(), name);
        put(grid, 2, 1, QStringLiteral("Bancos"));
        try {
            store().save(name, grid, c.rights);
            EXPECT_EQ(c.refusal, 0) << name.toStdString();
            EXPECT_EQ(storedRows(m_company.path(), name).size(), DesignColumns + 2);
        } catch (const NvError& error) {
            EXPECT_EQ(error.number(), c.refusal) << name.toStdString();
            EXPECT_EQ(storedRows(m_company.path(), name), before);
        }
        put(grid, 2, 1, QString());
    }
    EXPECT_TRUE(m_reports->reports().isEmpty());
}

TEST_F(DesignStoreTest, CellsOutsideTheGridAreSkippedAndLogged)
{
    DesignGrid grid;
    put(grid, 2, 1, QStringLiteral("Dentro"));
    store().save(QStringLiteral("Balance"), grid);
    // A second connection writes the rows directly, past the store: row 100, column 25 and row -1
    // lie outside the grid of 99 by 24.
    auto connection = nv::test::inspect(m_company.path());
    for (const char* cell : {"100, 1", "5, 25", "-1, 3"})
        db::Command(*connection, QStringLiteral("INSERT INTO frmEstados (\"Report\", \"Row\", Col, valuecell) "
                                                "VALUES ('Balance', %1, 'Fuera')")
                                     .arg(QString::fromLatin1(cell)))
            .execute();
    connection->close();

    const std::vector<StoredCell> cells = store().cells(QStringLiteral("Balance"));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.front().valuecell, QStringLiteral("Dentro"));
    EXPECT_EQ(m_reports->reports().size(), 3);
    EXPECT_EQ(store().load(QStringLiteral("Balance")).cell(2, 1).text, QStringLiteral("Dentro"));
    for (const auto& report : m_reports->reports())
        EXPECT_TRUE(report.fromDataLayer);
}

}  // namespace
}  // namespace nv::statements
