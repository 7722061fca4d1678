#pragma once

#include "app/catalogs/MasterListWindow.h"
#include "app/catalogs/frmOpenCuentaCliente.h"
#include "datalayer/parties/clsCuentaClientes.h"

namespace nv {

// "Catalogo de Clientes y proveedores": the customer and supplier accounts of
// the working year, opened, added and removed in the account editor, copied
// and pasted, filtered and totalled; its rows follow the account collection.
class frmListCuentaClientes : public MasterListWindow<clsCuentaClientes, frmOpenCuentaCliente, clsCuentaCliente> {
    Q_OBJECT
public:
    // The clipboard code of accounts.
    static constexpr qint16 ClipboardType = 11;

    frmListCuentaClientes();

    // Binds the list to the year's accounts, fills it and shows it.
    void ListCatalog(clsTransacciones& documents);

    void Add() override;
    void Filter() override;
    void Totalizar() override;

protected:
    clsCuentaClientes& catalogOf(clsTransacciones& documents) const override { return documents.Cuentas(); }
    QString codeOf(const clsCuentaCliente& account) const override { return account.Cuenta(); }
    ListRow rowOf(const clsCuentaCliente& account) const override;
    void itemAdded(const CuentaClientePtr& account) override;
    void itemChanged(const CuentaClientePtr& account) override;
    void FillList(const ListFilter& filter = {}) override;
};

}  // namespace nv
