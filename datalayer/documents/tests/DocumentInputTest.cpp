#include "datalayer/cash/clsEfectivos.h"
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
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A document read back from its own XML form, as a paste or an import makes it.
TransaccionPtr throughForm(const clsTransaccion& doc, const std::function<void(QString&)>& edit = {})
{
    XmlNode out;
    doc.SaveXML(&out);
    QString text = out.NodeXml();
    if (edit)
        edit(text);
    XmlNode in;
    in.SetNodeXml(text);
    auto copy = std::make_shared<clsTransaccion>();
    copy->LoadXML(&in);
    return copy;
}

struct BadAmount {
    const char16_t* name;
    std::function<void(clsDetArticulo&)> spoil;
};

const QList<BadAmount> BadAmounts = {
    {u"price not a number", [](clsDetArticulo& line) { line.setPrecioVenta(NaN); }},
    {u"infinite price", [](clsDetArticulo& line) { line.setPrecioVenta(Infinity); }},
    {u"cost minus infinity", [](clsDetArticulo& line) { line.setPrecioCosto(-Infinity); }},
    {u"cost not a number", [](clsDetArticulo& line) { line.setPrecioCosto(NaN); }},
    {u"price beyond any amount", [](clsDetArticulo& line) { line.setPrecioVenta(1e300); }},
};

TEST_F(DocumentsTest, AmountsThatAreNotMoneyAreRefusedThroughAddUpdateAndAForm)
{
    const auto stored = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    ASSERT_EQ(m_documents.add(stored), stored);
    const QString before = figures();
    const QString lines = text(u"SELECT group_concat(PrecioVenta || '/' || PrecioCosto) FROM DetArticulos"_qs);
    for (const BadAmount& bad : BadAmounts) {
        SCOPED_TRACE(QString::fromUtf16(bad.name).toStdString());
        const auto added = document(Sale, u"       2"_qs, {u"A1:1:0:20"_qs});
        bad.spoil(*added->TransaccionArticulos()->Item(1));
        const NvError refusedAdd = errorOf([&] { m_documents.add(added); });
        EXPECT_EQ(refusedAdd.number(), rt::Overflow);
        EXPECT_TRUE(refusedAdd.description().startsWith(u"Desbordamiento")) << refusedAdd.what();

        const auto changed = m_documents.Item(stored->CONTROL());
        bad.spoil(*changed->TransaccionArticulos()->Item(1));
        EXPECT_EQ(errorOf([&] { m_documents.Update(changed); }).number(), rt::Overflow);

        const auto pasted = throughForm(*document(Sale, u"       3"_qs, {u"A1:1:0:20"_qs}));
        pasted->setCONTROL(m_documents.GetCorrel());
        bad.spoil(*pasted->TransaccionArticulos()->Item(1));
        EXPECT_EQ(errorOf([&] { m_documents.Paste(pasted); }).number(), rt::Overflow);

        EXPECT_EQ(rows(u"Transaccion"_qs), 1);
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(text(u"SELECT group_concat(PrecioVenta || '/' || PrecioCosto) FROM DetArticulos"_qs), lines);
    }
}

TEST_F(DocumentsTest, AStockOrBalanceThatWouldLeaveTheRangeOfAmountsIsRefused)
{
    const QString before = figures();
    const auto purchase = document(Purchase, u"       1"_qs, {u"A1:900000000000000:0:0"_qs});
    const NvError stock = errorOf([&] { m_documents.add(purchase); });
    EXPECT_EQ(stock.number(), rt::Overflow) << stock.what();

    const auto sale = document(Sale, u"       1"_qs);
    sale->setValorBruto(Currency::max());
    const NvError total = errorOf([&] { m_documents.add(sale); });
    EXPECT_EQ(total.number(), rt::Overflow) << total.what();

    // The least tax has no opposite: its entry could not carry it.
    const auto taxed = document(Sale, u"       1"_qs);
    taxed->setValorImpuesto(Currency::min());
    EXPECT_EQ(errorOf([&] { m_documents.add(taxed); }).number(), rt::Overflow);

    EXPECT_EQ(rows(u"Transaccion"_qs), 0);
    EXPECT_EQ(figures(), before);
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
        const char16_t* named;
    };
    const QList<Case> cases = {
        {u"type", [](clsTransaccion& doc) { doc.Codigo()->setCodigo(u"77"_qs); }, u"77"},
        {u"warehouse", [](clsTransaccion& doc) { doc.Bodega()->setBodega(u"99"_qs); }, u"99"},
        {u"destination warehouse", [](clsTransaccion& doc) { doc.EnlaceBodega()->setBodega(u"98"_qs); }, u"98"},
        {u"cash account", [](clsTransaccion& doc) { doc.CuentaEfectivo()->setEfectivo(u"97"_qs); }, u"97"},
    };
    const QString before = figures();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const auto pasted = throughForm(*document(Sale, u"       1"_qs, {u"A1:1:0:20"_qs}));
        c.edit(*pasted);
        const NvError error = errorOf([&] { m_documents.Paste(pasted); });
        EXPECT_EQ(error.number(), dataerr::RecordNotFound);
        EXPECT_TRUE(error.description().contains(QString::fromUtf16(c.named))) << error.what();
        EXPECT_EQ(rows(u"Transaccion"_qs), 0);
        EXPECT_EQ(figures(), before);
    }
}

TEST_F(DocumentsTest, TheStoredTypeDecidesHowAPastedDocumentPosts)
{
    const auto pasted = throughForm(*document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs}));
    // The form says the type neither posts to receivables nor moves stock.
    pasted->Codigo()->setAppcxc(false);
    pasted->Codigo()->setAppInventario(false);
    pasted->Codigo()->setNaturaleza(1);
    ASSERT_EQ(m_documents.Paste(pasted), pasted);
    EXPECT_EQ(pasted->Codigo(), m_documents.TipoTransacciones().Item(Sale));
    EXPECT_EQ(customer(), u"1130000/0");
    EXPECT_EQ(stock(u"A1"_qs), u"270000,100000");
    EXPECT_EQ(text(u"SELECT Naturaleza || AppInventarios FROM TipoTransaccion WHERE Codigo = '01'"_qs), u"21");
}

}  // namespace
}  // namespace nv::test
