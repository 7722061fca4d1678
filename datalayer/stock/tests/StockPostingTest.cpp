/*
 * Checks how a document's lines post to stock: average cost, last purchase, last sale and quantity
 * moved for one warehouse. The writes run inside a transaction owned by the test, which then
 * commits or rolls back. Afterwards the stored row, the article object and the list of events have
 * to agree.
 */
#include "datalayer/stock/StockPosting.h"
#include "datalayer/stock/tests/StockFixture.h"

#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Connection.h"

namespace nv::test {
namespace {

class StockPostingTest : public StockTest {
protected:
    StockPostingTest()
    {
        // The base class has already connected the articles, so these handlers see what the tests
        // themselves cause. Cost and stock changes go into one list, which keeps their relative
        // order.
        QObject::connect(&m_articulos, &clsArticulos::ChangeCosto,
                         [this](const ArticuloPtr& a) { events << u"Cost:"_qs + a->CodigoArticulo(); });
        QObject::connect(&m_articulos.Bodegas(), &clsBodegas::ChangeExistencia,
                         [this](const ArticuloPtr& a) { events << u"Stock:"_qs + a->CodigoArticulo(); });
    }

    QString stored(const QString& articulo) const
    {
        // Six parts joined by bars: average cost, date and value of the last purchase, date and
        // value of the last sale, and stock in warehouse 01. Joining a null in SQL makes the whole
        // text null, hence the ifnull on the dates.
        return text(u"SELECT a.CostoPromedio || '|' || ifnull(a.FechaUltCompra, '') || '|' || a.ValorUltCompra || '|' "
                    "|| ifnull(a.FechaUltVenta, '') || '|' || a.ValorUltVenta || '|' || s.Existencia FROM Articulos a "
                    "JOIN ControlBodegas s ON s.CodigoArticulo = a.CodigoArticulo AND s.Bodega = '01' "
                    "WHERE a.CodigoArticulo = '"_qs +
                    articulo + u"'"_qs);
    }

    QStringList events;
};

// A document's lines write through statements made once; their events wait
// for the commit and come in the order of the writes.
TEST_F(StockPostingTest, WritesOfManyLinesAreStoredAndAnnouncedInTheirOrderOnceCommitted)
{
    const ArticuloPtr a1 = addArticle(u"A1"_qs);
    const ArticuloPtr a2 = addArticle(u"A2"_qs);
    {
        db::Transaction posting(conn());
        StockPosting writes(conn(), m_articulos, u"01"_qs);
        writes.averageCost(a1, 12.5);
        writes.lastPurchase(a1, QDate(2026, 3, 4), 11.25);
        EXPECT_TRUE(writes.moveStock(a1, Currency::fromInt(3)));
        for (int line = 1; line <= 30; ++line) {
            // The last line decides what remains: 30 % 28 + 1 is day 3, and 7.5 + 30 is 37.5.
            writes.lastSale(a2, QDate(2026, 3, line % 28 + 1), 7.5 + line);
            EXPECT_TRUE(writes.moveStock(a2, Currency::fromInt(-1)));
        }
        EXPECT_TRUE(events.isEmpty());
        posting.commit();
    }
    EXPECT_EQ(stored(u"A1"_qs).section(u'|', 0, 2), u"12.5|2026-03-04|11.25"_qs);
    // Quantities are stored in ten-thousandths: 3 units are 30000, and thirty moves of -1 are
    // -300000.
    EXPECT_EQ(stored(u"A1"_qs).section(u'|', 5), u"30000"_qs);
    EXPECT_EQ(stored(u"A2"_qs).section(u'|', 3), u"2026-03-03|37.5|-300000"_qs);
    EXPECT_EQ(a1->CostoPromedio(), 12.5);
    EXPECT_EQ(a2->FechaUltVen(), QDate(2026, 3, 3));
    // The last purchase and last sale raise no event, so A1's three writes give two entries and
    // each line of A2 gives one.
    QStringList expected{u"Cost:A1"_qs, u"Stock:A1"_qs};
    for (int line = 1; line <= 30; ++line)
        expected << u"Stock:A2"_qs;
    EXPECT_EQ(events, expected);
}

// Rolled back, the rows and the article objects are as they were and nothing is announced.
TEST_F(StockPostingTest, ARollbackLeavesTheRowsAndTheArticlesAsTheyWereAndAnnouncesNothing)
{
    const ArticuloPtr a1 = addArticle(u"A1"_qs);
    const QString rowBefore = stored(u"A1"_qs);
    const double costBefore = a1->CostoPromedio();
    const QDate saleBefore = a1->FechaUltVen();
    {
        db::Transaction posting(conn());
        StockPosting writes(conn(), m_articulos, u"01"_qs);
        // Two costs in a row make sure that the rollback returns to the cost before the
        // transaction and not to the 4.0 in between.
        writes.averageCost(a1, 4.0);
        writes.averageCost(a1, 5.0);
        writes.lastSale(a1, QDate(2026, 5, 6), 9.0);
        writes.moveStock(a1, Currency::fromInt(-2));
        // A warehouse without the article's row moves nothing.
        StockPosting elsewhere(conn(), m_articulos, u"99"_qs);
        // False tells the caller that no stock row was found; it does not end the transaction.
        EXPECT_FALSE(elsewhere.moveStock(a1, Currency::fromInt(1)));
        posting.rollback();
    }
    EXPECT_EQ(stored(u"A1"_qs), rowBefore);
    // The object is compared as well as the row, because the writes also change the article held
    // in memory.
    EXPECT_EQ(a1->CostoPromedio(), costBefore);
    EXPECT_EQ(a1->FechaUltVen(), saleBefore);
    EXPECT_TRUE(events.isEmpty());
}

}  // namespace
}  // namespace nv::test
