/*
 * Builds the common ground of the stock tests: a temporary company whose articles collection is
 * connected, SQL helpers, and ready-made articles and warehouses. The helpers that add data go
 * through the collections, so their checks and events apply, while exec, number and text use the
 * year's connection directly.
 */
#include "datalayer/stock/tests/StockFixture.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "platform/db/Connection.h"
#include "security/clsUser.h"

namespace nv::test {

// Opens its own connection on the same path; rights, roles and settings still come from the given
// year, which must outlive this object.
OtherWorkstation::OtherWorkstation(YearContext& year)
    : m_year(year), m_connection(inspect(year.yearConnection()->path()))
{
}

StockTest::StockTest()
{
    // EXPECT is used because googletest's ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(m_articulos.connect(m_company.year()));
}

void StockTest::exec(const QString& sql) const
{
    conn().executeScript(sql);
}

qint64 StockTest::number(const QString& sqlOneValue) const
{
    return scalar(conn(), sqlOneValue).toInt64();
}

QString StockTest::text(const QString& sqlOneValue) const
{
    return scalar(conn(), sqlOneValue).textOr();
}

clsUser& StockTest::user() const
{
    return *m_company.year().loggedUser();
}

ArticuloPtr StockTest::addArticle(const QString& codigo, const QString& nombre)
{
    auto articulo = std::make_shared<clsArticulo>();
    articulo->setCodigoArticulo(codigo);
    articulo->setNombre(nombre);
    // What the article editor offers first: the catalogs' "Ninguna" rows.
    articulo->setLinea(m_articulos.Lineas().Item(u"00"_qs));
    articulo->setMarca(m_articulos.Marcas().Item(u"00"_qs));
    articulo->setGrupo(m_articulos.Grupos().Item(u"00"_qs));
    return m_articulos.add(articulo);
}

void StockTest::addWarehouse(const QString& codigo)
{
    // The name is made from the code: "02" becomes "Bodega 02".
    auto bodega = std::make_shared<clsBodega>();
    bodega->setBodega(codigo);
    bodega->setNombre(QStringLiteral("Bodega ") + codigo);
    m_articulos.Bodegas().add(bodega);
}

}  // namespace nv::test
