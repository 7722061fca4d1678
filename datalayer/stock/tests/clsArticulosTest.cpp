/*
 * Runs the article collection against a company database: adding, reading one or many, saving,
 * removing, stock sums and the updates made by postings. The tests set up awkward rows with plain
 * SQL and then check three things together: the stored rows, the collection's status and the
 * signals it sent. Signals are held back until the outermost transaction commits and are dropped
 * when it rolls back. Stock amounts are stored as whole numbers scaled by 10000, so 70000 in a row
 * reads as 7, whereas average costs are stored unscaled.
 */
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/tests/StockFixture.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/stock/clsArticuloBodega.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "security/clsUser.h"

namespace nv::test {
namespace {

// Notes four of the collection's signals as text, such as New:A1, in the order they are sent. The
// lambdas run directly inside the emitting call, so a test can look at the list immediately after
// an action and see whether the signal has gone out yet.
class ArticulosTest : public StockTest {
protected:
    ArticulosTest()
    {
        QObject::connect(&m_articulos, &clsArticulos::NewItem,
                         [this](const ArticuloPtr& a) { events << u"New:"_qs + a->CodigoArticulo(); });
        QObject::connect(&m_articulos, &clsArticulos::ChangeItem,
                         [this](const ArticuloPtr& a) { events << u"Change:"_qs + a->CodigoArticulo(); });
        QObject::connect(&m_articulos, &clsArticulos::RemoveItem,
                         [this](const ArticuloPtr& a) { events << u"Remove:"_qs + a->CodigoArticulo(); });
        QObject::connect(&m_articulos, &clsArticulos::ChangeCosto,
                         [this](const ArticuloPtr& a) { events << u"Cost:"_qs + a->CodigoArticulo(); });
    }

    QStringList events;
};

TEST_F(ArticulosTest, AddStoresTheArticleWithAZeroStockRowPerWarehouseInOneTransaction)
{
    // Warehouse 01 is there from the start, so with 02 and 03 added the new article must get three
    // stock rows, each at zero.
    addWarehouse(u"02"_qs);
    addWarehouse(u"03"_qs);
    const ArticuloPtr a = addArticle(u"A1"_qs, u"Tornillo"_qs);
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE CodigoArticulo = 'A1' AND Existencia = 0"_qs), 3);
    EXPECT_EQ(a->User(), user().User());
    EXPECT_FALSE(a->Bookmark().isEmpty());
    EXPECT_EQ(text(u"SELECT DateEdit FROM Articulos WHERE CodigoArticulo = 'A1'"_qs),
              Value(QDate::currentDate()).toString());
    EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SONormal);

    {
        // The add runs its own transaction inside this one. Its success is therefore provisional:
        // A2 may not be announced while the outer transaction is open, and the rollback must take
        // away the article, its stock rows and the waiting signal.
        db::Transaction outer(conn());
        addArticle(u"A2"_qs);
        EXPECT_TRUE(events.contains(u"New:A1"_qs));
        EXPECT_FALSE(events.contains(u"New:A2"_qs));
        outer.rollback();
    }
    EXPECT_FALSE(m_articulos.Find(u"A2"_qs));
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE CodigoArticulo = 'A2'"_qs), 0);
    EXPECT_EQ(events, QStringList{u"New:A1"_qs});

    // A code already stored fails at the key and leaves nothing behind.
    const NvError e = errorOf([&] { addArticle(u"A1"_qs); });
    EXPECT_EQ(e.source(), u"clsArticulos.add");
    // A failure while storing leaves the status at SOProcessCancel. Refusals found by a check,
    // such as a related record, leave it at SONormal instead.
    EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SOProcessCancel);
    // Still the three rows of the first A1: the failed add neither added to them nor removed them.
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE CodigoArticulo = 'A1'"_qs), 3);
}

