#pragma once

#include "app/browsers/BrowserWindow.h"
#include "datalayer/parties/clsCuentaClientes.h"

#include <QPointer>

namespace nv {

class clsTransacciones;
class frmOpenCuentaCliente;

// "Catalogo de Clientes y proveedores": the customer and supplier accounts of
// the working year, opened, added and removed in the account editor, copied
// and pasted, filtered and totalled; its rows follow the account collection.
class frmListCuentaClientes : public BrowserWindow {
    Q_OBJECT
public:
    // The clipboard code of accounts.
    static constexpr qint16 ClipboardType = 11;

    explicit frmListCuentaClientes(QWidget* parent = nullptr);
    ~frmListCuentaClientes() override;

    // Binds the list to the year's accounts, fills it and shows it.
    void ListCatalog(clsTransacciones& documents);

    void Add() override;
    void Edit() override;
    void Remove() override;
    void Copy() override;
    void Paste() override;
    void Filter() override;
    void Totalizar() override;
    void PrintDocument() override {}

    // The list's one account editor.
    frmOpenCuentaCliente& editor() const;

protected:
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) override;
    bool mayClose() override;

private:
    void bind(clsTransacciones& documents);
    void FillList(const ListFilter& filter = {});
    CuentaClientePtr selectedAccount() const;
    void putRow(const CuentaClientePtr& account, bool onlyListed);

    clsCuentaClientes* m_catalog = nullptr;
    QPointer<frmOpenCuentaCliente> m_editor;
};

}  // namespace nv
