#include "app/documents/stock/frmModuloTransacciones.h"

#include "app/documents/common/BrowserSelection.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace nv {

namespace {

// The browser's selected type tab restricts the list to that one type.
bool offerBrowserType(QComboBox* list, clsTipoTransacciones& types, std::shared_ptr<clsTipoTransaccion>& chosen)
{
    const QString offered = BrowserSelection::current().offeredEntry(DocumentView::Inventory);
    list->setEnabled(offered.isEmpty());
    if (offered.isEmpty())
        return false;
    list->clear();
    list->addItem(offered);
    list->setCurrentIndex(0);
    chosen = types.Item(offered.left(2));
    return true;
}

}  // namespace

frmModuloTransacciones::frmModuloTransacciones(QWidget* parent) : StockOptionDialog(parent)
{
    setObjectName(QStringLiteral("frmModuloTransacciones"));
    m_tipo = addList(QStringLiteral("Transacción:"), QStringLiteral("Combo2"));
    m_bodega = addList(QStringLiteral("Bodega:"), QStringLiteral("Combo1"));
    m_destino = addList(QStringLiteral("Bodega destino:"), QStringLiteral("cmbBodegaDestino"), &m_destinoLabel);
    m_destinoLabel->setObjectName(QStringLiteral("lblBodegaDestino"));
    m_destino->hide();
    m_destinoLabel->hide();
    // Here "Continuar" answers Enter anywhere in the dialog, whatever the workstation setting.
    m_continuar->setDefault(true);
    connect(m_tipo, &QComboBox::currentIndexChanged, this, [this] {
        if (auto type = typeOf(m_tipo))
            iTipoT = type;
        showDestinationFor(typeOf(m_tipo));
    });
}

void frmModuloTransacciones::setWarehouseLocked(bool locked)
{
    m_bodega->setEnabled(!locked);
}

void frmModuloTransacciones::showDestinationFor(const std::shared_ptr<clsTipoTransaccion>& type)
{
    if (!type)
        return;
    m_destino->setVisible(type->IsTraslado());
    m_destinoLabel->setVisible(type->IsTraslado());
}

void frmModuloTransacciones::ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    if (!collectionsUsable(warehouses, types))
        return;
    const QSignalBlocker quiet(m_tipo);
    fillWarehouses(m_bodega, warehouses);
    fillWarehouses(m_destino, warehouses);
    if (!offerBrowserType(m_tipo, types, iTipoT) && !fillTypes(m_tipo, types))
        return;
    // A preset warehouse is found by its code; an unknown one leaves the choice free.
    if (iBodega && !selectWarehouse(m_bodega, *iBodega))
        m_bodega->setEnabled(true);
    // The destination follows the type the box shows, also on the first opening.
    showDestinationFor(m_tipo->isEnabled() ? typeOf(m_tipo) : iTipoT);
    run([this] {
        if (!takeChoice(m_bodega, m_tipo))
            return false;
        // Read whether the destination is shown or not.
        iBodegaDestino = warehouseOf(m_destino);
        return true;
    });
}

frmdlgTrasladoBodega::frmdlgTrasladoBodega(QWidget* parent) : StockOptionDialog(parent)
{
    setObjectName(QStringLiteral("frmdlgTrasladoBodega"));
    m_bodega = addList(QStringLiteral("Bodega a salir:"), QStringLiteral("Combo1"));
    m_tipo = addList(QStringLiteral("Bodega destino:"), QStringLiteral("Combo2"));
    m_continuar->setDefault(true);
}

void frmdlgTrasladoBodega::ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    if (!collectionsUsable(warehouses, types))
        return;
    fillWarehouses(m_bodega, warehouses);
    if (!offerBrowserType(m_tipo, types, iTipoT) && !fillTypes(m_tipo, types))
        return;
    if (iBodega && !selectWarehouse(m_bodega, *iBodega))
        m_bodega->setEnabled(true);
    run([this] { return takeChoice(m_bodega, m_tipo); });
}

}  // namespace nv
