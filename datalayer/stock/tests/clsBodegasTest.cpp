/*
 * Tests the warehouse collection that belongs to the article collection, and through it the stock
 * movements. A warehouse and its stock rows, one per article, are stored and removed together, and
 * a movement changes exactly one of those rows. The outcome is checked in the database and in the
 * signals, which go out only when the outermost transaction commits. Last come the rules for a
 * warehouse's own texts.
 */
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/tests/StockFixture.h"

#include "platform/db/Connection.h"

namespace nv::test {
namespace {

class BodegasTest : public StockTest {
protected:
    BodegasTest()
    {
        // Two articles exist before any warehouse is added, which is why the tests expect two
        // stock rows for a new warehouse.
        addArticle(u"A1"_qs);
        addArticle(u"A2"_qs);
        QObject::connect(&bodegas(), &DataCollection::NewItem,
                         [this](const DataItemPtr& item) { events << u"New:"_qs + item->keyText(); });
        QObject::connect(&bodegas(), &DataCollection::RemoveItem,
                         [this](const Value& code) { events << u"Remove:"_qs + code.toString(); });
        QObject::connect(&bodegas(), &clsBodegas::ChangeExistencia,
                         [this](const ArticuloPtr& a) { events << u"Stock:"_qs + a->CodigoArticulo(); });
    }

    clsBodegas& bodegas() { return m_articulos.Bodegas(); }
    qint64 stockRows(const QString& bodega) const
    {
        // Counts only rows at zero. A row that holds stock drops out of this number, so a test
        // that gives one a balance has to count it separately.
        return number(u"SELECT count(*) FROM ControlBodegas WHERE Bodega = '"_qs + bodega + u"' AND Existencia = 0"_qs);
    }
    Currency stock(const QString& articulo, const QString& bodega)
    {
        return m_articulos.GetExistenciaBodega(articulo, bodega);
    }
    // Looks the warehouse up by its code and dereferences the result, so the code must name a
    // stored warehouse. The result is passed on unchanged: 1 when a stock row was changed, 0 or -1
    // when none was.
    qint16 move(const ArticuloPtr& articulo, double quantity, TransactionEnum kind, const QString& bodega = u"01"_qs)
    {
        return bodegas().Transaction(*bodegas().Item(bodega), articulo, Currency::fromDouble(quantity), kind);
    }

