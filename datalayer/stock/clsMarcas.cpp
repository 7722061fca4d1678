/*
 * Describes the brands to the shared collection code: their table and key, the article column that
 * blocks a removal, and the fields of one brand.
 */
#include "datalayer/stock/clsMarcas.h"

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/stock/CatalogFields.h"

namespace nv {

namespace {

const CollectionTraits MarcasTraits = CatalogPolicy(u"clsMarcas"_qs, u"Marcas"_qs, u"Marca"_qs, u"Marcas"_qs)
                                      .inUseBy(u"Articulos"_qs, u"Marca"_qs)
                                      .fixedCodes()
                                      .traits();

}  // namespace

const ItemSchema& clsMarca::schema() const
{
    // Built once and shared by all brands. The key is bound to its member, while the name goes
    // through setNombre, so catalogName also shortens a name written here.
    static const ItemSchema s = ItemSchema(QStringLiteral("clsMarca"))
                                    .key(QStringLiteral("Marca"), &clsMarca::m_marca)
                                    .add(textProperty<clsMarca>(QStringLiteral("Nombre"), &clsMarca::Nombre,
                                                                &clsMarca::setNombre, FieldBinding::Role::Name));
    return s;
}

void clsMarca::setNombre(const QString& value)
{
    m_nombre = catalogName(value);
}

clsMarcas::clsMarcas(QObject* parent) : AppendableCollection<clsMarca>(MarcasTraits, parent) {}

}  // namespace nv
