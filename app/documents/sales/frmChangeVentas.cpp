#include "app/documents/sales/frmChangeVentas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace nv {

frmChangeVentas::frmChangeVentas(QWidget* parent)
    : SalesOptionDialog(QStringLiteral("frmChangeVentas"), QStringLiteral("Recodificación de Ventas"), Keys::Preview,
                        recodeLabelFont(), 1, parent),
      m_fromCash(makeOriginBox(QStringLiteral("Combo4"))),
      m_fromWarehouse(makeOriginBox(QStringLiteral("Combo5"))),
      m_fromType(makeOriginBox(QStringLiteral("Combo6")))
{
    rows()->addWidget(new QLabel(QStringLiteral("Codigo Origen"), frame()), 0, 1);
    rows()->addWidget(new QLabel(QStringLiteral("Codigo Destino"), frame()), 0, 2);
    QComboBox* origin[] = {m_fromCash, m_fromWarehouse, m_fromType};
    for (int i = 0; i < 3; ++i)
        rows()->addWidget(origin[i], i + 1, 1);
}

void frmChangeVentas::showOrigin(const QString& cash, const QString& warehouse, const QString& type)
{
    m_fromCash->setEditText(cash);
    m_fromWarehouse->setEditText(warehouse);
    m_fromType->setEditText(type);
}

void frmChangeVentas::ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types,
                                  const QString& cashCode, const QString& warehouseCode)
{
    if (!fillLists(cash, warehouses, types, QString()))
        return;
    selectPreset(*m_cash, cashCode);
    selectPreset(*m_warehouse, warehouseCode);
    showModal();
}

}  // namespace nv
