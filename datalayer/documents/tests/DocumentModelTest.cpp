/*
 * Tests the document objects by themselves, in memory and without the database fixture: the
 * defaults of a new header, its lines and its applications, the rules of their setters and
 * collections, and the trip to XML and back. sampleDocument fills a document with values that are
 * easy to lose on that trip, and the round-trip test compares them one by one after loading the
 * text into a new header. Further tests cover absent or foreign nodes and missing references. The
 * last one checks how a counter's key and scope follow from the numbering rule.
 */
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/DocumentKeys.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsBodegas.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

// A line with id 0 has no key, so several can sit in one collection and are reached by position;
// any other id becomes a key such as "i57", which a collection accepts once.
DetArticuloPtr lineWithId(qint32 id)
{
    auto line = std::make_shared<clsDetArticulo>();
    line->setID_DETARTICULO(id);
    return line;
}

// Parses from text so that amounts such as 7.0001 are exact and not rounded through a double. The
// text must be a valid amount, because the result is dereferenced unchecked.
Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// Code that uses a new header counts on its references being there: they are empty objects, not
// null, and can be filled at once, as sampleDocument does.
TEST(DocumentModelTest, ANewHeaderHoldsItsOwnDefaults)
{
    const clsTransaccion header;
    EXPECT_EQ(header.Saldo(), Currency());
    EXPECT_EQ(header.Tipo(), 0);
    EXPECT_EQ(header.Estatus(), u"0");
    // An empty text is held as one blank, not as an empty string; setConcepto keeps to the same
    // rule when it is given nothing.
    EXPECT_EQ(header.Concepto(), u" ");
    EXPECT_EQ(header.Referencia(), u" ");
    EXPECT_TRUE(header.Bookmark().isEmpty());
    EXPECT_TRUE(header.Codigo() && header.Cuenta() && header.SubCuenta() && header.FormaPago() &&
                header.CodigoFlujo() && header.CuentaEfectivo() && header.Vendedor() &&
                header.TransaccionArticulos() && header.TransaccionDocumentos());
    ASSERT_TRUE(header.Bodega() && header.EnlaceBodega());
    // The two warehouses must be separate objects. Were they shared, setting the destination would
    // also change the source.
    EXPECT_NE(header.Bodega(), header.EnlaceBodega());
    EXPECT_EQ(header.TransaccionArticulos()->Count(), 0);

    const clsDetArticulo line;
    // Lines and applications start with the text "0" as their key, and a line's bookmark is the
    // number 0, while the header's bookmark starts empty.
    EXPECT_EQ(line.CONTROL(), u"0");
    EXPECT_EQ(line.Bookmark(), Value(0));
    EXPECT_TRUE(line.CodigoArticulo() && line.Bodega() && line.ArticuloSeries() && line.ArticuloRangoSeries());
    const clsDetDocumento application;
    EXPECT_EQ(application.CONTROL(), u"0");
    // The default is the day of the run, so it is compared with the clock and not with a fixed
    // date.
    EXPECT_EQ(application.Fecha(), QDate::currentDate());
    EXPECT_TRUE(application.Numero());
}

// A status is text that must read as a whole number. A refused text raises an error and leaves the
// earlier status in place.
TEST(DocumentModelTest, StatusTakesWholeNumbersOnly)
{
    const struct {
        // " -3 " is taken and kept as "-3". "40000" is a whole number but too large, so it fails
        // as an overflow and not as a type mismatch.
        const char* text;
        qint32 error;  // 0: taken
    } cases[] = {{"12", 0}, {" -3 ", 0}, {"", rt::TypeMismatch}, {"abc", rt::TypeMismatch}, {"40000", rt::Overflow}};
    for (const auto& c : cases) {
        clsTransaccion header;
        // Starting from 7 makes a refused text visible: the status must still be 7 afterwards,
        // neither empty nor half set.
        header.setEstatus(u"7"_qs);
        EXPECT_EQ(errorNumberOf([&] { header.setEstatus(QString::fromLatin1(c.text)); }), c.error) << c.text;
        EXPECT_EQ(header.Estatus(), c.error ? u"7"_qs : QString::fromLatin1(c.text).trimmed()) << c.text;
    }
    clsTransaccion header;
    header.setConcepto({});
    header.setReferencia(u"abc"_qs);
    EXPECT_EQ(header.Concepto(), u" ");
    EXPECT_EQ(header.Referencia(), u"abc");
}

