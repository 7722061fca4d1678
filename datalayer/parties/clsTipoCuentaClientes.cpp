/*
 * Supplies the catalog of party account types with its settings and field list, and leaves the
 * work on rows to the AppendableCollection base. The constructor hands TiposSpec to that base, and
 * each item describes its fields through schema().
 */
#include "datalayer/parties/clsTipoCuentaClientes.h"

namespace nv {

namespace {

const CollectionSpec TiposSpec =
    CatalogPolicy(QStringLiteral("clsTipoCuentaClientes"), QStringLiteral("TipoCuenta"), QStringLiteral("TipoCuenta"),
                  QStringLiteral("TipoCuentaClientes"))
        .inUseBy(QStringLiteral("Cuentas"), QStringLiteral("TipoCuenta"))
        .source(QStringLiteral("connect"), QStringLiteral("clsTipoCuentaClientes"))
        .source(QStringLiteral("add.right"), QStringLiteral("TAVEX"))
        .source(QStringLiteral("Update"), QStringLiteral("clsTipoCuentaClientes.update"))
        .spec();

}  // namespace

const ItemSchema& clsTipoCuentaCliente::schema() const
{
    // Built on the first call and then shared by every item, which works because it holds member
    // pointers and not one item's values.
    static const ItemSchema s = ItemSchema(QStringLiteral("clsTipoCuentaCliente"))
                                    .key(QStringLiteral("TipoCuenta"), &clsTipoCuentaCliente::m_tipoCuenta)
                                    .nameField(QStringLiteral("Nombre"), &clsTipoCuentaCliente::m_nombre)
                                    .withoutAudit()
                                    .withoutAuditInXml();
    return s;
}

clsTipoCuentaClientes::clsTipoCuentaClientes(QObject* parent)
    : AppendableCollection<clsTipoCuentaCliente>(TiposSpec, parent)
{
}

}  // namespace nv
