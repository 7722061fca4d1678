/*
 * Posts stored documents against a test database and checks the balances, stock, average cost and
 * serials they move, then posts them again in reverse and checks that the figures return. The
 * tests store rows through the fixture, and a helper reads a document back and hands it to the
 * posting class, so reading and posting are exercised together. Queries on the tables give the
 * results, except for the account announcement, which arrives as a signal. The last two tests
 * cover postings that must stop and documents that cannot be read.
 */
#include "datalayer/documents/DocumentPosting.h"
#include "datalayer/documents/StoredDocument.h"
#include "datalayer/documents/tests/PostingFixture.h"

namespace nv::test {
namespace {

class DocumentPostingTest : public PostingTest {
protected:
    // Reads the document afresh on every call, so a reversal works from what the tables hold after
    // the first posting and not from an object kept in memory. The posting shares the fixture's
    // m_cuentas, which is why a test can listen to that object for account changes.
    Currency post(const QString& control, bool reverse = false)
    {
        const auto doc = storeddocs::read(*m_year.connection, control, u"test"_qs);
        EXPECT_TRUE(doc.has_value());
        DocumentPosting posting(*m_year.connection, m_articulos, m_cuentas);
        return posting.post(*doc, reverse);
    }
};

struct PostingCase {
    const char16_t* name;
    const char16_t* codigo;
    const char16_t* formaPago;
    // Each entry is article:quantity:cost:price, with a serial as an optional fifth part.
    // "A1:10:12:0" is ten units at cost 12, and "SER:1:0:300:S1" is one unit sold at 300 with
    // serial S1.
    QStringList lines;
    const char16_t* flujo;
    qint64 percepcion;
    // What posting changed: "<sql>=<value>" pairs read after posting.
    QStringList effects;
};

// Every kind of document posts its effects, and taking it back returns every
// balance, stock, cost, serial and applied amount to where it started.
TEST_F(DocumentPostingTest, EachTypePostsItsEffectsAndTakingItBackRestoresEverything)
{
    // A single amount column reads in units; joined into a text it shows the stored ten-thousandths.
    const QString account = u"SELECT SaldoCliente || '/' || SaldoProveedor FROM Cuentas"_qs;
    const QString ownSaldo = u"SELECT Saldo FROM Transaccion WHERE trim(CONTROL) = 'D'"_qs;
    const QString paidSaldo = u"SELECT Saldo FROM Transaccion WHERE trim(CONTROL) = 'PAID'"_qs;
    const QString a1 = u"SELECT group_concat(Existencia, ',') FROM ControlBodegas WHERE CodigoArticulo = 'A1'"_qs;
    const QString cost = u"SELECT CostoPromedio FROM Articulos WHERE CodigoArticulo = 'A1'"_qs;
    // Joins the stock flag and the warehouse into one text: "001" is a serial no longer in stock
    // in warehouse 01, "101" one that is.
    const QString s1 = u"SELECT Existe || Bodega FROM Series WHERE Serie = 'S1'"_qs;
    const QString s2 = u"SELECT Existe || Bodega FROM Series WHERE Serie = 'S2'"_qs;
    const QString service = u"SELECT group_concat(Existencia, ',') FROM ControlBodegas WHERE CodigoArticulo = 'SRV'"_qs;
    const QString lastSale = u"SELECT FechaUltVenta || ' ' || ValorUltVenta FROM Articulos WHERE CodigoArticulo = 'A1'"_qs;
    const QString lastBuy = u"SELECT FechaUltCompra || ' ' || ValorUltCompra FROM Articulos WHERE CodigoArticulo = 'A1'"_qs;

    // Article A1 starts with 30 and 10 units in two warehouses at an average cost of 8. Ten units
    // entering at 12 give (40 * 8 + 10 * 12) / 50 = 8.8, so the average spans both warehouses
    // while only the first one's stock moves. Account amounts follow the 100 given to
    // storeDocument and not the lines: the document comes to 113, or 120 with a perception of 7.
    // The transfer carries a cost of 99 to show that stock going out leaves the average at 8.
    const QList<PostingCase> cases = {
        {u"credit sale", u"01", u"30", {u"A1:3:0:20"_qs, u"SRV:1:0:5"_qs, u"SER:1:0:300:S1"_qs}, u"", 0,
         {account + u"=1130000/0"_qs, ownSaldo + u"=113"_qs, a1 + u"=270000,100000"_qs, s1 + u"=001"_qs,
          service + u"=0,0"_qs, lastSale + u"=2024-03-05 20.0"_qs, cost + u"=8"_qs}},
        {u"cash sale", u"01", u"01", {u"A1:3:0:20"_qs}, u"", 0,
         {account + u"=0/0"_qs, ownSaldo + u"=0"_qs, a1 + u"=270000,100000"_qs}},
        {u"credit note", u"02", u"30", {u"A1:10:12:0"_qs}, u"", 0,
         {account + u"=-1130000/0"_qs, ownSaldo + u"=-113"_qs, a1 + u"=400000,100000"_qs, cost + u"=8.8"_qs}},
        {u"credit purchase", u"03", u"30", {u"A1:10:12:0"_qs, u"SER:1:100:0:S2"_qs}, u"", 0,
         {account + u"=0/1130000"_qs, ownSaldo + u"=113"_qs, a1 + u"=400000,100000"_qs, cost + u"=8.8"_qs,
          lastBuy + u"=2024-03-05 12.0"_qs, s2 + u"=101"_qs}},
        {u"supplier debit note", u"04", u"30", {}, u"", 0, {account + u"=0/-1130000"_qs, ownSaldo + u"=-113"_qs}},
        {u"receipt", u"05", u"01", {}, u"IN", 0, {account + u"=-400000/0"_qs, paidSaldo + u"=60"_qs}},
        {u"payment", u"06", u"01", {}, u"EX", 0, {account + u"=0/-400000"_qs, paidSaldo + u"=60"_qs}},
        {u"inventory entry", u"07", u"", {u"A1:10:12:0"_qs}, u"", 0, {a1 + u"=400000,100000"_qs, cost + u"=8.8"_qs}},
        {u"inventory exit", u"08", u"", {u"A1:5:0:0"_qs, u"SER:1:0:0:S1"_qs}, u"", 0,
         {a1 + u"=250000,100000"_qs, s1 + u"=001"_qs}},
        {u"transfer out", u"88", u"", {u"A1:5:99:0"_qs}, u"", 0, {a1 + u"=250000,100000"_qs, cost + u"=8"_qs}},
        {u"sale with perception", u"09", u"30", {}, u"", 7, {account + u"=1200000/0"_qs}},
        {u"receivable and payable", u"10", u"30", {}, u"", 0,
         {account + u"=1130000/-1130000"_qs, ownSaldo + u"=0"_qs}},
    };
    for (const PostingCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        // Only documents and their details are cleared. Balances, stock and costs carry over, so
        // each case starts from the right figures only if the reversal before it restored them.
        exec(u"DELETE FROM Transaccion; DELETE FROM DetArticulos; DELETE FROM DetSeries; DELETE FROM DetDocumentos"_qs);
        // An open document that receipts and payments settle.
        storeDocument(u"PAID"_qs, u"01"_qs, u"30"_qs, {});
        // Has no WHERE, so it must run while PAID is the only document. It leaves 100 units open,
        // and the 40 applied below brings that to 60 for receipts and payments.
        exec(u"UPDATE Transaccion SET Saldo = 1000000"_qs);
        storeDocument(u"D"_qs, QString::fromUtf16(c.codigo), QString::fromUtf16(c.formaPago), c.lines,
                      QString::fromUtf16(c.flujo), 100, c.percepcion);
        storeApplication(u"D"_qs, u"PAID"_qs, 40);
        // Taken after the rows are stored, so the comparison sees only what posting changes.
        const QString before = figures();

        post(u"D"_qs);
        for (const QString& effect : c.effects) {
            // The SQL itself contains equals signs, so the expected value starts after the last
            // one.
            const auto at = effect.lastIndexOf(QLatin1Char('='));
            EXPECT_EQ(value(effect.left(at)), effect.mid(at + 1)) << effect.left(at).toStdString();
        }
        post(u"D"_qs, true);
        EXPECT_EQ(figures(), before);
    }
}

TEST_F(DocumentPostingTest, SeveralEntriesOfOneArticleAreTakenBackToTheStartingCost)
{
    // The average passes through 8.8 and then 462.75 / 57, which has no exact decimal form, so
    // this catches a reversal that lets rounding build up.
    storeDocument(u"D"_qs, u"07"_qs, {}, {u"A1:10:12:0"_qs, u"A1:7:3.25:0"_qs, u"A1:1:1000:0"_qs});
    const QString before = figures();
    post(u"D"_qs);
    // Guards against a posting that does nothing, which would pass the final comparison.
    EXPECT_NE(figures(), before);
    post(u"D"_qs, true);
    EXPECT_EQ(figures(), before);
}

// Whoever receives an account's change gets the whole account with its new
// balance; with no one to receive it the balance moves all the same.
TEST_F(DocumentPostingTest, AMovedAccountIsAnnouncedWholeWithItsNewBalance)
{
    storeDocument(u"D"_qs, u"01"_qs, u"30"_qs, {});
    post(u"D"_qs);
    EXPECT_EQ(value(u"SELECT SaldoCliente FROM Cuentas"_qs), u"113");

    // Connected after the first posting, so that one ran with no listener; the second takes the
    // balance from 113 to 226 and must be announced exactly once.
    QList<CuentaClientePtr> announced;
    QObject::connect(&m_cuentas, &clsCuentaClientes::ChangeItem,
                     [&](const CuentaClientePtr& account) { announced << account; });
    storeDocument(u"E"_qs, u"01"_qs, u"30"_qs, {});
    post(u"E"_qs);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0]->Nombre(), u"Cliente");
    ASSERT_TRUE(announced[0]->Vendedor());
    EXPECT_EQ(announced[0]->SaldoCliente(), Currency::fromInt(226));
    EXPECT_EQ(value(u"SELECT SaldoCliente FROM Cuentas"_qs), u"226");
}

