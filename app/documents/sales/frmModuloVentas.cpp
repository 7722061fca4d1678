#include "app/documents/sales/frmModuloVentas.h"

#include "app/documents/common/BrowserSelection.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/prompts/Prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace nv {

namespace {

constexpr qint16 CashKind = 1;

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

QComboBox* list(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

}  // namespace

frmModuloVentas::frmModuloVentas(QWidget* parent) : frmModuloVentas(QStringLiteral("Ventas"), true, parent)
{
    setObjectName(QStringLiteral("frmModuloVentas"));
}

frmModuloVentas::frmModuloVentas(const QString& title, bool followsBrowser, QWidget* parent)
    : QDialog(parent),
      m_cash(list(this, "Combo1")),
      m_warehouse(list(this, "Combo2")),
      m_type(list(this, "Combo3")),
      m_followsBrowser(followsBrowser)
{
    setWindowTitle(title);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Caja:"), m_cash);
    form->addRow(QStringLiteral("Bodega:"), m_warehouse);
    form->addRow(QStringLiteral("Documento:"), m_type);
    auto* go = new QPushButton(QStringLiteral("Continuar"), this);
    go->setObjectName(QStringLiteral("Command1"));
    go->setDefault(true);
    auto* leave = new QPushButton(QStringLiteral("Salir"), this);
    leave->setObjectName(QStringLiteral("Command2"));
    leave->setAutoDefault(false);
    connect(go, &QPushButton::clicked, this, &frmModuloVentas::accept);
    connect(leave, &QPushButton::clicked, this, &frmModuloVentas::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(go);
    buttons->addWidget(leave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

frmModuloVentas::~frmModuloVentas() = default;

void frmModuloVentas::setWarehouseFixed(bool fixed)
{
    m_warehouse->setEnabled(!fixed);
}

void frmModuloVentas::ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types)
{
    m_cashList = &cash;
    m_warehouseList = &warehouses;
    m_typeList = &types;
    if (warehouses.Count() < 1) {
        tell(QStringLiteral("No hay definida ninguna bodega para el descargo?"), Prompter::Icon::None);
        return;
    }
    if (types.Count() < 1) {
        tell(QStringLiteral("No ha definido ningun tipo de transaccion"), Prompter::Icon::None);
        return;
    }
    m_cash->clear();
    m_warehouse->clear();
    m_type->clear();
    for (const auto& box : cash) {
        if (box->Tipo() == CashKind)
            m_cash->addItem(box->Efectivo() + QStringLiteral(" ") + box->Nombre());
    }
    if (m_cash->count() == 0) {
        tell(QStringLiteral("No existe definido ningun movimiento de ventas"), Prompter::Icon::Critical);
        return;
    }
    for (const auto& warehouse : warehouses)
        m_warehouse->addItem(warehouse->Bodega() + QStringLiteral(" ") + warehouse->Nombre());
    const QString offered =
        m_followsBrowser ? BrowserSelection::current().offeredEntry(DocumentView::Sales) : QString();
    if (!offered.isEmpty()) {
        m_type->addItem(offered);
        m_type->setEnabled(false);
    } else {
        m_type->setEnabled(true);
        for (const auto& type : types) {
            if (type->AppVentas())
                m_type->addItem(type->Codigo() + QStringLiteral(" ") + type->Nombre());
        }
    }
    if (m_type->count() == 0) {
        tell(QStringLiteral("No existe ninguna transacción de ventas"), Prompter::Icon::Critical);
        return;
    }
    for (QComboBox* combo : {m_cash, m_warehouse, m_type})
        combo->setCurrentIndex(0);
    if (iBodega) {
        for (int i = 0; i < m_warehouse->count(); ++i) {
            if (m_warehouse->itemText(i).left(2) == iBodega->Bodega())
                m_warehouse->setCurrentIndex(i);
        }
    }
    exec();
}

void frmModuloVentas::accept()
{
    if (m_cash->currentIndex() < 0 || m_warehouse->currentIndex() < 0 || m_type->currentIndex() < 0)
        return;
    iEfectivo = m_cashList->Item(m_cash->currentText().left(2));
    iBodega = m_warehouseList->Item(m_warehouse->currentText().left(2));
    iTipoT = m_typeList->Item(m_type->currentText().left(2));
    choice = 1;
    QDialog::accept();
}

void frmModuloVentas::reject()
{
    choice = 2;
    QDialog::reject();
}

}  // namespace nv
