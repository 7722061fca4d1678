#pragma once

#include "app/catalogs/CatalogDialog.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/parties/clsTipoCuentaClientes.h"
#include "datalayer/parties/clsZonas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsMarcas.h"

class QAbstractButton;

namespace nv {

// The catalog dialogs of a code and a name alone.
class frmOpenZonas : public CatalogDialogOf<clsZonas, clsZona> {
    Q_OBJECT
public:
    explicit frmOpenZonas(QWidget* parent = nullptr);
};

class frmOpenMarcas : public CatalogDialogOf<clsMarcas, clsMarca> {
    Q_OBJECT
public:
    explicit frmOpenMarcas(QWidget* parent = nullptr);
};

class frmOpenGrupos : public CatalogDialogOf<clsGrupos, clsGrupo> {
    Q_OBJECT
public:
    explicit frmOpenGrupos(QWidget* parent = nullptr);
};

class frmOpenTipoCtaClientes : public CatalogDialogOf<clsTipoCuentaClientes, clsTipoCuentaCliente> {
    Q_OBJECT
public:
    explicit frmOpenTipoCtaClientes(QWidget* parent = nullptr);
};

// Ledger account types: the description and the nature, "Deudora" or
// "Acreedora"; a new type takes the nature chosen last.
class frmOpenTipos : public CatalogDialogOf<clsCollTipoCuenta, clsItemTipoCuenta> {
    Q_OBJECT
public:
    explicit frmOpenTipos(QWidget* parent = nullptr);

protected:
    void showItem() override;
    void readItem() override;

private:
    QList<QAbstractButton*> m_nature;
};

// Payment terms: the days of credit, typed or stepped by the spinner without
// bound; the rights are asked by the collection when saving.
class frmOpenFormaPagos : public CatalogDialogOf<clsFormaPagos, clsFormaPago> {
    Q_OBJECT
public:
    explicit frmOpenFormaPagos(QWidget* parent = nullptr);

protected:
    void showItem() override;
    void readItem() override;
    bool typedValuesAccepted() override;

private:
    void step(int by);

    AutoText* m_days;
    qint16 m_typedDays = 0;
};

}  // namespace nv