TEST_F(ArticulosTest, ItemReadsTheRowAfreshWithItsCatalogsAndStockRows)
{
    addWarehouse(u"02"_qs);
    const ArticuloPtr stored = addArticle(u"A1"_qs);
    exec(u"UPDATE ControlBodegas SET Existencia = 70000 WHERE Bodega = '02'"_qs);

    const ArticuloPtr first = m_articulos.Item(u"A1"_qs);
    const ArticuloPtr second = m_articulos.Item(u"A1"_qs);
    ASSERT_TRUE(first && second);
    // Each read builds its own object, so edits to one are not seen through the other. The tests
    // of stale saves depend on this.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Nombre(), stored->Nombre());
    EXPECT_EQ(first->Existencia(), Currency());  // the stock lives in ControlBodegas only
    EXPECT_EQ(first->Modelo(), QString(25, QLatin1Char(' ')));
    ASSERT_EQ(first->Bodegas()->Count(), 2);
    EXPECT_EQ(first->Bodegas()->Item(u"02A1"_qs)->Existencia(), Currency::fromInt(7));
    // The stock row points at the very warehouse object the catalog holds, not at a copy of it.
    EXPECT_EQ(first->Bodegas()->Item(u"02A1"_qs)->Bodega(), m_articulos.Bodegas().Item(u"02"_qs));
    EXPECT_FALSE(m_articulos.Item(u"ZZ"_qs));
    EXPECT_FALSE(m_articulos.Find(u"ZZ"_qs));
    // Asking for a code that does not exist is an ordinary answer of no object, not an error, so
    // nothing may be reported.
    EXPECT_TRUE(reports().isEmpty());

    // Codes the catalogs do not hold read as no object and are written back unchanged.
    exec(u"UPDATE Articulos SET Linea = '77' WHERE CodigoArticulo = 'A1'"_qs);
    const ArticuloPtr orphan = m_articulos.Item(u"A1"_qs);
    EXPECT_FALSE(orphan->Linea());
    // One unknown code must not disturb the other catalogs: only the line is missing.
    EXPECT_TRUE(orphan->Marca());
    EXPECT_TRUE(m_articulos.Update(orphan));
    EXPECT_EQ(text(u"SELECT Linea FROM Articulos WHERE CodigoArticulo = 'A1'"_qs), u"77");
}

