#include "datalayer/stock/clsMarcas.h"

#include "datalayer/stock/CatalogFields.h"

namespace nv {

namespace {

const CollectionTraits MarcasTraits = [] {
    CollectionTraits s;
    s.className = QStringLiteral("clsMarcas");
    s.table = QStringLiteral("Marcas");
    s.keyColumn = QStringLiteral("Marca");
    s.role = QStringLiteral("Marcas");
    s.dependants = {{QStringLiteral("articulos"), QStringLiteral("marca")}};
    return s;
}();

}  // namespace

const ItemSchema& clsMarca::schema() const
{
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
