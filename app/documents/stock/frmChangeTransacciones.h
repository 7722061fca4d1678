#pragma once

#include "app/documents/common/OptionDialog.h"

namespace nv {

class clsBodegas;
class clsTipoTransacciones;

// The recode dialog: the document's present warehouse and type beside the
// new ones to choose.
class frmChangeTransacciones : public OptionDialog {
    Q_OBJECT
public:
    explicit frmChangeTransacciones(QWidget* parent = nullptr);

    // The present warehouse and type, shown disabled.
    void setOrigin(const QString& warehouse, const QString& type);
    void ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types);

protected:
    void readChoice() override;

private:
    QComboBox* m_bodega;
    QComboBox* m_tipo;
    QComboBox* m_bodegaOrigen;
    QComboBox* m_tipoOrigen;
    clsBodegas* m_warehouses = nullptr;
    clsTipoTransacciones* m_types = nullptr;
};

}  // namespace nv
