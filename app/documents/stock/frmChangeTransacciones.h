#pragma once

#include "app/documents/stock/StockOptionDialog.h"

namespace nv {

// The recode dialog: the document's present warehouse and type beside the
// new ones to choose.
class frmChangeTransacciones : public StockOptionDialog {
    Q_OBJECT
public:
    explicit frmChangeTransacciones(QWidget* parent = nullptr);

    // The present warehouse and type, shown disabled.
    void setOrigin(const QString& warehouse, const QString& type);
    void ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types);

private:
    QComboBox* m_bodega;
    QComboBox* m_tipo;
    QComboBox* m_bodegaOrigen;
    QComboBox* m_tipoOrigen;
};

}  // namespace nv
