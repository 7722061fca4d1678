#pragma once

#include "app/documents/sales/SalesOptionDialog.h"

namespace nv {

// The opening dialog of a new sales document ("Ventas"): cash box, warehouse
// and type. A warehouse preset in `results.iBodega` is selected; the browser's
// selected type tab offers that type alone.
class frmModuloVentas : public SalesOptionDialog {
    Q_OBJECT
public:
    explicit frmModuloVentas(QWidget* parent = nullptr);

    // Fills the lists and shows the dialog modally; returns at once after a refusal message.
    void ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types);
    // A preset warehouse the user may not change.
    void setWarehouseFixed(bool fixed);
};

}  // namespace nv
