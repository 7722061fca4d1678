/*
 * Exercises the article catalogs (groups, lines, brands and warehouses) through the articles
 * collection that owns them, against a newly created year. The tests write through a catalog and
 * then read the table with plain SQL, so that the cached item and the stored row are checked
 * separately. They cover proposed codes, stored text lengths, refused removals and code changes,
 * and the XML form of an item.
 */
#include "datalayer/stock/tests/StockFixture.h"

#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"

namespace nv::test {
namespace {

using CatalogsTest = StockTest;

TEST_F(CatalogsTest, NewYearCatalogsAndAppend)
{
    clsGrupos& grupos = m_articulos.Grupos();
    // A new year already holds group 00, so the first code proposed is 01.
    ASSERT_TRUE(grupos.Item(u"00"_qs));
    EXPECT_EQ(grupos.getCorrelat(), u"01");
    const auto grupo = grupos.Append(Value(QString(30, QLatin1Char('g'))));
    EXPECT_EQ(grupo->Grupo(), u"01");
    // The name given has 30 characters. The returned item must be cut to 25 just like the row, or
    // the two would differ until the next read.
    EXPECT_EQ(grupo->Nombre().size(), 25);
    EXPECT_EQ(text(u"SELECT Nombre FROM Grupos WHERE Grupo = '01'"_qs).size(), 25);

    clsLineas& lineas = m_articulos.Lineas();
    const auto linea = lineas.Append(Value(u"Herramientas"_qs));
    // An account that was not given is a single space on the new item, whereas an emptied column
    // is read back as twelve spaces. Code that tests for a missing account has to expect both
    // forms.
    EXPECT_EQ(linea->Cuenta1(), u" ");
    exec(u"UPDATE Lineas SET Cuenta2 = '' WHERE Linea = '01'"_qs);
    EXPECT_EQ(lineas.Item(u"01"_qs)->Cuenta2(), QString(12, QLatin1Char(' ')));
}

TEST_F(CatalogsTest, ACatalogCodeAnArticleNamesCannotBeRemoved)
{
    auto articulo = std::make_shared<clsArticulo>();
    articulo->setCodigoArticulo(u"A1"_qs);
    articulo->setLinea(m_articulos.Lineas().Item(u"00"_qs));
    articulo->setMarca(m_articulos.Marcas().Item(u"00"_qs));
    articulo->setGrupo(m_articulos.Grupos().Item(u"00"_qs));
    m_articulos.add(articulo);

    // The one stored article names code 00 in all three catalogs, so each removal meets a related
    // record. The refusal leaves the status normal.
    for (DataCollection* catalog : std::initializer_list<DataCollection*>{
             &m_articulos.Lineas(), &m_articulos.Marcas(), &m_articulos.Grupos()}) {
        EXPECT_EQ(errorNumberOf([&] { catalog->Remove(u"00"_qs); }), dataerr::RecordRelated);
        EXPECT_EQ(catalog->Status(), StatusObjectEnum::SONormal);
    }
    EXPECT_EQ(number(u"SELECT count(*) FROM Grupos WHERE Grupo = '00'"_qs), 1);

    // With the article gone nothing names the group any more, and the same call now deletes one
    // row.
    m_articulos.Remove(u"A1"_qs);
    EXPECT_EQ(m_articulos.Grupos().Remove(u"00"_qs), 1);
}

TEST_F(CatalogsTest, UpdateNeverGivesARowANewCode)
{
    // Articles and documents name the code: a new one would leave them pointing nowhere.
    const auto grupo = m_articulos.Grupos().Item(u"00"_qs);
    grupo->setGrupo(u"07"_qs);
    grupo->setNombre(u"Otro"_qs);
    // The new name travels with the new code, so the whole update has to be refused: the row keeps
    // "Ninguna" and no row 07 appears.
    const NvError e = errorOf([&] { m_articulos.Grupos().Update(u"00"_qs); });
    EXPECT_EQ(e.number(), dataerr::IncompatibleNature);
    EXPECT_EQ(e.description(), u"la naturaleza del registro no es compatible\r\nel codigo no puede modificarse");
    EXPECT_EQ(e.source(), u"clsGrupos.Update");
    EXPECT_EQ(text(u"SELECT Nombre FROM Grupos WHERE Grupo = '00'"_qs), u"Ninguna");
    EXPECT_EQ(number(u"SELECT count(*) FROM Grupos WHERE Grupo = '07'"_qs), 0);

    // The counterpart: with its code unchanged, a renamed catalog row is written.
    const auto bodega = m_articulos.Bodegas().Item(u"01"_qs);
    bodega->setNombre(u"Central"_qs);
    EXPECT_TRUE(m_articulos.Bodegas().Update(u"01"_qs));
    EXPECT_EQ(text(u"SELECT Nombre FROM Bodegas WHERE Bodega = '01'"_qs), u"Central");
}

TEST_F(CatalogsTest, ItemXmlForms)
{
    clsLinea linea;
    linea.setLinea(u"03"_qs);
    linea.setNombre(u"Pinturas"_qs);
    linea.setCuenta1(u"110101"_qs);
    linea.setDateEdit(QDate(2024, 4, 5));
    XmlNode xml;
    linea.SaveXML(&xml);
    // Only the start of the text is compared, which fixes the element order up to the first
    // account and leaves later elements open.
    EXPECT_TRUE(xml.NodeXml().startsWith(u"<clsLinea><Linea>03</Linea><Nombre>Pinturas</Nombre><Cuenta1>110101"_qs));

    // A fresh item is filled from the text alone, so the date has to survive the trip through XML
    // as well as the strings.
    clsLinea back;
    XmlNode in;
    in.SetNodeXml(xml.NodeXml());
    back.LoadXML(&in);
    EXPECT_EQ(back.Nombre(), u"Pinturas");
    EXPECT_EQ(back.Cuenta1(), u"110101");
    EXPECT_EQ(back.DateEdit(), QDate(2024, 4, 5));
}

}  // namespace
}  // namespace nv::test