// Positions count from 1 and stay put, because Remove only sets a mark and the line remains in its
// place. That lets a later save still find which stored lines are to go.
TEST(DocumentModelTest, LinesAreKeyedByIdAndRemovingOnlyMarks)
{
    clsDetArticulos lines;
    const auto unkeyed = lines.add(lineWithId(0));
    EXPECT_EQ(lines.Item(1), unkeyed);
    const auto keyed = lines.add(lineWithId(57));
    ASSERT_TRUE(keyed);
    EXPECT_EQ(lines.Item(u"i57"_qs), keyed);
    // A taken key makes add return null without throwing, and the line is not added: the count
    // below is 3, made up of the two lines with id 0 and the one with 57.
    EXPECT_FALSE(lines.add(lineWithId(57))) << "the key is taken";
    lines.add(lineWithId(0));
    EXPECT_EQ(lines.Count(), 3);

    lines.Remove(2);
    // A position or a key that is not there is ignored without an error.
    lines.Remove(9);
    lines.Remove(u"i99"_qs);
    EXPECT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Item(2), keyed);
    EXPECT_TRUE(keyed->isRemoved());
    EXPECT_FALSE(lines.Item(3)->isRemoved());
    EXPECT_FALSE(lines.Item(9));
    // A text is looked up as a key and not converted to a position; keys begin with "i", so "12"
    // finds nothing.
    EXPECT_FALSE(lines.Item(u"12"_qs));

    // Applications follow the same rule of marking without removing, and also ignore a position
    // out of range.
    clsDetDocumentos applications;
    for (int i = 0; i < 3; ++i)
        applications.add(std::make_shared<clsDetDocumento>());
    applications.Remove(1);
    applications.Remove(7);
    EXPECT_EQ(applications.Count(), 3);
    EXPECT_TRUE(applications.Item(1)->isRemoved());
    EXPECT_FALSE(applications.Item(3)->isRemoved());
    EXPECT_FALSE(applications.Item(4));
}

// A credit sale with one line (a serial and a range) paying nothing, and a
// payment applied to it.
std::shared_ptr<clsTransaccion> sampleDocument()
{
    auto sale = std::make_shared<clsTransaccion>();
    // Keys are right-aligned to twenty characters; the leading blanks belong to the value and must
    // survive the XML.
    sale->setCONTROL(u"                  42"_qs);
    sale->setNumero(u"     120"_qs);
    sale->setFecha(QDate(2024, 3, 5));
    sale->setFechaLibro(QDate(2024, 3, 6));
    sale->setDateEdit(QDate(2024, 3, 7));
    sale->setUser(u"ADMIN"_qs);
    sale->setValorBruto(money("100.5"));
    sale->setValorDescuento(money("1.25"));
    // Uses all four decimals an amount can hold, so a form that rounds to cents would show.
    sale->setValorExento(money("7.0001"));
    sale->setValorImpuesto(money("13.07"));
    sale->setValorPercepcion(money("1"));
    sale->setValorAjeno(money("2.5"));
    // The balance is set directly, not computed from the amounts above; this document only has to
    // carry it.
    setDocumentSaldo(*sale, money("115.32"));
    // The ampersand and the angle brackets must be escaped in the XML, and the name below adds
    // letters outside ASCII.
    sale->setConcepto(u"Venta & <contado>"_qs);
    sale->setNombre(u"Cliente Ñandú"_qs);
    sale->setEstatus(u"3"_qs);
    sale->setTipo(2);
    sale->setNumeroFin(u"     121"_qs);
    sale->Codigo()->setCodigo(u"05"_qs);
    sale->Cuenta()->setCuenta(u"C001"_qs);
    sale->Bodega()->setBodega(u"01"_qs);
    sale->EnlaceBodega()->setBodega(u"02"_qs);
    sale->Vendedor()->setVendedor(u"V1"_qs);

    auto line = lineWithId(31);
    line->setCONTROL(sale->CONTROL());
    line->setCantidad(money("2.5"));
    // One third has no short decimal form. It comes back equal only if the XML writes enough
    // digits to restore the same double.
    line->setPrecioCosto(1.0 / 3.0);
    line->setPrecioVenta(12.75);
    line->setDescuento(money("10"));
    line->setNaturaleza(2);
    line->setReferencia(u"ref"_qs);
    line->setTextCustom(10, u"libre"_qs);
    line->CodigoArticulo()->setCodigoArticulo(u"          A001"_qs);
    line->Bodega()->setBodega(u"01"_qs);
    auto serial = std::make_shared<clsDetSerie>();
    serial->ID_SERIE()->setSerie(u"SN-1"_qs);
    line->ArticuloSeries()->add(serial);
    auto range = std::make_shared<clsDetRangoSerie>();
    range->setSerieInicial(u"10"_qs);
    range->setSerieFinal(u"12"_qs);
    line->ArticuloRangoSeries()->add(range);
    sale->TransaccionArticulos()->add(line);

    auto application = std::make_shared<clsDetDocumento>();
    application->setValor(money("50"));
    application->setSaldo(money("115.32"));
    application->setFecha(QDate(2024, 3, 5));
    application->Numero()->setCONTROL(u"                  17"_qs);
    application->Numero()->setNumero(u"       9"_qs);
    sale->TransaccionDocumentos()->add(application);
    return sale;
}

