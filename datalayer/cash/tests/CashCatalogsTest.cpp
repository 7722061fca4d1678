/*
 * Checks cash accounts, flow concepts and payment terms against the tables of a working year. The
 * fixture inserts its rows by SQL and then connects the three collections; the tests go through
 * the collections and read the tables with SQL, so they see what was stored and not just what an
 * item holds. Expected counts and next codes build on the fixture's rows.
 */
#include "datalayer/frame/XmlNode.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "testsupport/YearFixture.h"
#include "platform/db/Connection.h"

namespace nv::test {
namespace {

// Builds an account in memory only; it has no row until a test adds it to the collection.
std::shared_ptr<clsEfectivo> account(const QString& code, qint16 kind)
{
    auto item = std::make_shared<clsEfectivo>();
    item->setEfectivo(code);
    item->setNombre(u"Caja general"_qs);
    item->setTipo(kind);
    return item;
}

std::shared_ptr<clsFlujo> flowConcept(const QString& code, qint16 direction)
{
    auto item = std::make_shared<clsFlujo>();
    item->setFlujo(code);
    item->setNombre(u"Cobros"_qs);
    item->setTipoMovimiento(direction);
    return item;
}

// The cash masters of a working year.
class CashTest : public YearTest {
protected:
    CashTest()
    {
        // Later expectations rest on these rows: one concept, two terms, and a document type whose
        // default concept is 00, which is what blocks the removal of that concept.
        exec(u"INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('00', 'Saldo Inicial', 1);"
             "INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0), ('02', '7 dias', 7);"
             "INSERT INTO TipoTransaccion (Codigo, Nombre, DefFlujoEfectivo) VALUES ('70', 'CREDITO FISCAL', '00')"_qs);
        EXPECT_TRUE(m_efectivos.connect(m_year));
        EXPECT_TRUE(m_flujos.connect(m_year));
        EXPECT_TRUE(m_formaPagos.connect(m_year));
    }

    clsEfectivos& efectivos() { return m_efectivos; }

