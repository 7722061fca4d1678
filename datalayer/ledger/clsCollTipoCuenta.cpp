#include "datalayer/ledger/clsCollTipoCuenta.h"

#include "datalayer/ledger/clsCollCuenta.h"

namespace nv {

namespace {

const CollectionSpec TiposSpec = [] {
    CollectionSpec s;
    s.className = QStringLiteral("clsCollTipoCuenta");
    s.table = QStringLiteral("Tipos");
    s.keyColumn = QStringLiteral("TipoCuenta");
    s.role = QStringLiteral("TipoCuentas");
    s.updateInTransaction = true;
    // The in-use test and the delete in one transaction: no account can take the type in between.
    s.removeInTransaction = true;
    s.dependants = {{QStringLiteral("Catalogo"), QStringLiteral("TipoCuenta")}};
    return s;
}();

}  // namespace

const ItemSchema& clsItemTipoCuenta::schema() const
{
    static const ItemSchema s = ItemSchema(QStringLiteral("clsItemTipoCuenta"))
                                    .key(QStringLiteral("TipoCuenta"), &clsItemTipoCuenta::m_tipoCuenta)
                                    .nameField(QStringLiteral("Descripcion"), &clsItemTipoCuenta::m_descripcion)
                                    .field(QStringLiteral("Naturaleza"), &clsItemTipoCuenta::m_naturaleza)
                                    .withoutAudit();
    return s;
}

clsCollTipoCuenta::clsCollTipoCuenta(QObject* parent) : KeyedCollection<clsItemTipoCuenta>(TiposSpec, parent) {}

bool clsCollTipoCuenta::connect(clsCollCuenta& chart)
{
    if (isConnected())
        return true;
    m_catalogo = &chart;
    if (DataCollection::connect(chart))
        return true;
    m_catalogo = nullptr;
    return false;
}

}  // namespace nv
