/*
 * Drives the document collection with input that has to be refused, or only partly believed, and
 * checks that a refusal leaves the database as it was. Documents arrive three ways: built by the
 * fixture for add, loaded and edited for Update, and carried through XML text by fromForm for
 * Paste. Most tests take a snapshot with figures() first, provoke the error inside errorOf, then
 * compare the snapshot and the row counts. The last test pastes a form that is accepted and shows
 * that the stored document type, not the form's copy of it, decides the posting.
 */
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/clsBodegas.h"

#include <limits>

namespace nv::test {
namespace {

const QString Sale = u"01"_qs;
const QString Purchase = u"03"_qs;
// NaN compares false with every number, so a range check written as "too small or too large" lets
// it through; it needs its own case beside the infinities.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A document as a paste or an import reads it from an XML form: a credit sale
// of 3 A1 at 20 in warehouse 01, every master named by its code alone.
TransaccionPtr fromForm(const QString& control, const std::function<void(clsTransaccion&)>& edit = {})
{
    // The form is a throwaway: the document returned is a second one, filled only from the XML
    // text, so a value the XML does not carry is lost here.
    clsTransaccion form;
    form.setCONTROL(control);
    form.Codigo()->setCodigo(Sale);
    // Numbers are right-aligned to eight characters and the account below is padded to ten; both
    // are compared as text, blanks included.
    form.setNumero(u"       5"_qs);
    form.setFecha(QDate(2024, 3, 5));
    form.Cuenta()->setCuenta(u"C1        "_qs);
    form.FormaPago()->setFormaPago(u"30"_qs);
    form.Bodega()->setBodega(u"01"_qs);
    // The header amounts stand on their own. The line comes to 3 x 20 = 60, yet the document posts
    // 100 + 13 = 113.
    form.setValorBruto(Currency::fromInt(100));
    form.setValorImpuesto(Currency::fromInt(13));
    auto line = std::make_shared<clsDetArticulo>();
    line->CodigoArticulo()->setCodigoArticulo(u"A1"_qs);
    line->Bodega()->setBodega(u"01"_qs);
    line->setCantidad(Currency::fromInt(3));
    line->setPrecioVenta(20);
    line->setNaturaleza(2);
    form.TransaccionArticulos()->add(line);
    // The edit has to run after the defaults, so that it can override them, and before SaveXML, so
    // that its change reaches the text.
    if (edit)
        edit(form);
    XmlNode out;
    form.SaveXML(&out);
    // A second node parses the text again instead of sharing the first one's tree, as happens when
    // a form comes from outside.
    XmlNode in;
    in.SetNodeXml(out.NodeXml());
    auto read = std::make_shared<clsTransaccion>();
    read->LoadXML(&in);
    return read;
}

// One way to spoil a line's price or cost; name only labels the failing case in the test output.
struct BadAmount {
    const char16_t* name;
    std::function<void(clsDetArticulo&)> spoil;
};

// The last entry looks like the lowest amount but is not: doubles of this size lie 0.125 apart, so
// the literal becomes -922337203685477.625, already below -922337203685477.5808.
const QList<BadAmount> BadAmounts = {
    {u"price not a number", [](clsDetArticulo& line) { line.setPrecioVenta(NaN); }},
    {u"infinite price", [](clsDetArticulo& line) { line.setPrecioVenta(Infinity); }},
    {u"cost minus infinity", [](clsDetArticulo& line) { line.setPrecioCosto(-Infinity); }},
    {u"cost not a number", [](clsDetArticulo& line) { line.setPrecioCosto(NaN); }},
    {u"price beyond any amount", [](clsDetArticulo& line) { line.setPrecioVenta(1e300); }},
    {u"cost of the least amount", [](clsDetArticulo& line) { line.setPrecioCosto(-922337203685477.5808); }},
};

// Each bad amount is tried on all three ways in, against one good stored sale whose row, prices
// and posted figures must survive every round.
TEST_F(DocumentsTest, AmountsThatAreNotMoneyAreRefusedThroughAddUpdateAndAForm)
{
    const auto stored = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    ASSERT_EQ(m_documents.add(stored), stored);
    const QString before = figures();
    const QString lines = text(u"SELECT group_concat(PrecioVenta || '/' || PrecioCosto) FROM DetArticulos"_qs);
    for (const BadAmount& bad : BadAmounts) {
        SCOPED_TRACE(QString::fromUtf16(bad.name).toStdString());
        // Number 2 is free, so the refusal can only come from the spoiled amount and not from a
        // clash with the stored number 1.
        const auto added = document(Sale, u"       2"_qs, {u"A1:1:0:20"_qs});
        bad.spoil(*added->TransaccionArticulos()->Item(1));
        const NvError refusedAdd = errorOf([&] { m_documents.add(added); });
        EXPECT_EQ(refusedAdd.number(), rt::Overflow);
        EXPECT_TRUE(refusedAdd.description().startsWith(u"Desbordamiento")) << refusedAdd.what();

        // A fresh copy is loaded in each round, so one round's spoiled line cannot leak into the
        // next.
        const auto changed = m_documents.Item(stored->CONTROL());
        bad.spoil(*changed->TransaccionArticulos()->Item(1));
        EXPECT_EQ(errorOf([&] { m_documents.Update(changed); }).number(), rt::Overflow);

        // fromForm stands outside errorOf: saving and loading the form must carry the bad value
        // without throwing, and the refusal must come from Paste.
        const auto pasted = fromForm(m_documents.GetCorrel(), [&](clsTransaccion& form) {
            bad.spoil(*form.TransaccionArticulos()->Item(1));
        });
        EXPECT_EQ(errorOf([&] { m_documents.Paste(pasted); }).number(), rt::Overflow);

        EXPECT_EQ(rows(u"Transaccion"_qs), 1);
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(text(u"SELECT group_concat(PrecioVenta || '/' || PrecioCosto) FROM DetArticulos"_qs), lines);
    }
}

TEST_F(DocumentsTest, ADocumentGivenWithoutAKeyTakesOneInItsOwnWrite)
{
    // Both documents bear number 1, so whichever is added second is refused; the first has two
    // lines to show that they share a single key.
    const auto first = document(Sale, u"       1"_qs, {u"A1:1:0:20"_qs, u"A1:2:0:20"_qs});
    const auto second = document(Sale, u"       1"_qs, {u"A1:1:0:20"_qs});
    for (const auto& doc : {first, second}) {
        // The keys are cleared on the header and on each line, because add has to fill both.
        doc->setCONTROL(QString());
        for (const auto& line : *doc->TransaccionArticulos())
            line->setCONTROL(QString());
    }
    const qint64 keys = rows(u"control"_qs);
    m_documents.add(first);
    EXPECT_EQ(first->CONTROL().size(), 20);
    // One key is drawn for the whole document, not one per line.
    EXPECT_EQ(rows(u"control"_qs), keys + 1);
    EXPECT_EQ(text(u"SELECT count(*) FROM DetArticulos WHERE CONTROL = '%1'"_qs.arg(first->CONTROL())), u"2");
    for (const auto& line : *first->TransaccionArticulos())
        EXPECT_EQ(line->CONTROL(), first->CONTROL());

    // Refused inside its write (its number is taken), a document keeps no key and leaves none behind.
    EXPECT_NE(errorOf([&] { m_documents.add(second); }).number(), 0);
    EXPECT_TRUE(second->CONTROL().isEmpty());
    EXPECT_TRUE(second->TransaccionArticulos()->Item(1)->CONTROL().isEmpty());
    EXPECT_EQ(rows(u"control"_qs), keys + 1);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
}

// Three sums that pass the range of an amount: a stock, a document total and a negated tax. All
// use number 1, since none of them gets stored.
TEST_F(DocumentsTest, AStockOrBalanceThatWouldLeaveTheRangeOfAmountsIsRefused)
{
    const QString before = figures();
    // The largest amount there is, bought on top of the stock A1 already holds.
    const auto purchase = document(Purchase, u"       1"_qs, {u"A1:922337203685477.5807:0:0"_qs});
    const NvError stock = errorOf([&] { m_documents.add(purchase); });
    EXPECT_EQ(stock.number(), rt::Overflow) << stock.what();

    const auto sale = document(Sale, u"       1"_qs);
    // The tax of 13 still has to be added to this, which takes the total past the maximum.
    sale->setValorBruto(Currency::max());
    const NvError total = errorOf([&] { m_documents.add(sale); });
    EXPECT_EQ(total.number(), rt::Overflow) << total.what();

    // The least tax has no opposite: its entry could not carry it.
    const auto taxed = document(Sale, u"       1"_qs);
    // Its opposite would be 922337203685477.5808, one ten-thousandth above the largest amount.
    taxed->setValorImpuesto(Currency::min());
    EXPECT_EQ(errorOf([&] { m_documents.add(taxed); }).number(), rt::Overflow);

    EXPECT_EQ(rows(u"Transaccion"_qs), 0);
    EXPECT_EQ(figures(), before);
    // SQLite turns an integer sum that overflows into a real without an error, so the column's
    // type would betray a stock that slipped through.
    EXPECT_EQ(text(u"SELECT count(*) FROM ControlBodegas WHERE typeof(Existencia) <> 'integer'"_qs), u"0");
}

TEST_F(DocumentsTest, AFormOfAnotherElementIsRefusedNamingIt)
{
    XmlNode in;
    in.SetNodeXml(u"<clsMarca><Marca>01</Marca></clsMarca>"_qs);
    auto doc = std::make_shared<clsTransaccion>();
    const NvError error = errorOf([&] { doc->LoadXML(&in); });
    EXPECT_TRUE(error.description().contains(u"clsMarca")) << error.what();
    EXPECT_EQ(rows(u"Transaccion"_qs), 0);
}

TEST_F(DocumentsTest, AFormNamingAMasterThatDoesNotExistIsRefusedWhole)
{
    struct Case {
        const char16_t* name;
        std::function<void(clsTransaccion&)> edit;
        // The code the error message must contain. It differs from case to case, so the message
        // shows which reference was refused.
        const char16_t* named;
    };
    const QList<Case> cases = {
        {u"type", [](clsTransaccion& doc) { doc.Codigo()->setCodigo(u"77"_qs); }, u"77"},
        {u"warehouse", [](clsTransaccion& doc) { doc.Bodega()->setBodega(u"99"_qs); }, u"99"},
        {u"destination warehouse", [](clsTransaccion& doc) { doc.EnlaceBodega()->setBodega(u"98"_qs); }, u"98"},
        {u"line warehouse",
         [](clsTransaccion& doc) { doc.TransaccionArticulos()->Item(1)->Bodega()->setBodega(u"96"_qs); }, u"96"},
        {u"cash account", [](clsTransaccion& doc) { doc.CuentaEfectivo()->setEfectivo(u"97"_qs); }, u"97"},
    };
    const QString before = figures();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const auto pasted = fromForm(m_documents.GetCorrel(), c.edit);
        const NvError error = errorOf([&] { m_documents.Paste(pasted); });
        EXPECT_EQ(error.number(), dataerr::RecordNotFound);
        EXPECT_TRUE(error.description().contains(QString::fromUtf16(c.named))) << error.what();
        EXPECT_EQ(rows(u"Transaccion"_qs), 0);
        EXPECT_EQ(figures(), before);
    }
}

TEST_F(DocumentsTest, TheStoredTypeDecidesHowAPastedDocumentPosts)
{
    // The form says the type neither posts to receivables nor moves stock.
    const auto pasted = fromForm(m_documents.GetCorrel(), [](clsTransaccion& form) {
        // All three settings contradict the stored type, so obeying any of them would show in the
        // balance or the stock below.
        form.Codigo()->setAppcxc(false);
        form.Codigo()->setAppInventario(false);
        form.Codigo()->setNaturaleza(1);
    });
    ASSERT_EQ(m_documents.Paste(pasted), pasted);
    // The pasted document now holds the collection's own type object in place of the one read from
    // the form.
    EXPECT_EQ(pasted->Codigo(), m_documents.TipoTransacciones().Item(Sale));
    EXPECT_EQ(customer(), u"1130000/0");
    EXPECT_EQ(stock(u"A1"_qs), u"270000,100000");
    // Naturaleza 2 followed by AppInventarios 1: the paste did not write the form's settings back
    // to the type either.
    EXPECT_EQ(text(u"SELECT Naturaleza || AppInventarios FROM TipoTransaccion WHERE Codigo = '01'"_qs), u"21");
}

}  // namespace
}  // namespace nv::test