TEST_F(ArticulosTest, ItemsReadsManyArticlesAfreshAsItemDoes)
{
    addWarehouse(u"02"_qs);
    addArticle(u"A1"_qs, u"Uno"_qs);
    addArticle(u"A2"_qs, u"Dos"_qs);
    addArticle(u"A3"_qs, u"Tres"_qs);
    exec(u"UPDATE Articulos SET CostoPromedio = 12.5 WHERE CodigoArticulo = 'A3'"_qs);
    // Stock of 3 for A1 in warehouse 02, and of 5 for A3 in both warehouses. The differing amounts
    // would show up rows handed to the wrong article.
    exec(u"UPDATE ControlBodegas SET Existencia = 30000 WHERE CodigoArticulo = 'A1' AND Bodega = '02'"_qs);
    exec(u"UPDATE ControlBodegas SET Existencia = 50000 WHERE CodigoArticulo = 'A3'"_qs);
    // Leaves A2 with one stock row where the others have two, so a reader that assumes the same
    // number of rows for each article fails.
    exec(u"DELETE FROM ControlBodegas WHERE CodigoArticulo = 'A2' AND Bodega = '02'"_qs);

    // More codes than one statement binds, a code without article and a repeated code.
    QStringList codes{u"A3"_qs, u"ZZ"_qs, u"A1"_qs, u"A3"_qs};
    for (int i = 0; i < 450; ++i)
        codes << QStringLiteral("X%1").arg(i);
    // Put last, behind 450 codes that match nothing, so that A2 is found only if the codes beyond
    // the first statement are read as well.
    codes << u"A2"_qs;
    const QHash<QString, ArticuloPtr> read = m_articulos.Items(codes);
    // The repeated A3 gives one entry, and codes without an article give none, not an entry
    // holding null.
    ASSERT_EQ(read.size(), 3);
    EXPECT_FALSE(read.contains(u"ZZ"_qs));
    for (const QString& code : {u"A1"_qs, u"A2"_qs, u"A3"_qs}) {
        const ArticuloPtr one = m_articulos.Item(code);
        ASSERT_TRUE(read.value(code)) << code.toStdString();
        EXPECT_EQ(read.value(code)->Nombre(), one->Nombre());
        EXPECT_EQ(read.value(code)->CostoPromedio(), one->CostoPromedio());
        // Each article gets its own stock rows, in the order the one-article read gives them.
        const auto& many = *read.value(code)->Bodegas();
        ASSERT_EQ(many.Count(), one->Bodegas()->Count()) << code.toStdString();
        for (int i = 1; i <= many.Count(); ++i) {
            EXPECT_EQ(many.Item(i)->CodigoArticulo(), one->Bodegas()->Item(i)->CodigoArticulo());
            // Compares the pointers: both ways of reading must hand out the catalog's own
            // warehouse objects.
            EXPECT_EQ(many.Item(i)->Bodega(), one->Bodegas()->Item(i)->Bodega());
            EXPECT_EQ(many.Item(i)->Existencia(), one->Bodegas()->Item(i)->Existencia());
            EXPECT_EQ(many.Item(i)->Bookmark().toInt64(), one->Bodegas()->Item(i)->Bookmark().toInt64());
        }
    }
    EXPECT_EQ(read.value(u"A1"_qs)->Bodegas()->Count(), 2);
    EXPECT_EQ(read.value(u"A1"_qs)->Bodegas()->Item(u"02A1"_qs)->Existencia(), Currency::fromInt(3));
    EXPECT_EQ(read.value(u"A2"_qs)->Bodegas()->Count(), 1);
    EXPECT_EQ(read.value(u"A3"_qs)->Bodegas()->Item(u"02A3"_qs)->Existencia(), Currency::fromInt(5));
    EXPECT_EQ(read.value(u"A3"_qs)->CostoPromedio(), 12.5);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(ArticulosTest, ANullColumnKeepsTheNewArticleValueAfterOneReport)
{
    addArticle(u"A1"_qs);
    // The price is changed along with the name to show that reading goes on after the null column
    // instead of stopping there.
    exec(u"UPDATE Articulos SET Nombre = NULL, Precio1 = 9.5 WHERE CodigoArticulo = 'A1'"_qs);
    const ArticuloPtr a = m_articulos.Item(u"A1"_qs);
    EXPECT_EQ(a->Nombre(), QString());
    EXPECT_DOUBLE_EQ(a->Precio1(), 9.5);
    // The null is reported but not thrown, so the caller still gets an article, with the value a
    // new one would have in that column.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].number, rt::InvalidUseOfNull);
    EXPECT_EQ(reports()[0].procedure, u"clsArticulos.readrecord");
}

TEST_F(ArticulosTest, AWarehouseAddedAtAnotherWorkstationDoesNotBreakReadingAnArticle)
{
    addArticle(u"A1"_qs);
    // A second connection with its own collection stores warehouse 05. The collection under test
    // has already loaded its catalogs and is not told, so it first meets the code in the article's
    // stock rows.
    OtherWorkstation other(m_company.year());
    clsArticulos there;
    ASSERT_TRUE(there.connect(other));
    auto bodega = std::make_shared<clsBodega>();
    bodega->setBodega(u"05"_qs);
    there.Bodegas().add(bodega);

    const ArticuloPtr a = m_articulos.Item(u"A1"_qs);
    ASSERT_TRUE(a);
    // Warehouse 01 and the newly found 05. The row may not be dropped merely because the catalog
    // in memory is behind.
    EXPECT_EQ(a->Bodegas()->Count(), 2);
    EXPECT_TRUE(a->Bodegas()->Item(u"05A1"_qs));
    // The catalog itself has caught up, so later lookups find the warehouse too.
    EXPECT_TRUE(m_articulos.Bodegas().Item(u"05"_qs));

    // A stock row naming a warehouse that does not exist at all is skipped and reported.
    exec(u"INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('A1', 'ZZ', 0)"_qs);
    const ArticuloPtr again = m_articulos.Item(u"A1"_qs);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Bodegas()->Count(), 2);
    // Looks for one report that names the missing code and ignores any others, so the test does
    // not depend on how many are made.
    EXPECT_TRUE(std::any_of(reports().begin(), reports().end(), [](const auto& r) {
        return r.procedure == u"clsArticulos.readrecord" && r.description.contains(u"ZZ");
    }));
}

