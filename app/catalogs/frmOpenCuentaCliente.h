#pragma once

#include <QPointer>

#include "app/catalogs/CatalogEditor.h"
#include "datalayer/parties/clsCuentaCliente.h"

#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace nv {

class AutoText;
class BranchEditor;
class clsCuentaClientes;
class clsTipoCuentaClientes;
class clsTransacciones;
class clsVendedores;
class clsZonas;

// "Catalogo de Cuentas": the editor of one customer or supplier account of
// the working year, with its conditions, ledger accounts and branches.
class frmOpenCuentaCliente : public CatalogEditor {
    Q_OBJECT
public:
    explicit frmOpenCuentaCliente(QWidget* parent = nullptr);
    ~frmOpenCuentaCliente() override;

    void Add();
    // A document editor's own account editor: made on first use inside the
    // main window's area, then opened on a new account with the code typed.
    static void addForDocument(QPointer<frmOpenCuentaCliente>& editor, clsTransacciones& documents,
                               const QString& code);
    // Edits the caller's account itself.
    void Edit(const CuentaClientePtr& account);
    void Remove(const CuentaClientePtr& account);

    const CuentaClientePtr& account() const { return m_account; }
    // The code box: a document editor that adds the account it was typed in writes the code there.
    AutoText* txtCuenta() const { return m_cuenta; }
    // The branch editor of the tab "Sucursales" (frmOpenSucursales unless replaced).
    void setBranchEditor(std::shared_ptr<BranchEditor> editor) { m_branchEditor = std::move(editor); }

protected:
    bool save() override;

private:
    void buildWindow();
    QWidget* buildGeneralTab();
    QWidget* buildConditionsTab();
    QWidget* buildBranchesTab();
    void selectTab(int index) override;
    void prepare(Mode opening);
    void FillCombos();
    void DefaultItem();
    void ShowItem(const clsCuentaCliente& account);
    void ShowBranches();
    // The zone and account type the lists stand for, typed names stored as new items.
    struct Chosen {
        std::shared_ptr<clsZona> zona;
        std::shared_ptr<clsTipoCuentaCliente> tipo;
    };
    // `extended` gets the lists given a new entry.
    Chosen ResolveComboTexts(QList<QComboBox*>& extended);
    void ReadItem(clsCuentaCliente& account, const Chosen& chosen);
    bool readAmounts();
    void branchCommand(int command);
    clsCuentaClientes& cuentas() const;

    CuentaClientePtr m_account;
    std::shared_ptr<BranchEditor> m_branchEditor;
    Currency m_limiteCliente;
    Currency m_limiteProveedor;
    Currency m_descuento;

    AutoText* m_cuenta = nullptr;
    AutoText* m_nombre = nullptr;
    AutoText* m_nombreComercial = nullptr;
    AutoText* m_contacto = nullptr;
    AutoText* m_giro = nullptr;
    AutoText* m_nit = nullptr;
    AutoText* m_nrc = nullptr;
    AutoText* m_direccion = nullptr;
    AutoText* m_municipio = nullptr;
    AutoText* m_departamento = nullptr;
    AutoText* m_telefono1 = nullptr;
    AutoText* m_telefono2 = nullptr;
    QComboBox* m_zonas = nullptr;
    QComboBox* m_tipos = nullptr;
    QComboBox* m_listaPrecios = nullptr;
    AutoText* m_descuentoBox = nullptr;
    QComboBox* m_vendedores = nullptr;
    QCheckBox* m_tazaCero = nullptr;
    QCheckBox* m_exento = nullptr;
    QList<QAbstractButton*> m_clasificacion;
    QList<QAbstractButton*> m_prefArtRef;
    AutoText* m_limiteClienteBox = nullptr;
    AutoText* m_saldoCliente = nullptr;
    AutoText* m_limiteProveedorBox = nullptr;
    AutoText* m_saldoProveedor = nullptr;
    // The four ledger-account fields in the order CuentaCliente, CuentaCliente2, CuentaProveedor, CuentaProveedor2.
    QList<AutoText*> m_ledger;
    QList<QLineEdit*> m_ledgerNames;
    QTreeWidget* m_branches = nullptr;
};

}  // namespace nv
