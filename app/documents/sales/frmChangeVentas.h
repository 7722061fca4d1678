#pragma once

#include "app/documents/sales/SalesOptionDialog.h"

namespace nv {

// The recode dialog of a stored sales document ("Recodificación de Ventas"):
// where it is now ("Codigo Origen") beside the cash box, warehouse and type it
// moves to ("Codigo Destino").
class frmChangeVentas : public SalesOptionDialog {
    Q_OBJECT
public:
    explicit frmChangeVentas(QWidget* parent = nullptr);

    // The document's present cash box, warehouse and type names.
    void showOrigin(const QString& cash, const QString& warehouse, const QString& type);
    // The destination proposes the document's own cash box and warehouse
    // (`cashCode`, `warehouseCode`): a recode moves what the person changes.
    void ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types, const QString& cashCode,
                     const QString& warehouseCode);

private:
    QComboBox* m_fromCash;
    QComboBox* m_fromWarehouse;
    QComboBox* m_fromType;
};

}  // namespace nv
