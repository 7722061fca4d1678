#include "datalayer/cash/clsFlujos.h"

namespace nv {

namespace {

const CollectionSpec FlujosSpec = [] {
    CollectionSpec s;
    s.className = QStringLiteral("clsFlujos");
    s.table = QStringLiteral("Flujo");
    s.keyColumn = QStringLiteral("Flujo");
    s.role = QStringLiteral("Flujos");
    s.dependants = {{QStringLiteral("Transaccion"), QStringLiteral("CodigoFlujo")}};
    return s;
}();

}  // namespace

const ItemSchema& clsFlujo::schema() const
{
    static const ItemSchema s = ItemSchema(QStringLiteral("clsFlujo"))
                                    .key(QStringLiteral("Flujo"), &clsFlujo::m_flujo)
                                    .nameField(QStringLiteral("Nombre"), &clsFlujo::m_nombre)
                                    .field(QStringLiteral("TipoMovimiento"), &clsFlujo::m_tipoMovimiento);
    return s;
}

clsFlujos::clsFlujos(QObject* parent) : KeyedCollection<clsFlujo>(FlujosSpec, parent) {}

}  // namespace nv
