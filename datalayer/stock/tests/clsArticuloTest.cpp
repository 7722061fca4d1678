/*
 * Checks a single article and its collection of per-warehouse stock rows in memory, with no
 * database behind them. Objects are filled through setters, written to XmlNode text and read into
 * fresh objects, which shows what survives the trip and what does not. Failures are caught as
 * errors and compared by number. Where reports could be raised, a RecordingErrorReporter is
 * installed first and stays in force until its scope ends with the test.
 */
#include "datalayer/stock/clsArticulo.h"

#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/stock/clsArticuloBodega.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

TEST(ArticuloTest, ANewArticle)
{
    const clsArticulo a;
    EXPECT_EQ(a.Tipo(), Currency::fromInt(1));
    EXPECT_EQ(a.FechaUltCom(), QDate::currentDate());
    EXPECT_EQ(a.FechaUltVen(), QDate::currentDate());
    EXPECT_FALSE(a.DateEdit().isValid());
    // A null and an empty QString compare equal, so this accepts either. It does rule out the 25
    // blanks that the setter produces for empty input.
    EXPECT_EQ(a.Modelo(), QString());
    EXPECT_EQ(a.Cuenta1(), QString());
    EXPECT_EQ(a.Existencia(), Currency());
    EXPECT_FALSE(a.Exento());
    ASSERT_TRUE(a.Linea() && a.Marca() && a.Grupo() && a.Bodegas());
    EXPECT_EQ(a.Linea()->Linea(), QString());
    EXPECT_EQ(a.Bodegas()->Count(), 0);
    // Each part is one object however often it is asked for, and a part set to none stays none.
    EXPECT_EQ(a.Marca().get(), a.Marca().get());
    clsArticulo cleared;
    cleared.setBodegas(nullptr);
    cleared.setGrupo(nullptr);
    EXPECT_FALSE(cleared.Bodegas() || cleared.Grupo());
    EXPECT_TRUE(cleared.Marca());
}

TEST(ArticuloTest, SetterRules)
{
    clsArticulo a;
    // Only empty input is replaced by blanks; short input is not padded. An empty model becomes 25
    // blanks, while a single blank stays a single blank.
    a.setModelo(QString());
    EXPECT_EQ(a.Modelo(), QString(25, QLatin1Char(' ')));
    a.setModelo(u" "_qs);
    EXPECT_EQ(a.Modelo(), u" ");
    a.setUbicacion(QString());
    EXPECT_EQ(a.Ubicacion(), QString(25, QLatin1Char(' ')));
    a.setCuenta2(QString());
    EXPECT_EQ(a.Cuenta2(), QString(12, QLatin1Char(' ')));

    // Halves round to the even neighbour, so 2.5 reads as 2 but 3.5 as 4, and 2.6 goes to the
    // nearest, 3. The last two rows are the ends of the signed 16-bit range.
    const struct {
        double given, read;
    } tipos[] = {{2, 2}, {2.5, 2}, {3.5, 4}, {2.6, 3}, {-32768, -32768}, {32767, 32767}};
    for (const auto& t : tipos) {
        a.setTipo(Currency::fromDouble(t.given));
        EXPECT_EQ(a.Tipo(), Currency::fromDouble(t.read)) << t.given;
    }
    // One past the upper end overflows, and the value set by the last row of the table must still
    // be there afterwards.
    EXPECT_EQ(errorNumberOf([&] { a.setTipo(Currency::fromInt(32768)); }), rt::Overflow);
    EXPECT_EQ(a.Tipo(), Currency::fromInt(32767));
}

