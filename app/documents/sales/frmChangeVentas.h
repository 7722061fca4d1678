#pragma once

#include "app/documents/sales/frmModuloVentas.h"

namespace nv {

// The recode dialog of a stored sales document: where it is now ("Codigo
// Origen") beside the cash box, warehouse and type it moves to.
class frmChangeVentas : public frmModuloVentas {
    Q_OBJECT
public:
    explicit frmChangeVentas(QWidget* parent = nullptr);
    ~frmChangeVentas() override;

    // The document's present cash box, warehouse and type names.
    void showOrigin(const QString& cash, const QString& warehouse, const QString& type);

private:
    QComboBox* m_fromCash;
    QComboBox* m_fromWarehouse;
    QComboBox* m_fromType;
};

}  // namespace nv
