#pragma once

#include "app/documents/stock/StockOptionDialog.h"

namespace nv {

// The opening dialog of a new inventory document: its type, its warehouse
// and, for a transfer, the destination warehouse.
class frmModuloTransacciones : public StockOptionDialog {
    Q_OBJECT
public:
    explicit frmModuloTransacciones(QWidget* parent = nullptr);

    std::shared_ptr<clsBodega> iBodegaDestino;

    // A warehouse the workstation presets cannot be changed.
    void setWarehouseLocked(bool locked);
    void ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types);

private:
    void showDestinationFor(const std::shared_ptr<clsTipoTransaccion>& type);

    QComboBox* m_tipo;
    QComboBox* m_bodega;
    QComboBox* m_destino;
    QLabel* m_destinoLabel = nullptr;
};

// A transfer's source warehouse and type, with no destination of its own.
class frmdlgTrasladoBodega : public StockOptionDialog {
    Q_OBJECT
public:
    explicit frmdlgTrasladoBodega(QWidget* parent = nullptr);

    void ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types);

private:
    QComboBox* m_bodega;
    QComboBox* m_tipo;
};

}  // namespace nv