TEST_F(DocumentPostingTest, TakingASaleBackLeavesTheLastSale)
{
    storeDocument(u"OLD"_qs, u"01"_qs, u"01"_qs, {u"A1:1:0:15"_qs});
    // Moves every stored document to the earlier date, so it has to come before D is stored.
    exec(u"UPDATE Transaccion SET Fecha = '2024-03-01'"_qs);
    post(u"OLD"_qs);
    storeDocument(u"D"_qs, u"01"_qs, u"01"_qs, {u"A1:1:0:20"_qs});
    post(u"D"_qs);
    // Reversing D does not bring back the earlier sale at 15; the date and price of D stay on the
    // article.
    post(u"D"_qs, true);
    EXPECT_EQ(value(u"SELECT FechaUltVenta || ' ' || ValorUltVenta FROM Articulos WHERE CodigoArticulo = 'A1'"_qs),
              u"2024-03-05 20.0");
}

TEST_F(DocumentPostingTest, WhatCannotBeMovedStopsThePosting)
{
    struct Refusal {
        const char16_t* name;
        std::function<void()> arrange;
        qint32 number;
    };
    const QList<Refusal> refusals = {
        {u"no stock row", [&] { exec(u"DELETE FROM ControlBodegas WHERE Bodega = '01' AND CodigoArticulo = 'A1'"_qs); },
         dataerr::InternalError},
        {u"no account", [&] { exec(u"UPDATE Transaccion SET Cuenta = 'NADIE'"_qs); }, dataerr::InternalError},
        {u"serial out of stock", [&] { exec(u"UPDATE Series SET Existe = 0"_qs); }, dataerr::SerialBalance},
        {u"receivables without a term", [&] { exec(u"UPDATE Transaccion SET FormaPago = 'XX'"_qs); },
         rt::ObjectNotSet},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(QString::fromUtf16(r.name).toStdString());
        // The arranged damage is done outside the transaction below and survives its rollback, so
        // the serial and the stock row are repaired here before the next case.
        exec(u"DELETE FROM Transaccion; DELETE FROM DetArticulos; DELETE FROM DetSeries;"
             "UPDATE Series SET Existe = 1 WHERE Serie = 'S1';"
             "INSERT OR IGNORE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('A1', '01', 300000)"_qs);
        storeDocument(u"D"_qs, u"01"_qs, u"30"_qs, {u"A1:1:0:20"_qs, u"SER:1:0:300:S1"_qs});
        // Runs after storing because some cases alter the stored document's own row.
        r.arrange();
        // Posting may fail after some figures have already moved; the rollback discards them so
        // they don't reach the next case.
        db::Transaction tx(*m_year.connection);
        const NvError error = errorOf([&] { post(u"D"_qs); });
        EXPECT_EQ(error.number(), r.number) << error.description().toStdString();
        tx.rollback();
    }
}

TEST_F(DocumentPostingTest, ADocumentWhoseArticleOrPaidDocumentVanishedCannotBeRead)
{
    storeDocument(u"D"_qs, u"08"_qs, {}, {u"GONE:1:0:0"_qs});
    EXPECT_EQ(errorOf([&] { storeddocs::read(*m_year.connection, u"D"_qs, u"src"_qs); }).number(),
              dataerr::InternalError);
    // Removes the line with the unknown article, so the second failure can come only from the
    // application to a document that does not exist.
    exec(u"DELETE FROM DetArticulos"_qs);
    storeApplication(u"D"_qs, u"NOBODY"_qs, 5);
    EXPECT_EQ(errorOf([&] { storeddocs::read(*m_year.connection, u"D"_qs, u"src"_qs); }).number(),
              dataerr::InternalError);
}

}  // namespace
}  // namespace nv::test