    clsEfectivos m_efectivos;
    clsFlujos m_flujos;
    clsFormaPagos m_formaPagos;
};

TEST_F(CashTest, AnAccountKeepsItsBlankRulesAndNeverWritesItsBalance)
{
    auto caja = account(u"01"_qs, 1);
    EXPECT_EQ(caja->Cuenta1(), u"") << "a new account's ledger accounts are empty until set";
    const QString forty(40, u'x');
    account(u"09"_qs, 1)->setNombre(forty);
    caja->setNombre(forty);
    EXPECT_EQ(caja->Nombre(), forty) << "the item holds any name; the table decides what is stored";
    caja->setNombre(u"Caja general"_qs);
    // An empty text becomes a run of blanks, 15 for Cuenta and 12 for Cuenta2, while a text of one
    // blank is kept as it is.
    caja->setCuenta(u""_qs);
    caja->setCuenta2(u""_qs);
    EXPECT_EQ(caja->Cuenta(), QString(15, u' '));
    EXPECT_EQ(caja->Cuenta2(), QString(12, u' '));
    caja->setCuenta(u" "_qs);
    EXPECT_EQ(caja->Cuenta(), u" ");
    efectivos().add(caja);
    EXPECT_EQ(text(u"SELECT Nombre FROM Efectivos"_qs), caja->Nombre());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Efectivos WHERE Saldo IS NOT NULL AND Saldo <> 0"_qs), 0);

    // The recalculation keeps the balance; a rewrite from the item leaves it alone.
    exec(u"UPDATE Efectivos SET Saldo = 1234500, Cuenta = '', Cuenta3 = ''"_qs);
    // The row was changed by SQL behind the collection, so the values checked next must come from
    // the table and not from caja.
    const auto reread = efectivos().Item(u"01"_qs);
    EXPECT_EQ(reread->Saldo(), Currency::fromRaw(1234500));
    EXPECT_EQ(reread->Cuenta(), QString(15, u' ')) << "an empty column reads through the setter";
    EXPECT_EQ(reread->Cuenta3(), QString(12, u' '));
    efectivos().Update(u"01"_qs);
    // Currency keeps four decimals in a whole number: raw 1234500 is 123.45. The Update before
    // this line must not have written a balance.
    EXPECT_EQ(text(u"SELECT Saldo FROM Efectivos"_qs), u"123.45");
}

TEST_F(CashTest, TheAccountCounterIsTheNumericGreatestPlusOne)
{
    // Without accounts the answer is 0, whereas a counter that no existing account has set starts
    // at 1, as counter 9 shows below.
    EXPECT_EQ(efectivos().Correlativo(0), u"0") << "no account yet";
    auto first = account(u"01"_qs, 1);
    // Values 9 and 10 tell the two orders apart: as texts 9 is the greater and would lead to 10,
    // as numbers 10 is the greater and leads to 11.
    first->setCorrelativo(0, u"9"_qs);
    auto second = account(u"02"_qs, 2);
    second->setCorrelativo(0, u"10"_qs);
    second->setCorrelativo(3, u"5"_qs);
    efectivos().add(first);
    efectivos().add(second);

    // Counter 3 is set on the second account only, so 5 leads to 6. Counters run from 0 to 9; -1
    // and 10 lie just outside and give an empty text instead of an error.
    const struct {
        qint16 counter;
        const char16_t* next;
    } cases[] = {{0, u"11"}, {3, u"6"}, {9, u"1"}, {-1, u""}, {10, u""}};
    for (const auto& c : cases)
        EXPECT_EQ(efectivos().Correlativo(c.counter), QString::fromUtf16(c.next)) << c.counter;
    // This is the next account code, not a counter: after 01 and 02 comes 03, with its leading
    // zero.
    EXPECT_EQ(efectivos().getCorrelat(), u"03");
}

TEST_F(CashTest, OnlyANewAccountStoresItsCounters)
{
    auto caja = account(u"01"_qs, 1);
    for (int n = 0; n < 10; ++n)
        caja->setCorrelativo(n, u"0"_qs);
    efectivos().add(caja);
    EXPECT_EQ(text(u"SELECT Correlativo0 || Correlativo9 FROM Efectivos"_qs), u"00");

    // Documents advanced the counter meanwhile; saving the account must not put it back.
    exec(u"UPDATE Efectivos SET Correlativo0 = '41'"_qs);
    caja->setNombre(u"Caja chica"_qs);
    // The item now says 0 while the row says 41. The update has to write the new name and leave
    // the counter column out.
    caja->setCorrelativo(0, u"0"_qs);
    efectivos().Update(u"01"_qs);
    EXPECT_EQ(text(u"SELECT Correlativo0 || ' ' || Nombre FROM Efectivos"_qs), u"41 Caja chica");
}

TEST_F(CashTest, ABalanceMovementChangesTheItemsOwnRowInsideTheCallersTransaction)
{
    auto caja = efectivos().add(account(u"01"_qs, 1));
    auto banco = efectivos().add(account(u"02"_qs, 2));
    const Currency amount = Currency::fromRaw(1002500);

    EXPECT_EQ(efectivos().Transaction(*banco, amount, TransactionEnum::TranAbonoCliente), 1);
    // An abono adds and a cargo takes away: 1002500 - 2500 = 1000000 raw, which reads as 100.
    EXPECT_EQ(efectivos().Transaction(*banco, Currency::fromRaw(2500), TransactionEnum::TranCargoProveedor), 1);
    EXPECT_EQ(text(u"SELECT Saldo FROM Efectivos WHERE Efectivo = '02'"_qs), u"100");
    // COALESCE makes the check hold whether the untouched balance is null or 0.
    EXPECT_EQ(count(u"SELECT COALESCE(Saldo, 0) FROM Efectivos WHERE Efectivo = '01'"_qs), 0);

    // A movement that cannot be applied is answered with -1, not with an error, so callers have to
    // look at the result.
    EXPECT_EQ(efectivos().Transaction(*caja, amount, TransactionEnum::TranCargoCliente), -1) << "another kind";
    EXPECT_EQ(efectivos().Transaction(*account(u"03"_qs, 1), amount, TransactionEnum::TranAbonoCliente), -1)
        << "an item without a row";
    {
        // The block ends without a commit, so leaving it rolls back. The movement reports 1 inside
        // and is still undone, which shows that it joins the outer transaction and does not commit
        // by itself.
        db::Transaction outer(*m_year.connection);
        EXPECT_EQ(efectivos().Transaction(*caja, amount, TransactionEnum::TranAbonoCliente), 1);
    }
    EXPECT_EQ(count(u"SELECT COALESCE(Saldo, 0) FROM Efectivos WHERE Efectivo = '01'"_qs), 0)
        << "the caller's rollback takes the movement back";
}

TEST_F(CashTest, ACodeThatADocumentOrATypeNamesCannotBeRemoved)
{
    efectivos().add(account(u"01"_qs, 1));
    // Concept 01 is named by the document below and concept 00 only by the document type, so the
    // two concept cases each test a different blocking column.
    m_flujos.add(flowConcept(u"01"_qs, 1));
    exec(u"INSERT INTO Transaccion (CONTROL, CuentaEfectivo, FormaPago, CodigoFlujo)"
         " VALUES ('1', '01', '02', '01')"_qs);

    // Each case pairs a removal with the source its error must carry; the error number is the same
    // for all four.
    const struct {
        const char* what;
        std::function<void()> remove;
        const char16_t* source;
    } cases[] = {
        {"cash account", [&] { efectivos().Remove(u"01"_qs); }, u"clsEfectivos.remove"},
        {"payment term", [&] { m_formaPagos.Remove(u"02"_qs); }, u"clsFormaPagos.remove"},
        {"concept of a document", [&] { m_flujos.Remove(u"01"_qs); }, u"clsFlujos.remove"},
        {"default concept of a type", [&] { m_flujos.Remove(u"00"_qs); }, u"clsFlujos.remove"},
    };
    for (const auto& c : cases) {
        const NvError refused = errorOf(c.remove);
        EXPECT_EQ(refused.number(), static_cast<qint32>(0x8004020d)) << c.what;
        EXPECT_EQ(refused.source(), QString::fromUtf16(c.source)) << c.what;
    }
    // A refusal is not a failure of the collection, so its status stays normal. One account and
    // the concepts 00 and 01 make the 3 rows.
    EXPECT_EQ(efectivos().Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Efectivos"_qs) + count(u"SELECT COUNT(*) FROM Flujo"_qs), 3);

    // A code never changes: the documents that name it would lose it.
    m_formaPagos.Item(u"02"_qs)->setFormaPago(u"09"_qs);
    // The update looks the item up under its old code 02 and finds 09 in it, which is how the
    // change of code comes to light.
    EXPECT_EQ(errorOf([&] { m_formaPagos.Update(u"02"_qs); }).number(), static_cast<qint32>(0x8004020f));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FormasPago WHERE FormaPago = '09'"_qs), 0);

    // Once 01 is gone one term is left, yet the next code is still 03: it follows the greatest
    // code, 02, and not the number of terms.
    EXPECT_EQ(m_formaPagos.Remove(u"01"_qs), 1) << "a term no document names";
    EXPECT_EQ(m_formaPagos.Count(), 1);
    EXPECT_EQ(m_formaPagos.getCorrelat(), u"03");
}

TEST_F(CashTest, AConceptMustBeIncomeOrExpense)
{
    clsFlujos& flujos = m_flujos;
    // 0 is the value of an item whose direction was never set, and 3 is the first one past the
    // allowed 1 and 2.
    for (const qint16 direction : {0, 3}) {
        const NvError refused = errorOf([&] { flujos.add(flowConcept(u"05"_qs, direction)); });
        EXPECT_EQ(refused.number(), static_cast<qint32>(0x8004020f)) << direction;
        EXPECT_EQ(refused.source(), u"clsFlujos.add");
    }
    // Only the fixture's concept 00 is there: the check runs before anything is written.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Flujo"_qs), 1);

    flujos.add(flowConcept(u"05"_qs, 2));
    // Item hands out the object that Update later saves, so the 7 set here reaches the check. The
    // row keeps its 2.
    flujos.Item(u"05"_qs)->setTipoMovimiento(7);
    EXPECT_EQ(errorOf([&] { flujos.Update(u"05"_qs); }).number(), static_cast<qint32>(0x8004020f));
    EXPECT_EQ(count(u"SELECT TipoMovimiento FROM Flujo WHERE Flujo = '05'"_qs), 2);
}

TEST_F(CashTest, AConceptWithNullColumnsLoadsWithItsDefaults)
{
    // The opening concept of a new year holds code, name and direction only.
    const auto opening = m_flujos.Item(u"00"_qs);
    // ASSERT ends the test here, since the next lines would dereference a null pointer.
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->Enlace(), 0);
    EXPECT_EQ(opening->IDContab(), u"");
    EXPECT_EQ(opening->Cuenta1(), u"");
    // Code 00 counts as a number like the others, so the first free code is 01.
    EXPECT_EQ(m_flujos.getCorrelat(), u"01");
}

TEST_F(CashTest, XmlFormsCarryEveryValueAndLoadThemUnchanged)
{
    auto banco = account(u"02"_qs, 2);
    banco->setCuenta(u"0012-345"_qs);
    banco->setCorrelativo(9, u"77"_qs);
    banco->setCuenta1(u"110101"_qs);
    XmlNode xml;
    banco->SaveXML(&xml);
    const QString form = xml.NodeXml();
    EXPECT_TRUE(form.contains(u"<Correlativo9>77</Correlativo9>"_qs)) << form.toStdString();
    // The XML form includes the balance, although an Update from the item never writes it to the
    // table.
    EXPECT_TRUE(form.contains(u"<Saldo>"_qs)) << form.toStdString();

    clsEfectivo loaded;
    loaded.LoadXML(&xml);
    EXPECT_EQ(loaded.Cuenta(), u"0012-345");
    EXPECT_EQ(loaded.Correlativo(9), u"77");
    EXPECT_EQ(loaded.Cuenta2(), u"") << "the XML form is read without the setters' blanks";

    // The second round trip covers a whole-number field, which has to come back from its text form
    // as 40.
    auto term = std::make_shared<clsFormaPago>();
    term->setFormaPago(u"14"_qs);
    term->setNombre(u"Cuarenta dias"_qs);
    term->setDias(40);
    XmlNode termXml;
    term->SaveXML(&termXml);
    clsFormaPago termLoaded;
    termLoaded.LoadXML(&termXml);
    EXPECT_EQ(termLoaded.Dias(), 40);
    EXPECT_EQ(termLoaded.Nombre(), u"Cuarenta dias");
}

}  // namespace
}  // namespace nv::test