TEST_F(ArticulosTest, UpdateKeepsWhatPostingStoredAndTheSerialModeOfAnArticleWithSerials)
{
    const ArticuloPtr a = addArticle(u"A1"_qs);
    // Read before the postings below, so it still holds the old cost, dates and values when it is
    // saved.
    const ArticuloPtr stale = m_articulos.Item(u"A1"_qs);
    m_articulos.update_costo_promedio(a, 12.345678);
    m_articulos.update_ultima_compra(a, QDate(2024, 3, 1), 11.5);
    m_articulos.update_ultima_venta(a, QDate(2024, 3, 2), 20.25);

    stale->setNombre(u"Cambiado"_qs);
    // This cost must not reach the row. Average cost and the last purchase and sale belong to
    // postings, and Update leaves them as stored; writing them from an object read earlier would
    // undo a posting.
    stale->setCostoPromedio(1.0);
    stale->setUseSerial(1);
    // Accepted although the row has changed since the read, because only columns kept by postings
    // differ.
    EXPECT_TRUE(m_articulos.Update(stale));
    const ArticuloPtr read = m_articulos.Item(u"A1"_qs);
    EXPECT_EQ(read->Nombre(), u"Cambiado");
    EXPECT_DOUBLE_EQ(read->CostoPromedio(), 12.345678);
    EXPECT_EQ(read->FechaUltCom(), QDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(read->ValorUltCom(), 11.5);
    EXPECT_EQ(read->FechaUltVen(), QDate(2024, 3, 2));
    EXPECT_DOUBLE_EQ(read->ValorUltVen(), 20.25);
    EXPECT_EQ(read->UseSerial(), 1);

    // The serial is not in stock (Existe is 0), yet its mere presence fixes the serial mode.
    // Update raises no error in that case: it stores the other values and keeps UseSerial at 1.
    exec(u"INSERT INTO Series (CodigoArticulo, Serie, Existe) VALUES ('A1', 'S1', 0)"_qs);
    read->setUseSerial(0);
    m_articulos.Update(read);
    EXPECT_EQ(number(u"SELECT UseSerial FROM Articulos WHERE CodigoArticulo = 'A1'"_qs), 1);
    exec(u"DELETE FROM Series"_qs);
    // The object still carries 0 from before, so the same save succeeds in changing the mode once
    // no serial is left.
    m_articulos.Update(read);
    EXPECT_EQ(number(u"SELECT UseSerial FROM Articulos WHERE CodigoArticulo = 'A1'"_qs), 0);
    // The purchase and sale updates leave no entry here; only the cost update and the three saves
    // follow the add.
    EXPECT_EQ(events, (QStringList{u"New:A1"_qs, u"Cost:A1"_qs, u"Change:A1"_qs, u"Change:A1"_qs, u"Change:A1"_qs}));

    auto missing = std::make_shared<clsArticulo>();
    missing->setCodigoArticulo(u"ZZ"_qs);
    // Saving an article that has no row is an error. It must not create the row, as the Find below
    // confirms.
    EXPECT_EQ(errorOf([&] { m_articulos.Update(missing); }).number(), dataerr::RecordNotFound);
    EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SONormal);
    EXPECT_FALSE(m_articulos.Find(u"ZZ"_qs));
}

