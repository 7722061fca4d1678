#pragma once

#include "app/documents/sales/SalesOptionDialog.h"

namespace nv {

// The opening dialog of a new sales document ("Ventas"): cash box, warehouse
// and type. A warehouse preset in `results.iBodega` is selected; the browser's
// selected type tab offers that type alone. The cash box and type proposed are
// those this workstation took last, else the first, never one that only
// documents copied from a branch name.
class frmModuloVentas : public SalesOptionDialog {
    Q_OBJECT
public:
    explicit frmModuloVentas(QWidget* parent = nullptr);

    // Fills the lists and shows the dialog modally; returns at once after a refusal message.
    void ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types);
    // A preset warehouse the user may not change.
    void setWarehouseFixed(bool fixed);
    // The cash boxes and types only a branch's copied documents name.
    void setBranchMasters(QSet<QString> cash, QSet<QString> types);

protected:
    void readChoice() override;

private:
    Proposal m_cashProposal{QStringLiteral("VentasCaja"), {}};
    Proposal m_typeProposal{QStringLiteral("VentasDocumento"), {}};
};

}  // namespace nv