    QStringList events;
};

TEST_F(BodegasTest, AddingAWarehouseGivesEveryArticleAZeroStockRowInTheSameTransaction)
{
    addWarehouse(u"02"_qs);
    EXPECT_EQ(stockRows(u"02"_qs), 2);
    EXPECT_EQ(events, QStringList{u"New:02"_qs});

    // Rolled back with the caller's transaction: neither the warehouse nor its rows stay, nothing is announced.
    {
        db::Transaction outer(conn());
        addWarehouse(u"03"_qs);
        EXPECT_EQ(stockRows(u"03"_qs), 2);
        outer.rollback();
    }
    EXPECT_EQ(stockRows(u"03"_qs), 0);
    EXPECT_EQ(number(u"SELECT count(*) FROM Bodegas WHERE Bodega = '03'"_qs), 0);
    // The collection must forget the warehouse too, not just the database, or it would offer a
    // code that has no rows.
    EXPECT_FALSE(bodegas().Item(u"03"_qs));
    EXPECT_EQ(events, QStringList{u"New:02"_qs});
}

TEST_F(BodegasTest, AWarehouseThatHoldsStockOrIsNamedCannotBeRemoved)
{
    // Four separate reasons to refuse: a balance, a document line even with quantity 0, a document
    // header, and a serial in stock. Each runs in a transaction that is rolled back, so no reason
    // hides behind an earlier one.
    const struct {
        const char16_t* name;
        const char16_t* sql;
    } users[] = {
        {u"stock carried over", u"UPDATE ControlBodegas SET Existencia = 50000 WHERE Bodega = '02' AND CodigoArticulo = 'A1'"},
        {u"a document line", u"INSERT INTO DetArticulos (CodigoArticulo, Bodega, Cantidad) VALUES ('A1', '02', 0)"},
        {u"a document header", u"INSERT INTO Transaccion (CONTROL, Bodega) VALUES ('1', '02')"},
        {u"a serial in stock", u"INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega) VALUES ('A1', 'S1', 1, '02')"},
    };
    addWarehouse(u"02"_qs);
    for (const auto& use : users) {
        SCOPED_TRACE(QString::fromUtf16(use.name).toStdString());
        db::Transaction scratch(conn());
        exec(QString::fromUtf16(use.sql));
        const NvError e = errorOf([&] { bodegas().Remove(u"02"_qs); });
        EXPECT_EQ(e.number(), dataerr::RecordRelated);
        EXPECT_EQ(e.source(), u"ClsBodegas.remove");
        EXPECT_EQ(bodegas().Status(), StatusObjectEnum::SONormal);
        // Both stock rows must outlast the refusal. With a balance of 5 for A1 the sum is 1 at
        // zero plus 1 not at zero; in the other cases it is 2 plus 0.
        EXPECT_EQ(stockRows(u"02"_qs) + number(u"SELECT count(*) FROM ControlBodegas WHERE Existencia <> 0"_qs), 2);
        scratch.rollback();
    }

    // With every use rolled back only rows at zero remain. They do not block the removal and go
    // with the warehouse.
    EXPECT_EQ(bodegas().Remove(u"02"_qs), 1);
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE Bodega = '02'"_qs), 0);
    EXPECT_FALSE(bodegas().Item(u"02"_qs));
    EXPECT_EQ(events, (QStringList{u"New:02"_qs, u"Remove:02"_qs}));
}

TEST_F(BodegasTest, AMovementChangesOneStockRowAndAnnouncesItAfterTheCommit)
{
    const ArticuloPtr a1 = m_articulos.Item(u"A1"_qs);
    // An entry adds to the balance and an exit subtracts from it, so the same quantity both ways
    // ends at zero.
    EXPECT_EQ(move(a1, 2.5, TransactionEnum::TranEntradaArticulo), 1);
    EXPECT_EQ(stock(u"A1"_qs, u"01"_qs), Currency::fromDouble(2.5));
    EXPECT_EQ(move(a1, 2.5, TransactionEnum::TranSalidaArticulo), 1);
    EXPECT_EQ(stock(u"A1"_qs, u"01"_qs), Currency());
    // The sign is used as given, and stock may go below zero.
    EXPECT_EQ(move(a1, -1, TransactionEnum::TranEntradaArticulo), 1);
    // Takes the smallest step the amounts can hold from -1 and must give exactly -1.0001, so
    // nothing is rounded on the way.
    EXPECT_EQ(move(a1, 0.0001, TransactionEnum::TranSalidaArticulo), 1);
    EXPECT_EQ(stock(u"A1"_qs, u"01"_qs), Currency::fromDouble(-1.0001));
    // No outer transaction is open, so each of the four movements commits by itself and is
    // announced by itself.
    EXPECT_EQ(events, QStringList(4, u"Stock:A1"_qs));
    EXPECT_EQ(stock(u"A2"_qs, u"01"_qs), Currency());
}

TEST_F(BodegasTest, MovementsThatChangeNothing)
{
    const ArticuloPtr a1 = m_articulos.Item(u"A1"_qs);
    auto service = std::make_shared<clsArticulo>();
    service->setCodigoArticulo(u"A2"_qs);
    // An article of this type keeps no stock, so the movement below must leave the row of A2
    // alone.
    service->setTipo(Currency::fromInt(3));
    exec(u"DELETE FROM ControlBodegas WHERE CodigoArticulo = 'A1'"_qs);

    EXPECT_EQ(move(a1, 1, TransactionEnum::TranEntradaArticulo), 0);  // no stock row: none is made
    // The results differ by reason. -1 means there is no article to move, either none given or one
    // of type 3; 0 means that no row was changed, because it is missing or because the kind of
    // transaction does not move stock.
    EXPECT_EQ(move(service, 1, TransactionEnum::TranEntradaArticulo), -1);
    EXPECT_EQ(move(nullptr, 1, TransactionEnum::TranSalidaArticulo), -1);
    EXPECT_EQ(move(m_articulos.Item(u"A2"_qs), 1, TransactionEnum::TranCargoCliente), 0);
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE CodigoArticulo = 'A1'"_qs), 0);
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE Existencia <> 0"_qs), 0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(BodegasTest, MovementsInsidePostingFollowItsOutcome)
{
    const ArticuloPtr a1 = m_articulos.Item(u"A1"_qs);
    QStringList relayed;
    // The article collection passes the signal of its warehouses on, so a listener needs to
    // connect only there. The relay has to obey the same commit rule.
    QObject::connect(&m_articulos, &clsArticulos::ChangeExistencia,
                     [&](const ArticuloPtr& a) { relayed << a->CodigoArticulo(); });
    {
        db::Transaction posting(conn());
        EXPECT_EQ(move(a1, 3, TransactionEnum::TranEntradaArticulo), 1);
        // Reads inside the transaction already see the movement, though nobody has been told of
        // it.
        EXPECT_EQ(m_articulos.GetExistenciaTotal(u"A1"_qs), Currency::fromInt(3));
        EXPECT_TRUE(events.isEmpty());
        posting.rollback();
    }
    EXPECT_EQ(m_articulos.GetExistenciaTotal(u"A1"_qs), Currency());
    EXPECT_TRUE(events.isEmpty());
    {
        db::Transaction posting(conn());
        move(a1, 3, TransactionEnum::TranEntradaArticulo);
        posting.commit();
    }
    EXPECT_EQ(events, QStringList{u"Stock:A1"_qs});
    EXPECT_EQ(relayed, QStringList{u"A1"_qs});
}

TEST_F(BodegasTest, WarehouseTextRules)
{
    clsBodega b;
    // A new warehouse has a code of two blanks, while setting an empty code gives one blank, so
    // the two cases cannot be checked with the same text.
    EXPECT_EQ(b.Bodega(), u"  ");
    b.setBodega(QString());
    EXPECT_EQ(b.Bodega(), u" ");
    // A name of 40 characters is kept whole; the setter does not cut it.
    b.setNombre(QString(40, QLatin1Char('x')));
    EXPECT_EQ(b.Nombre().size(), 40);
    b.setUbicacion(QString());
    EXPECT_EQ(b.Ubicacion(), u" ");
    b.setCuenta1(QString());
    EXPECT_EQ(b.Cuenta1(), QString(12, QLatin1Char(' ')));
}

}  // namespace
}  // namespace nv::test
