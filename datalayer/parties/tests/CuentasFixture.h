#pragma once

#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/tests/PartiesFixture.h"

namespace nv::test {

// The account collection of the test year, connected with the year's
// salespeople, and what it announced.
class CuentasTest : public PartiesTest {
protected:
    CuentasTest();

    // A new account of the year's first salesperson, type and zone.
    CuentaClientePtr account(const QString& code, const QString& name = QStringLiteral("Cliente"));
    // A new branch with that name (and that proposed code).
    static SucursalPtr branch(const QString& name, const QString& code = QStringLiteral("001"));
    // The stored branches of an account, "<SubCuenta>:<Nombre>" by code.
    QStringList storedBranches(const QString& cuenta) const;

    clsVendedores m_vendedores;
    clsCuentaClientes m_cuentas;
    QStringList m_events;
};

}  // namespace nv::test
