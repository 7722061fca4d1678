#include "app/documents/stock/frmChangeTransacciones.h"

#include "app/shell/MainSystem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace nv {

frmChangeTransacciones::frmChangeTransacciones(QWidget* parent) : StockOptionDialog(parent)
{
    setObjectName(QStringLiteral("frmChangeTransacciones"));
    rows()->addWidget(new QLabel(QStringLiteral("Codigo Origen"), this), 0, 1);
    rows()->addWidget(new QLabel(QStringLiteral("Nuevo Codigo"), this), 0, 2);
    m_bodega = addList(QStringLiteral("Bodega:"), QStringLiteral("Combo1"), nullptr, 2);
    m_tipo = addList(QStringLiteral("Transacción:"), QStringLiteral("Combo2"), nullptr, 2);
    m_bodegaOrigen = new QComboBox(this);
    m_bodegaOrigen->setObjectName(QStringLiteral("Combo3"));
    m_tipoOrigen = new QComboBox(this);
    m_tipoOrigen->setObjectName(QStringLiteral("Combo4"));
    rows()->addWidget(m_bodegaOrigen, 1, 1);
    rows()->addWidget(m_tipoOrigen, 2, 1);
    for (QComboBox* origin : {m_bodegaOrigen, m_tipoOrigen})
        origin->setEnabled(false);
    m_continuar->setDefault(basMainSystem().gDefaultButton);
    m_continuar->setAutoDefault(basMainSystem().gDefaultButton);
    m_salir->setAutoDefault(false);
}

void frmChangeTransacciones::setOrigin(const QString& warehouse, const QString& type)
{
    m_bodegaOrigen->clear();
    m_bodegaOrigen->addItem(warehouse);
    m_tipoOrigen->clear();
    m_tipoOrigen->addItem(type);
}

void frmChangeTransacciones::ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    if (!collectionsUsable(warehouses, types))
        return;
    fillWarehouses(m_bodega, warehouses);
    if (!fillTypes(m_tipo, types))
        return;
    run([this] { return takeChoice(m_bodega, m_tipo); });
}

}  // namespace nv