// Saves the sample, loads the text into a new header and compares the two. A field added to the
// document needs a value in sampleDocument and a check here, or its loss goes unnoticed.
TEST(DocumentModelTest, TheXmlFormCarriesEveryValue)
{
    const auto sale = sampleDocument();
    XmlNode out;
    sale->SaveXML(&out);
    const QString text = out.NodeXml();
    // Dates are written year first and amounts with a point, so the text does not depend on the
    // regional settings of the machine.
    EXPECT_TRUE(text.contains(u"<Fecha>2024-03-05</Fecha>")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<ValorBruto>100.5</ValorBruto>")) << text.toStdString();

    clsTransaccion back;
    // A leftover value shows that loading replaces what the header held.
    back.setValorExento(money("99"));
    XmlNode in;
    in.SetNodeXml(text);
    back.LoadXML(&in);
    EXPECT_EQ(back.CONTROL(), sale->CONTROL());
    EXPECT_EQ(back.Numero(), sale->Numero());
    EXPECT_EQ(back.NumeroFin(), sale->NumeroFin());
    EXPECT_EQ(back.Fecha(), sale->Fecha());
    EXPECT_EQ(back.FechaLibro(), sale->FechaLibro());
    EXPECT_EQ(back.DateEdit(), sale->DateEdit());
    EXPECT_EQ(back.User(), sale->User());
    // Pointers to the getters let one loop compare every amount of the header, the balance
    // included.
    for (auto value : {&clsTransaccion::ValorBruto, &clsTransaccion::ValorDescuento, &clsTransaccion::ValorExento,
                       &clsTransaccion::ValorImpuesto, &clsTransaccion::ValorPercepcion, &clsTransaccion::ValorAjeno,
                       &clsTransaccion::Saldo})
        EXPECT_EQ((back.*value)(), ((*sale).*value)());
    EXPECT_EQ(back.Concepto(), sale->Concepto());
    EXPECT_EQ(back.Nombre(), sale->Nombre());
    // The sample never sets this, so the default blank has to survive, although it is text made of
    // white space alone.
    EXPECT_EQ(back.Referencia(), u" ");
    EXPECT_EQ(back.Estatus(), u"3");
    EXPECT_EQ(back.Tipo(), 2);
    EXPECT_EQ(back.Codigo()->Codigo(), u"05");
    EXPECT_EQ(back.Cuenta()->Cuenta(), sale->Cuenta()->Cuenta());
    EXPECT_EQ(back.Vendedor()->Vendedor(), u"V1");
    EXPECT_EQ(back.Bodega()->Bodega(), u"01");
    EXPECT_EQ(back.EnlaceBodega()->Bodega(), u"02");

    ASSERT_EQ(back.TransaccionArticulos()->Count(), 1);
    // Found by key and not by position, which shows that the id was read before the line was put
    // into the collection.
    const auto line = back.TransaccionArticulos()->Item(u"i31"_qs);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Cantidad(), money("2.5"));
    EXPECT_EQ(line->PrecioCosto(), 1.0 / 3.0);
    EXPECT_EQ(line->PrecioVenta(), 12.75);
    EXPECT_EQ(line->Descuento(), money("10"));
    EXPECT_EQ(line->Naturaleza(), 2);
    EXPECT_EQ(line->CONTROL(), sale->CONTROL());
    EXPECT_EQ(line->TextCustom(10), u"libre");
    EXPECT_EQ(line->CodigoArticulo()->CodigoArticulo(), u"          A001");
    ASSERT_EQ(line->ArticuloSeries()->Count(), 1);
    EXPECT_EQ(line->ArticuloSeries()->Item(1)->ID_SERIE()->Serie(), u"SN-1");
    // The serial points back to the very line that holds it, so loading has to link child to
    // parent and not just fill the list.
    EXPECT_EQ(line->ArticuloSeries()->Item(1)->ID_DETARTICULO(), line.get());
    ASSERT_EQ(line->ArticuloRangoSeries()->Count(), 1);
    EXPECT_EQ(line->ArticuloRangoSeries()->Item(1)->SerieFinal(), u"12");

    ASSERT_EQ(back.TransaccionDocumentos()->Count(), 1);
    const auto application = back.TransaccionDocumentos()->Item(1);
    EXPECT_EQ(application->Valor(), money("50"));
    EXPECT_EQ(application->Saldo(), money("115.32"));
    EXPECT_EQ(application->Fecha(), QDate(2024, 3, 5));
    EXPECT_EQ(application->Numero()->CONTROL(), u"                  17");
    EXPECT_EQ(application->Numero()->Numero(), u"       9");
}

