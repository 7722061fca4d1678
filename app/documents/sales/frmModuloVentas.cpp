#include "app/documents/sales/frmModuloVentas.h"

#include "datalayer/stock/clsBodegas.h"

#include <QComboBox>

namespace nv {

frmModuloVentas::frmModuloVentas(QWidget* parent)
    : SalesOptionDialog(QStringLiteral("frmModuloVentas"), QStringLiteral("Ventas"), Keys::DefaultButton,
                        openingLabelFont(), 0, parent)
{
}

void frmModuloVentas::setWarehouseFixed(bool fixed)
{
    m_warehouse->setEnabled(!fixed);
}

void frmModuloVentas::ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types)
{
    if (!fillLists(cash, warehouses, types, browserEntry(DocumentView::Sales)))
        return;
    selectPreset(*m_warehouse, results.iBodega ? results.iBodega->Bodega() : QString());
    showModal();
}

}  // namespace nv
