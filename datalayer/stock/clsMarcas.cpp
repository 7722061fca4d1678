#include "datalayer/stock/clsMarcas.h"

namespace nv {

namespace {

const CollectionSpec MarcasSpec = [] {
    CollectionSpec s;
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
                                    .nameField(QStringLiteral("Nombre"), &clsMarca::m_nombre);
    return s;
}

clsMarcas::clsMarcas(QObject* parent) : AppendableCollection<clsMarca>(MarcasSpec, parent) {}

}  // namespace nv