TEST(DocumentModelTest, ReadingWithoutItsNodeChangesNothing)
{
    clsTransaccion header;
    header.setNumero(u"1"_qs);
    // Without a node both directions return 0 and leave the header alone; neither throws.
    EXPECT_EQ(header.SaveXML(nullptr), 0);
    EXPECT_EQ(header.LoadXML(nullptr), 0);

    // A form of another element is no document: it is refused, naming its element.
    XmlNode other;
    other.SetNodeXml(u"<Otro><Numero>9</Numero><clsDetArticulos><clsDetArticulo/></clsDetArticulos></Otro>"_qs);
    EXPECT_TRUE(errorOf([&] { header.LoadXML(&other); }).description().contains(u"Otro"));
    EXPECT_EQ(header.Numero(), u"1");

    // From inside the element, a collection looks for its own child node. There is none for
    // applications, so nothing is added; there is one for lines, so one line is read even though
    // the parent is no document.
    other.EnterNode(u"Otro"_qs);
    clsDetDocumentos applications;
    applications.LoadXML(&other);
    EXPECT_EQ(applications.Count(), 0);
    EXPECT_EQ(other.NodeName(), u"Otro") << "the node object stays where it was";
    clsDetArticulos lines;
    lines.LoadXML(&other);
    EXPECT_EQ(lines.Count(), 1);
}

TEST(DocumentModelTest, AMissingReferenceFailsTheXmlForm)
{
    clsTransaccion header;
    // References may be set to null, but saving needs each of them; the error names the method
    // that failed as its source.
    header.setVendedor(nullptr);
    XmlNode xml;
    const NvError error = errorOf([&] { header.SaveXML(&xml); });
    EXPECT_EQ(error.number(), rt::ObjectNotSet);
    EXPECT_EQ(error.source(), u"clsTransaccion.SaveXML");

    clsDetArticulos lines;
    lines.add(std::make_shared<clsDetArticulo>());
    lines.Remove(1);
    // Saved by itself, the collection reports its own name as the source and not that of a
    // document.
    EXPECT_EQ(errorOf([&] { lines.SaveXML(&xml); }).source(), u"clsDetArticulos.SaveXML");
}

// A counter is built from the rule, the document's Tipo, its cash account, its warehouse and its
// type. key() gives the row it counts in, and numbers() tells whether a document of another cash
// account and warehouse draws from the same counter.
TEST(DocumentCounter, KeyAndScopeFollowTheTypesCounterRule)
{
    struct Case { qint16 crlo; const char* key; bool sameCashOtherWarehouse; bool otherCashSameWarehouse; };
    // Rule 1 joins "1", Tipo 0, cash account "01" and type "02" into "100102". Rule 2 joins "2",
    // warehouse "03" and type "02" into "20302" and leaves Tipo out. Other rules give an empty
    // key.
    const Case cases[] = {
        {1, "100102", true, false},  // per cash account and type
        {2, "20302", false, true},   // per warehouse and type
        {0, "", true, true},         // the type's own counter
        {3, "", true, true},
    };
    for (const auto& c : cases) {
        const DocumentCounter counter{c.crlo, 0, u"01"_qs, u"03"_qs, u"02"_qs};
        EXPECT_EQ(counter.key(), QString::fromLatin1(c.key)) << c.crlo;
        // The counter's own cash account and warehouse are in scope under every rule.
        EXPECT_TRUE(counter.numbers(u"01"_qs, u"03"_qs)) << c.crlo;
        EXPECT_EQ(counter.numbers(u"01"_qs, u"04"_qs), c.sameCashOtherWarehouse) << c.crlo;
        EXPECT_EQ(counter.numbers(u"05"_qs, u"03"_qs), c.otherCashSameWarehouse) << c.crlo;
    }
}

}  // namespace
}  // namespace nv::test
