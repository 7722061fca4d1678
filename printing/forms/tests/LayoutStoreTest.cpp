/*
 * Checks that LayoutStore writes a print layout to a company's database and reads it back
 * unchanged. A test stores rows under a form name with replace, then compares what load returns or
 * counts the rows in the data file. Replacing is all or nothing, and the user's rights decide
 * whether it may happen, depending on whether the name is already stored.
 */
#include "printing/forms/LayoutStore.h"

#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

namespace nv::forms {
namespace {

using test::errorOf;

// As the rights test shows, the first flag allows a new layout and the second a change to a stored
// one; the third decides neither.
constexpr UserRights AllRights{true, true, true};

LayoutRow row(qint32 kind, const QString& value, double top, double left)
{
    LayoutRow item;
    item.linetype = kind;
    item.valueobj = value;
    item.top = top;
    item.left = left;
    // This width and the font size below have fractions, so a store that rounded them would fail
    // the comparison of whole rows.
    item.width = 1440.5;
    item.height = 285;
    item.font = {QStringLiteral("Times New Roman"), 10.125, true, false};
    item.cangrow = kind == KindDetail;
    item.page = {PageLegal, 20185, 12247, PageLandscape};
    return item;
}

class LayoutStoreTest : public ::testing::Test {
protected:
    // A new store for each call, so rows read back come from the database and not from an object
    // that wrote them.
    LayoutStore store() const { return LayoutStore(m_company.company().Database()); }
    // Counts in the data file itself, past the store, so doubled rows show up whatever load
    // returns.
    qint64 stored(const QString& name) const
    {
        return test::column(m_company.path(), QStringLiteral("SELECT \"Report\" FROM frmReport"))
            .count(name);
    }

    std::shared_ptr<RecordingErrorReporter> m_reports = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reports};
    test::TestInstallation m_installation;
    test::TestCompany m_company{m_installation};
};

TEST_F(LayoutStoreTest, ALayoutReadsBackAsStoredInStoredOrderOrByPosition)
{
    const std::vector<LayoutRow> rows{row(KindHeader, QStringLiteral("NombreCliente"), 2000, 500),
                                      row(KindDetail, QStringLiteral("Cantidad"), 1000, 900),
                                      row(9, QStringLiteral("Raro 'x'"), 1000, 100)};
    store().replace(QStringLiteral("01"), rows, AllRights);
    store().replace(QStringLiteral("0001"), {row(KindText, QStringLiteral("Caja"), 0, 0)}, AllRights);
    EXPECT_EQ(store().load(QStringLiteral("01")), rows);
    const auto byPosition = store().loadByPosition(QStringLiteral("01"));
    // By position means by top, then left: the rows at top 1000 come first, left 100 before 900,
    // and the one at 2000 last.
    ASSERT_EQ(byPosition.size(), 3u);
    EXPECT_EQ(byPosition[0], rows[2]);
    EXPECT_EQ(byPosition[1], rows[1]);
    EXPECT_EQ(byPosition[2], rows[0]);
    // Names match whole: 0 finds neither 01 nor 0001, and quotes in a name are compared as plain
    // text.
    EXPECT_TRUE(store().load(QStringLiteral("0")).empty());
    EXPECT_TRUE(store().load(QStringLiteral("01' OR '1'='1")).empty());
}

TEST_F(LayoutStoreTest, StoringReplacesEveryRowOnceAndAnEmptyLayoutRemovesIt)
{
    const std::vector<LayoutRow> rows{row(KindText, QStringLiteral("Factura"), 100, 100),
                                      row(KindDetail, QStringLiteral("Cantidad"), 1000, 100)};
    store().replace(QStringLiteral("01"), rows, AllRights);
    // Storing the same layout again must leave two rows, not four.
    store().replace(QStringLiteral("01"), rows, AllRights);
    EXPECT_EQ(stored(QStringLiteral("01")), 2);
    store().replace(QStringLiteral("01"), {}, AllRights);
    EXPECT_EQ(stored(QStringLiteral("01")), 0);
}

TEST_F(LayoutStoreTest, AFailedStoreKeepsTheOldRows)
{
    const std::vector<LayoutRow> rows{row(KindText, QStringLiteral("Factura"), 100, 100)};
    store().replace(QStringLiteral("01"), rows, AllRights);
    // The row that fails, with 256 characters, comes second, so a good new row precedes it and
    // must not remain either.
    const std::vector<LayoutRow> broken{row(KindText, QStringLiteral("Nueva"), 100, 100),
                                        row(KindText, QString(256, u'x'), 200, 100)};
    EXPECT_NE(errorOf([&] { store().replace(QStringLiteral("01"), broken, AllRights); }).number(), 0);
    EXPECT_EQ(store().load(QStringLiteral("01")), rows);
}

TEST_F(LayoutStoreTest, ANewLayoutNeedsTheAppendRightAndAStoredOneTheEditRight)
{
    const std::vector<LayoutRow> rows{row(KindText, QStringLiteral("Factura"), 100, 100)};
    struct Case {
        bool storedBefore;
        UserRights rights;
        qint32 refusal;  // 0: stored
    };
    const Case cases[] = {{false, {false, true, true}, dataerr::NoAppendRight},
                          {false, {true, false, false}, 0},
                          {true, {true, false, true}, dataerr::NoEditRight},
                          {true, {false, true, false}, 0}};
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own keeps a case from meeting a layout left by another.
        const QString name = QStringLiteral("L%1").arg(++n);
        if (c.storedBefore)
            store().replace(name, rows, AllRights);
        std::vector<LayoutRow> changed = rows;
        changed.front().valueobj = QStringLiteral("Cambiado");
        if (c.refusal) {
            EXPECT_EQ(errorOf([&] { store().replace(name, changed, c.rights); }).number(), c.refusal) << n;
            // A refusal changes nothing: one row if the layout was stored before, none if it was
            // new.
            EXPECT_EQ(store().load(name).size(), c.storedBefore ? 1u : 0u) << n;
        } else {
            store().replace(name, changed, c.rights);
            EXPECT_EQ(store().load(name), changed) << n;
        }
    }
}

}  // namespace
}  // namespace nv::forms