TEST_F(ArticulosTest, ASaveOverAnArticleAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    addArticle(u"A1"_qs);
    const ArticuloPtr here = m_articulos.Item(u"A1"_qs);
    // Writes through a separate handle on the same database file, so the collection gets no hint
    // of the change and has to detect it from the row.
    inspect(conn().path())->executeScript(u"UPDATE Articulos SET Nombre = 'Cuaderno' WHERE CodigoArticulo = 'A1'"_qs);
    here->setNombre(u"Lapiz"_qs);
    const NvError refused = errorOf([&] { m_articulos.Update(here); });
    EXPECT_EQ(refused.number(), dataerr::ChangedElsewhere);
    EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SONormal);
    // The other workstation's name has to survive the refused save. Trimming keeps the comparison
    // independent of blanks that pad the text.
    EXPECT_EQ(m_articulos.Item(u"A1"_qs)->Nombre().trimmed(), u"Cuaderno");
    EXPECT_EQ(events.count(u"Change:A1"_qs), 0);

    // Its own save leaves it able to save again.
    const ArticuloPtr again = m_articulos.Item(u"A1"_qs);
    again->setNombre(u"Lapiz"_qs);
    EXPECT_TRUE(m_articulos.Update(again));
    // The first save has to renew what the object is compared with. Otherwise this one would take
    // the name just stored for somebody else's change and fail with ChangedElsewhere.
    again->setNombre(u"Lapiz rojo"_qs);
    EXPECT_TRUE(m_articulos.Update(again));
    EXPECT_EQ(m_articulos.Item(u"A1"_qs)->Nombre().trimmed(), u"Lapiz rojo");
}

TEST_F(ArticulosTest, ADeleteOfAnArticleAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    addArticle(u"A1"_qs);
    const ArticuloPtr here = m_articulos.Item(u"A1"_qs);
    const auto other = inspect(conn().path());
    other->executeScript(u"UPDATE Articulos SET Nombre = 'Cuaderno' WHERE CodigoArticulo = 'A1'"_qs);
    // Removing by object lets the collection compare the row with what was read. Removal by code,
    // used in another test, has no earlier reading to compare with.
    const NvError refused = errorOf([&] { m_articulos.Remove(here); });
    EXPECT_EQ(refused.number(), dataerr::ChangedElsewhere);
    EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SONormal);
    EXPECT_TRUE(m_articulos.Find(u"A1"_qs));
    EXPECT_EQ(events.count(u"Remove:A1"_qs), 0);

    // What postings keep is no change of the article's own values.
    const ArticuloPtr again = m_articulos.Item(u"A1"_qs);
    other->executeScript(u"UPDATE Articulos SET CostoPromedio = 20000 WHERE CodigoArticulo = 'A1'"_qs);
    EXPECT_EQ(m_articulos.Remove(again), 1);
    EXPECT_FALSE(m_articulos.Find(u"A1"_qs));
    EXPECT_EQ(events.count(u"Remove:A1"_qs), 1);
}

