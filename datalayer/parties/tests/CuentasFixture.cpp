/*
 * Sets up connected collections for the account tests and records what they announce. The
 * constructor connects the salespeople, then the accounts that depend on them, and then turns each
 * signal into a line of m_events. The helpers build unsaved accounts and branches and read stored
 * branches back with plain SQL, past the collection being tested.
 */
#include "datalayer/parties/tests/CuentasFixture.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv::test {

CuentasTest::CuentasTest()
{
    // EXPECT is used because the ASSERT macros are not meant for constructors.
    EXPECT_TRUE(m_vendedores.connect(m_year));
    EXPECT_TRUE(m_cuentas.connect(m_year, &m_vendedores));
    QObject::connect(&m_cuentas, &clsCuentaClientes::NewItem,
                     [this](const CuentaClientePtr& item) { m_events << u"New:"_qs + item->Cuenta(); });
    QObject::connect(&m_cuentas, &clsCuentaClientes::ChangeItem,
                     [this](const CuentaClientePtr& item) { m_events << u"Change:"_qs + item->Cuenta(); });
    QObject::connect(&m_cuentas, &clsCuentaClientes::RemoveItem,
                     [this](const CuentaClientePtr& item) { m_events << u"Remove:"_qs + item->Cuenta(); });
}

CuentaClientePtr CuentasTest::account(const QString& code, const QString& name)
{
    auto item = std::make_shared<clsCuentaCliente>();
    item->setCuenta(code);
    item->setNombre(name);
    // Positions count from 1. The account gets the catalogs' own items, not copies.
    item->setVendedor(m_vendedores.Item(1));
    item->setTipoCuenta(m_cuentas.TipoCuentaClientes().Item(1));
    item->setZona(m_cuentas.Zonas().Item(1));
    return item;
}

SucursalPtr CuentasTest::branch(const QString& name, const QString& code)
{
    auto item = std::make_shared<clsSucursal>();
    item->setSubCuenta(code);
    item->setNombre(name);
    item->setUbicacion(u"Centro"_qs);
    return item;
}

QStringList CuentasTest::storedBranches(const QString& cuenta) const
{
    db::Command select(yearConnection(),
                       u"SELECT SubCuenta, Nombre FROM Sucursales WHERE Cuenta = :c ORDER BY SubCuenta"_qs);
    select.bind(u"c"_qs, Value(cuenta));
    db::Recordset rows;
    rows.openStatic(select);
    QStringList found;
    // Names are trimmed because they may be blank-filled; a row reads like "001:Norte".
    for (; !rows.eof(); rows.moveNext())
        found << rows.field(0).toString() + u':' + rows.field(1).toString().trimmed();
    return found;
}

}  // namespace nv::test
