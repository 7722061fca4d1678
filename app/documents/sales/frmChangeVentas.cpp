#include "app/documents/sales/frmChangeVentas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace nv {

frmChangeVentas::frmChangeVentas(QWidget* parent)
    : frmModuloVentas(QStringLiteral("Recodificación de Ventas"), false, parent),
      m_fromCash(new QComboBox(this)),
      m_fromWarehouse(new QComboBox(this)),
      m_fromType(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmChangeVentas"));
    m_fromCash->setObjectName(QStringLiteral("Combo4"));
    m_fromWarehouse->setObjectName(QStringLiteral("Combo5"));
    m_fromType->setObjectName(QStringLiteral("Combo6"));
    auto* origin = new QGridLayout;
    origin->addWidget(new QLabel(QStringLiteral("Codigo Origen"), this), 0, 1);
    const char* rows[] = {"Caja:", "Bodega:", "Documento:"};
    QComboBox* boxes[] = {m_fromCash, m_fromWarehouse, m_fromType};
    for (int i = 0; i < 3; ++i) {
        origin->addWidget(new QLabel(QString::fromLatin1(rows[i]), this), i + 1, 0);
        origin->addWidget(boxes[i], i + 1, 1);
        boxes[i]->setEnabled(false);
    }
    origin->addWidget(new QLabel(QStringLiteral("Codigo Destino"), this), 4, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, origin);
}

frmChangeVentas::~frmChangeVentas() = default;

void frmChangeVentas::showOrigin(const QString& cash, const QString& warehouse, const QString& type)
{
    const QString names[] = {cash, warehouse, type};
    QComboBox* boxes[] = {m_fromCash, m_fromWarehouse, m_fromType};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->clear();
        boxes[i]->addItem(names[i]);
    }
}

}  // namespace nv