TEST_F(ArticulosTest, RemoveRefusesWhileSomethingNeedsTheArticle)
{
    addWarehouse(u"02"_qs);
    const ArticuloPtr a = addArticle(u"A1"_qs);
    // Each statement creates one reason to refuse. The document line has quantity 0 and the serial
    // is not in stock, so their existence alone counts. For stock, a balance other than zero in a
    // single warehouse is enough, and here it is negative: -1 in 02.
    const char16_t* users[] = {
        u"INSERT INTO DetArticulos (CodigoArticulo, Bodega, Cantidad) VALUES ('A1', '01', 0)",
        u"INSERT INTO Series (CodigoArticulo, Serie, Existe) VALUES ('A1', 'S1', 0)",
        u"UPDATE ControlBodegas SET Existencia = -10000 WHERE CodigoArticulo = 'A1' AND Bodega = '02'",
    };
    for (const char16_t* use : users) {
        SCOPED_TRACE(QString::fromUtf16(use).toStdString());
        // Rolled back at the end of the pass, so each reason is tested alone and the article is
        // free again for the removal below.
        db::Transaction scratch(conn());
        exec(QString::fromUtf16(use));
        const NvError e = errorOf([&] { m_articulos.Remove(u"A1"_qs); });
        EXPECT_EQ(e.number(), dataerr::RecordRelated);
        EXPECT_EQ(e.source(), u"clsArticulos.remove");
        // The refusal comes from a check before anything is deleted, and the collection stays
        // ready for use.
        EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SONormal);
        EXPECT_TRUE(m_articulos.Find(u"A1"_qs));
        scratch.rollback();
    }
    EXPECT_EQ(errorOf([&] { m_articulos.Remove(u"ZZ"_qs); }).number(), dataerr::RecordNotFound);

    // Stock rows at zero do not stand in the way; they are deleted together with the article.
    EXPECT_EQ(m_articulos.Remove(u"A1"_qs), 1);
    EXPECT_FALSE(m_articulos.Find(u"A1"_qs));
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE CodigoArticulo = 'A1'"_qs), 0);
    EXPECT_EQ(events, (QStringList{u"New:A1"_qs, u"Remove:A1"_qs}));
}

TEST_F(ArticulosTest, WritesWithoutTheRightAreRefused)
{
    const ArticuloPtr a = addArticle(u"A1"_qs);
    // Done only after A1 is stored, since adding it needs one of the rights taken away here.
    m_company.storeRights({false, false, false});
    // The source texts are compared exactly, and their capitals differ: Update has one, add and
    // remove do not.
    const struct {
        std::function<void()> write;
        qint32 number;
        const char16_t* source;
    } cases[] = {
        {[&] { addArticle(u"A2"_qs); }, dataerr::NoAppendRight, u"clsArticulos.add"},
        {[&] { m_articulos.Update(a); }, dataerr::NoEditRight, u"clsArticulos.Update"},
        {[&] { m_articulos.Remove(u"A1"_qs); }, dataerr::NoDeleteRight, u"clsArticulos.remove"},
    };
    for (const auto& c : cases) {
        const NvError e = errorOf(c.write);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.source(), QString::fromUtf16(c.source));
        // A missing right has its own status, distinct from the SONormal left by a refusal over
        // related or changed records.
        EXPECT_EQ(m_articulos.Status(), StatusObjectEnum::SONotRight);
    }
    EXPECT_FALSE(m_articulos.Find(u"A2"_qs));
    EXPECT_TRUE(m_articulos.Find(u"A1"_qs));
    EXPECT_EQ(events, QStringList{u"New:A1"_qs});
}

TEST_F(ArticulosTest, StockSums)
{
    addWarehouse(u"02"_qs);
    addArticle(u"A1"_qs);
    // Gives 5 in warehouse 01 and -2 in 02, so the total must be 3: negative balances are
    // subtracted, not ignored.
    exec(u"UPDATE ControlBodegas SET Existencia = 50000 WHERE Bodega = '01';"
         u"UPDATE ControlBodegas SET Existencia = -20000 WHERE Bodega = '02'"_qs);
    EXPECT_EQ(m_articulos.GetExistenciaTotal(u"A1"_qs), Currency::fromInt(3));
    EXPECT_EQ(m_articulos.GetExistenciaBodega(u"A1"_qs, u"02"_qs), Currency::fromInt(-2));
    // An unknown article or warehouse sums to zero. Callers cannot tell a missing stock row from
    // an empty one by this result.
    EXPECT_EQ(m_articulos.GetExistenciaTotal(u"ZZ"_qs), Currency());
    EXPECT_EQ(m_articulos.GetExistenciaBodega(u"A1"_qs, u"09"_qs), Currency());
}