TEST(ArticuloTest, TheXmlFormCarriesTheValuesButNotTheCatalogObjects)
{
    clsArticulo a;
    a.setCodigoArticulo(u"  A-1"_qs);
    a.setNombre(u"Tornillo <3/8>"_qs);
    a.setCostoPromedio(12.345678);
    a.setCostoEstimado(Currency::fromDouble(1.2345));
    a.setPrecio5(99.99);
    a.SetExistencia(Currency::fromDouble(-4.5));
    a.setFechaUltVen(QDate(2024, 2, 29));
    a.setExento(true);
    a.setTipo(Currency::fromInt(3));
    a.setUseSerial(3);
    a.setFuncRate(Currency::fromDouble(0.15));
    a.setCodigoBarra(u"7501"_qs);
    // Gives the source article a line code so that the check on the loaded article can show that
    // the code did not travel with the XML.
    a.Linea()->setLinea(u"04"_qs);
    XmlNode xml;
    EXPECT_EQ(a.SaveXML(&xml), 0);

    clsArticulo b;
    // Taken before the load so that the same object, not merely an equal one, can be demanded
    // afterwards.
    const auto linea = b.Linea();
    XmlNode in;
    // Passing the form on as text also tests the escaping of the angle brackets in the name.
    in.SetNodeXml(xml.NodeXml());
    EXPECT_EQ(b.LoadXML(&in), 0);
    EXPECT_EQ(b.CodigoArticulo(), a.CodigoArticulo());
    EXPECT_EQ(b.Nombre(), a.Nombre());
    EXPECT_DOUBLE_EQ(b.CostoPromedio(), 12.345678);
    EXPECT_EQ(b.CostoEstimado(), a.CostoEstimado());
    EXPECT_DOUBLE_EQ(b.Precio5(), 99.99);
    EXPECT_EQ(b.Existencia(), a.Existencia());
    EXPECT_EQ(b.FechaUltVen(), a.FechaUltVen());
    EXPECT_TRUE(b.Exento());
    EXPECT_EQ(b.Tipo(), Currency::fromInt(3));
    EXPECT_EQ(b.UseSerial(), 3);
    EXPECT_EQ(b.FuncRate(), a.FuncRate());
    EXPECT_EQ(b.Modelo(), QString());  // read straight, not through the setter
    EXPECT_EQ(b.CodigoBarra(), QString());  // not in the XML form
    EXPECT_EQ(b.Linea(), linea);
    EXPECT_EQ(b.Linea()->Linea(), QString());

    // A node of another name reads nothing; no node object does nothing.
    XmlNode other;
    other.CreateNode(u"clsOtro"_qs);
    clsArticulo c;
    c.LoadXML(&other);
    EXPECT_EQ(c.Nombre(), QString());
    EXPECT_EQ(c.SaveXML(nullptr), 0);
}

TEST(ArticuloTest, SavingWithoutALineFailsAfterTheValues)
{
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope scope(reporter);
    clsArticulo a;
    a.setLinea(nullptr);
    XmlNode xml;
    // The line is needed only after the plain values are written, so the call fails late and the
    // node keeps what it already holds, FreeTime included. The error also has to be reported once,
    // not once per level it passes through.
    const NvError e = errorOf([&] { a.SaveXML(&xml); });
    EXPECT_EQ(e.number(), rt::ObjectNotSet);
    EXPECT_EQ(e.source(), u"clsArticulo.SaveXML");
    EXPECT_EQ(reporter->reports().size(), 1);
    EXPECT_TRUE(xml.NodeXml().contains(u"<FreeTime>"_qs));
}

TEST(ArticuloBodegasTest, RowsByKeyAndPosition)
{
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope scope(reporter);
    clsArticuloBodegas rows;
    // A row's key is the warehouse code followed by the article code, so these two rows are found
    // as 01A1 and 02A1.
    for (const char16_t* code : {u"01", u"02"}) {
        auto bodega = std::make_shared<clsBodega>();
        bodega->setBodega(QString::fromUtf16(code));
        auto row = std::make_shared<clsArticuloBodega>();
        row->setBodega(bodega);
        row->setCodigoArticulo(u"A1"_qs);
        row->setExistencia(Currency::fromInt(2));
        rows.add(row);
    }
    EXPECT_EQ(rows.Item(u"02A1"_qs), rows.Item(2));
    // An unknown key gives no object, while a position past the end raises an error. Positions
    // count from 1.
    EXPECT_FALSE(rows.Item(u"09A1"_qs));
    EXPECT_EQ(errorNumberOf([&] { rows.Item(3); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { rows.add(rows.Item(1)); }), rt::DuplicateKey);
    // A row that was given no warehouse is refused, and the count below shows that neither failed
    // add left anything behind.
    EXPECT_EQ(errorNumberOf([&] { rows.add(std::make_shared<clsArticuloBodega>()); }), rt::ObjectNotSet);
    EXPECT_EQ(rows.Count(), 2);

    // The collection reads back rows written one by one, each with its warehouse.
    XmlNode xml;
    // The enclosing node is made by hand, and the rows are written while it is entered, so that
    // they become its children as LoadXML expects.
    xml.CreateNode(u"clsArticuloBodegas"_qs);
    xml.EnterNode(u"clsArticuloBodegas"_qs);
    for (const auto& row : rows)
        row->SaveXML(&xml);
    xml.LeaveNode();
    clsArticuloBodegas loaded;
    XmlNode in;
    in.SetNodeXml(xml.NodeXml());
    loaded.LoadXML(&in);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.Item(u"02A1"_qs)->Existencia(), Currency::fromInt(2));
    EXPECT_EQ(loaded.Item(2)->Bodega()->Bodega(), u"02");
}

}  // namespace
}  // namespace nv::test
