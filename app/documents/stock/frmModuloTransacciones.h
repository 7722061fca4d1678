#pragma once

#include "app/documents/common/OptionDialog.h"

namespace nv {

class clsBodegas;
class clsTipoTransacciones;

// The opening dialog of a new inventory document: its type, its warehouse
// and, for a transfer, the destination warehouse, which starts unchosen and
// must differ from the warehouse.
class frmModuloTransacciones : public OptionDialog {
    Q_OBJECT
public:
    explicit frmModuloTransacciones(QWidget* parent = nullptr);

    // A warehouse the workstation presets cannot be changed.
    void setWarehouseLocked(bool locked);
    void ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types);

protected:
    bool choiceAccepted() override;
    void readChoice() override;

private:
    void showDestinationFor(const std::shared_ptr<clsTipoTransaccion>& type);

    QComboBox* m_tipo;
    QComboBox* m_bodega;
    QComboBox* m_destino;
    QLabel* m_destinoLabel;
    clsBodegas* m_warehouses = nullptr;
    clsTipoTransacciones* m_types = nullptr;
};

// A transfer's source warehouse and type, with no destination of its own.
class frmdlgTrasladoBodega : public OptionDialog {
    Q_OBJECT
public:
    explicit frmdlgTrasladoBodega(QWidget* parent = nullptr);

    void ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types);

protected:
    void readChoice() override;

private:
    QComboBox* m_bodega;
    QComboBox* m_tipo;
    clsBodegas* m_warehouses = nullptr;
    clsTipoTransacciones* m_types = nullptr;
};

}  // namespace nv