TEST_F(ArticulosTest, PostingUpdatesFollowTheOutermostTransaction)
{
    const ArticuloPtr a = addArticle(u"A1"_qs);
    // Drops the entry made by the add, so that the list shows only what the postings send.
    events.clear();
    {
        db::Transaction posting(conn());
        EXPECT_TRUE(m_articulos.update_costo_promedio(a, 9.5));
        EXPECT_TRUE(m_articulos.update_ultima_compra(a, QDate(2024, 5, 6), 9.75));
        EXPECT_EQ(text(u"SELECT CostoPromedio FROM Articulos"_qs), u"9.5");
        // The object takes the new cost at once, as does the row inside the transaction; only the
        // signal waits for the commit.
        EXPECT_DOUBLE_EQ(a->CostoPromedio(), 9.5);
        EXPECT_TRUE(events.isEmpty());
        posting.rollback();
    }
    EXPECT_EQ(text(u"SELECT CostoPromedio FROM Articulos"_qs), u"0");
    // The rollback has to reach the object in memory as well. Otherwise it would go on showing a
    // cost of 9.5 that the database no longer holds. Date and value of the last purchase go back
    // too, to those of a new article.
    EXPECT_DOUBLE_EQ(a->CostoPromedio(), 0);
    EXPECT_EQ(a->FechaUltCom(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(a->ValorUltCom(), 0);
    EXPECT_TRUE(events.isEmpty());
    {
        db::Transaction posting(conn());
        m_articulos.update_costo_promedio(a, 9.5);
        posting.commit();
    }
    EXPECT_EQ(events, QStringList{u"Cost:A1"_qs});
    EXPECT_DOUBLE_EQ(m_articulos.Item(u"A1"_qs)->CostoPromedio(), 9.5);

    // An article that has no row: nothing is stored, the object still takes the values.
    auto ghost = std::make_shared<clsArticulo>();
    ghost->setCodigoArticulo(u"ZZ"_qs);
    // Returns true even though no row matched, so the result does not prove that anything was
    // stored.
    EXPECT_TRUE(m_articulos.update_ultima_venta(ghost, QDate(2024, 1, 2), 3.0));
    EXPECT_EQ(ghost->FechaUltVen(), QDate(2024, 1, 2));
}

TEST_F(ArticulosTest, ListingAndTheDisabledMonthClose)
{
    // Added in reverse order, so finding A1 first shows that the listing sorts by code.
    addArticle(u"B2"_qs);
    addArticle(u"A1"_qs);
    const auto rows = m_articulos.GetRecordSet();
    // Compares the order of the columns as well as their names; moving a column fails the test.
    EXPECT_EQ(rows->fieldNames(), (QStringList{u"CodigoArticulo"_qs, u"Nombre"_qs, u"ExiMinima"_qs, u"Precio1"_qs,
                                               u"Precio2"_qs, u"Precio3"_qs, u"Precio4"_qs, u"Precio5"_qs,
                                               u"Linea"_qs, u"Grupo"_qs}));
    EXPECT_EQ(rows->field(0).toString(), u"A1");
    ListFilter onlyB;
    onlyB.where(u"CodigoArticulo"_qs, ListFilter::Like, u"B%"_qs);
    EXPECT_EQ(m_articulos.GetRecordSet(onlyB)->recordCount(), 1);

    // The month close does no work: it raises this fixed number and text, which callers may meet
    // as they stand.
    const NvError e = errorOf([&] { m_articulos.CierreMensual(QDate(2024, 1, 1), QDate(2024, 1, 31)); });
    EXPECT_EQ(e.number(), 99999);
    EXPECT_EQ(e.description(), u"Esta funcion en esta clase se ha deshabilitado");
}

}  // namespace
}  // namespace nv::test
