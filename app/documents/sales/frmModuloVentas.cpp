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
    propose(*m_cash, m_cashProposal);
    // A type the browser's tab offers stands alone.
    if (m_type->isEnabled())
        propose(*m_type, m_typeProposal);
    selectPreset(*m_warehouse, results.iBodega ? results.iBodega->Bodega() : QString());
    showModal();
}

void frmModuloVentas::setBranchMasters(QSet<QString> cash, QSet<QString> types)
{
    m_cashProposal.passedOver = std::move(cash);
    m_typeProposal.passedOver = std::move(types);
}

void frmModuloVentas::readChoice()
{
    SalesOptionDialog::readChoice();
    remember(*m_cash, m_cashProposal.setting);
    if (m_type->isEnabled())
        remember(*m_type, m_typeProposal.setting);
}

}  // namespace nv
