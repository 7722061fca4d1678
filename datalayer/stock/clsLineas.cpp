/*
 * Describes the product lines to the shared collection code: their table and key, the article
 * column that blocks a removal, and the fields of one line with its three accounts.
 */
#include "datalayer/stock/clsLineas.h"

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/stock/CatalogFields.h"

namespace nv {

namespace {

const CollectionTraits LineasTraits = CatalogPolicy(u"clsLineas"_qs, u"Lineas"_qs, u"Linea"_qs, u"Lineas"_qs)
                                      .inUseBy(u"Articulos"_qs, u"Linea"_qs)
                                      .fixedCodes()
                                      .traits();

}  // namespace

void clsLinea::setNombre(const QString& value)
{
    m_nombre = catalogName(value);
}

const ItemSchema& clsLinea::schema() const
{
    // Built once and shared by all lines. The key is bound to its member, while name and accounts
    // go through their setters, so a name written through the schema is shortened by catalogName
    // as well.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsLinea"))
            .key(QStringLiteral("Linea"), &clsLinea::m_linea)
            .add(textProperty<clsLinea>(QStringLiteral("Nombre"), &clsLinea::Nombre, &clsLinea::setNombre,
                                        FieldBinding::Role::Name))
            .add(textProperty<clsLinea>(QStringLiteral("Cuenta1"), &clsLinea::Cuenta1, &clsLinea::setCuenta1))
            .add(textProperty<clsLinea>(QStringLiteral("Cuenta2"), &clsLinea::Cuenta2, &clsLinea::setCuenta2))
            .add(textProperty<clsLinea>(QStringLiteral("Cuenta3"), &clsLinea::Cuenta3, &clsLinea::setCuenta3));
    return s;
}

clsLineas::clsLineas(QObject* parent) : AppendableCollection<clsLinea>(LineasTraits, parent) {}

}  // namespace nv
