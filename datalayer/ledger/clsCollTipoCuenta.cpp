#include "datalayer/ledger/clsCollTipoCuenta.h"

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/ledger/clsCollCuenta.h"

namespace nv {

namespace {

// The in-use test and the delete in one transaction: no account can take the type in between.
const CollectionTraits TiposTraits = CatalogPolicy(QStringLiteral("clsCollTipoCuenta"), QStringLiteral("Tipos"),
                                                   QStringLiteral("TipoCuenta"), QStringLiteral("TipoCuentas"))
                                         .inUseBy(QStringLiteral("Catalogo"), QStringLiteral("TipoCuenta"))
                                         .traits();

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

clsCollTipoCuenta::clsCollTipoCuenta(QObject* parent) : KeyedCollection<clsItemTipoCuenta>(TiposTraits, parent) {}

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
