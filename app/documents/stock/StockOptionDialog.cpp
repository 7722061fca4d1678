/*
 * Builds the common window of the inventory option dialogs and turns the chosen entries back into
 * warehouse and type objects. A derived dialog adds its lists with addList, calls
 * collectionsUsable so that the two collections are stored for later lookups, fills the lists and
 * then calls run, which blocks until the window closes. Entry and object are linked only by the
 * first two characters of the entry's text. After the run, choice tells whether the answers were
 * confirmed.
 */
#include "app/documents/stock/StockOptionDialog.h"

#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/prompts/Prompter.h"

#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr qint16 InventoryEditor = 0;

// For "01 Principal" this gives "01", and without a selection an empty string. It relies on codes
// being exactly two characters long, since a longer one would be cut and not found again.
QString entryCode(const QComboBox* list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText().left(2);
}

}  // namespace

StockOptionDialog::StockOptionDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Transacciones"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    m_rows = new QGridLayout(frame);
    m_continuar = new QPushButton(QStringLiteral("Continuar"), this);
    m_continuar->setObjectName(QStringLiteral("Command1"));
    m_salir = new QPushButton(QStringLiteral("Salir"), this);
    m_salir->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_continuar);
    buttons->addWidget(m_salir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // "Continuar" is not connected here because its test differs from dialog to dialog; run
    // connects it for each use.
    connect(m_salir, &QPushButton::clicked, this, &StockOptionDialog::reject);
}

QComboBox* StockOptionDialog::addList(const QString& label, const QString& name, QLabel** labelOut, int column)
{
    auto* caption = new QLabel(label, this);
    QFont italic(QStringLiteral("Times New Roman"), 12);
    italic.setItalic(true);
    caption->setFont(italic);
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setMinimumContentsLength(24);
    // An empty grid layout already counts one row, so the first list goes to row 1 and row 0 stays
    // free.
    const int row = m_rows->rowCount();
    m_rows->addWidget(caption, row, 0);
    m_rows->addWidget(list, row, column);
    if (labelOut)
        *labelOut = caption;
    return list;
}

bool StockOptionDialog::collectionsUsable(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    // Only the addresses are kept, so both collections must outlive the lookups made through
    // warehouseOf and typeOf.
    m_warehouses = &warehouses;
    m_types = &types;
    if (warehouses.Count() == 0) {
        prompter()->message(QStringLiteral("No hay definida ninguna bodega para el descargo!"), QString());
        return false;
    }
    if (types.Count() == 0) {
        prompter()->message(QStringLiteral("No ha definido ningun tipo de transaccion"), QString());
        return false;
    }
    return true;
}

void StockOptionDialog::fillWarehouses(QComboBox* list, clsBodegas& warehouses)
{
    list->clear();
    for (const auto& warehouse : warehouses)
        list->addItem(warehouse->Bodega() + u' ' + warehouse->Nombre());
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

bool StockOptionDialog::fillTypes(QComboBox* list, clsTipoTransacciones& types)
{
    list->clear();
    for (const auto& type : types) {
        if (type->Gui() == InventoryEditor)
            list->addItem(type->Codigo() + u' ' + type->Nombre());
    }
    // collectionsUsable counts types of every kind, so the list can still be empty once the filter
    // on Gui() has been applied.
    if (list->count() == 0) {
        prompter()->message(QStringLiteral("No existe ninguna transacción..."), QString(), Prompter::Icon::Critical);
        return false;
    }
    list->setCurrentIndex(0);
    return true;
}

bool StockOptionDialog::selectWarehouse(QComboBox* list, const clsBodega& warehouse)
{
    for (int k = 0; k < list->count(); ++k) {
        // The code is compared with exactly two characters, as entryCode reads it.
        if (list->itemText(k).left(2) == warehouse.Bodega()) {
            list->setCurrentIndex(k);
            return true;
        }
    }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    return false;
}

std::shared_ptr<clsBodega> StockOptionDialog::warehouseOf(const QComboBox* list) const
{
    const QString code = entryCode(list);
    return code.isEmpty() || !m_warehouses ? nullptr : m_warehouses->Item(code);
}

std::shared_ptr<clsTipoTransaccion> StockOptionDialog::typeOf(const QComboBox* list) const
{
    const QString code = entryCode(list);
    return code.isEmpty() || !m_types ? nullptr : m_types->Item(code);
}

bool StockOptionDialog::takeChoice(const QComboBox* warehouses, const QComboBox* types)
{
    // When either list has no selection, the earlier answers stay untouched.
    if (warehouses->currentIndex() < 0 || types->currentIndex() < 0)
        return false;
    iBodega = warehouseOf(warehouses);
    iTipoT = typeOf(types);
    return true;
}

void StockOptionDialog::run(const std::function<bool()>& accept)
{
    // The connection lasts for one run. Left in place, it would make the next run's click call the
    // previous accept function as well.
    const auto connection = connect(m_continuar, &QPushButton::clicked, this, [this, accept] {
        // A refusal keeps the window open so the entries can be corrected.
        if (!accept())
            return;
        choice = Continuar;
        QDialog::accept();
    });
    exec();
    disconnect(connection);
}

// Esc and the close box come here too: they answer "Salir", never the previous use's answer.
void StockOptionDialog::reject()
{
    // iBodega and iTipoT keep their earlier values here, so callers have to look at choice before
    // using them.
    choice = Salir;
    QDialog::reject();
}

void StockOptionDialog::keyPressEvent(QKeyEvent* event)
{
    // Without a default button Enter moves on to the next control.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // When "Continuar" is the default button, Enter is left to QDialog, which presses it.
    if (enter && !m_continuar->isDefault()) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace nv
