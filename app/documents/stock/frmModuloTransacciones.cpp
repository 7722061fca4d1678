/*
 * Asks for the transaction type and warehouse of an inventory document, in two dialogs that share
 * their opening checks and the filling of the type list. In both, ShowOptions stores the
 * collections, fills and preselects the lists and shows the window, and readChoice looks the
 * chosen codes up again. The first dialog also follows the chosen type: a transfer shows the
 * destination list, and choiceAccepted then demands a destination other than the origin.
 * Warehouses set in results beforehand act as presets.
 */
#include "app/documents/stock/frmModuloTransacciones.h"
#include "app/documents/common/FlowNotice.h"

#include "app/documents/stock/StockOptionLists.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <functional>

namespace nv {

namespace {

// These texts are built during static initialisation, so missingMaster must not depend on a
// running application object.
const QString NoWarehouse =
    missingMaster(QStringLiteral("No hay definida ninguna bodega para el descargo!"), QStringLiteral("Bodegas"));
const QString NoType = missingMaster(QStringLiteral("No ha definido ningun tipo de transaccion"), QStringLiteral("Transacciones"));
const QString NoInventoryType = QStringLiteral("No existe ninguna transacción...");
const QString NoDestination = QStringLiteral("Elija la bodega destino del traslado");
const QString SameWarehouse = QStringLiteral("La bodega de origen es la misma que la de destino");

// The checks both dialogs make before their window shows.
bool collectionsUsable(clsBodegas& warehouses, clsTipoTransacciones& types,
                       const std::function<bool(const QString&, Prompter::Icon)>& refuse)
{
    // The value refuse returns becomes the result, so it has to be false for ShowOptions to stop.
    if (warehouses.Count() == 0)
        return refuse(NoWarehouse, Prompter::Icon::None);
    if (types.Count() == 0)
        return refuse(NoType, Prompter::Icon::None);
    return true;
}

// The browser's selected type tab restricts the list to that one type;
// otherwise every inventory type is offered.
void offerTypes(QComboBox& list, clsTipoTransacciones& types, const QStringList& browserOffer,
                bool (*restrict)(QComboBox&, const QStringList&))
{
    // The full list is added only when restrict answers false; a true answer means the list is
    // already settled.
    if (!restrict(list, browserOffer))
        list.addItems(inventoryTypeEntries(types));
}

}  // namespace

frmModuloTransacciones::frmModuloTransacciones(QWidget* parent)
    : OptionDialog(QStringLiteral("frmModuloTransacciones"), QStringLiteral("Transacciones"), Keys::DefaultButton,
                   parent)
{
    m_tipo = makeList(QStringLiteral("Combo2"));
    m_bodega = makeList(QStringLiteral("Combo1"));
    m_destino = makeList(QStringLiteral("cmbBodegaDestino"));
    m_destinoLabel = makeLabel(QStringLiteral("lblBodegaDestino"), QStringLiteral("Bodega destino:"),
                               openingLabelFont());
    rows()->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Transacción:"), openingLabelFont()), 0, 0);
    rows()->addWidget(m_tipo, 0, 1);
    rows()->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("Bodega:"), openingLabelFont()), 1, 0);
    rows()->addWidget(m_bodega, 1, 1);
    rows()->addWidget(m_destinoLabel, 2, 0);
    rows()->addWidget(m_destino, 2, 1);
    // The destination stays hidden until a transfer type is shown.
    m_destino->hide();
    m_destinoLabel->hide();
    // The destination is not among the required lists because only a transfer needs it;
    // choiceAccepted checks it instead.
    setRequiredLists({m_bodega, m_tipo});
    connect(m_tipo, &QComboBox::currentIndexChanged, this, [this] {
        // The pointer is null until ShowOptions has run, so a change of the list before that is
        // ignored.
        if (!m_types)
            return;
        const auto type = m_types->Item(codeOf(*m_tipo));
        // An entry that names no known type leaves the last valid type in results.
        if (type)
            results.iTipoT = type;
        showDestinationFor(type);
    });
}

void frmModuloTransacciones::setWarehouseLocked(bool locked)
{
    // ShowOptions lifts this lock again when no warehouse has been preset.
    m_bodega->setEnabled(!locked);
}

void frmModuloTransacciones::showDestinationFor(const std::shared_ptr<clsTipoTransaccion>& type)
{
    // Without a type the destination keeps its present visibility.
    if (!type)
        return;
    m_destino->setVisible(type->IsTraslado());
    m_destinoLabel->setVisible(type->IsTraslado());
}

void frmModuloTransacciones::ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    m_warehouses = &warehouses;
    m_types = &types;
    const auto refusal = [this](const QString& text, Prompter::Icon icon) { return refuse(text, icon); };
    if (!collectionsUsable(warehouses, types, refusal))
        return;
    fill(*m_bodega, warehouseEntries(warehouses));
    // The destination list holds every warehouse, the origin included, so choiceAccepted has to
    // compare the two.
    fill(*m_destino, warehouseEntries(warehouses));
    const QString offered = browserEntry(DocumentView::Inventory);
    {
        // Quiet only while the list is refilled: the person's changes of type
        // during the modal run below must reach the destination box.
        const QSignalBlocker quiet(m_tipo);
        m_tipo->clear();
        offerTypes(*m_tipo, types, offered.isEmpty() ? QStringList() : QStringList{offered},
                   &OptionDialog::restrictTo);
        selectFirst({m_tipo});
    }
    // The change handler was silenced while the list was filled, so the type offered by the
    // browser must be put into results here. Without an offer, results keeps the type it had.
    if (!offered.isEmpty())
        results.iTipoT = types.Item(codeOf(*m_tipo));
    // Tested after the filter, since a filled collection may hold no inventory type.
    if (m_tipo->count() == 0) {
        refuse(NoInventoryType, Prompter::Icon::Critical);
        return;
    }
    const bool locked = !m_bodega->isEnabled();
    // The first entry is only a starting point. This has to come before selectPreset, or it would
    // replace the preset warehouse.
    selectFirst({m_bodega});
    // A transfer's destination is the person's choice: none is proposed.
    m_destino->setCurrentIndex(-1);
    // A preset warehouse is found by its code; an unknown one leaves the choice free.
    selectPreset(*m_bodega, results.iBodega ? results.iBodega->Bodega() : QString());
    // A locked list without a preset would hold the user to whichever warehouse comes first, so it
    // is opened again.
    if (locked && !results.iBodega)
        m_bodega->setEnabled(true);
    // The destination follows the type the box shows, also on the first opening.
    showDestinationFor(m_tipo->isEnabled() ? types.Item(codeOf(*m_tipo)) : results.iTipoT);
    showModal();
}

bool frmModuloTransacciones::choiceAccepted()
{
    const auto type = m_types ? m_types->Item(codeOf(*m_tipo)) : nullptr;
    // Types that are not transfers need no destination and pass at once.
    if (!type || !type->IsTraslado())
        return true;
    const QString destination = m_destino->currentIndex() < 0 ? QString() : codeOf(*m_destino);
    // With origin 01, destination 02 passes, 01 brings the message about equal warehouses, and no
    // selection brings the one asking for a destination.
    if (!destination.isEmpty() && destination != codeOf(*m_bodega))
        return true;
    prompter()->message(destination.isEmpty() ? NoDestination : SameWarehouse, QString(), Prompter::Icon::Warning,
                        Prompter::Buttons::Ok);
    // The focus goes to the list that has to be corrected.
    m_destino->setFocus();
    return false;
}

void frmModuloTransacciones::readChoice()
{
    // The codes are looked up in the collections stored by ShowOptions, which must still exist
    // when the choice is read.
    results.iBodega = m_warehouses->Item(codeOf(*m_bodega));
    results.iTipoT = m_types->Item(codeOf(*m_tipo));
    // Read whether the destination is shown or not.
    results.iBodegaDestino = m_warehouses->Item(codeOf(*m_destino));
}

frmdlgTrasladoBodega::frmdlgTrasladoBodega(QWidget* parent)
    : OptionDialog(QStringLiteral("frmdlgTrasladoBodega"), QStringLiteral("Transacciones"), Keys::DefaultButton,
                   parent)
{
    m_bodega = makeList(QStringLiteral("Combo1"));
    m_tipo = makeList(QStringLiteral("Combo2"));
    rows()->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Bodega a salir:"), openingLabelFont()), 0, 0);
    rows()->addWidget(m_bodega, 0, 1);
    rows()->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("Bodega destino:"), openingLabelFont()), 1, 0);
    rows()->addWidget(m_tipo, 1, 1);
    setRequiredLists({m_bodega, m_tipo});
}

void frmdlgTrasladoBodega::ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    m_warehouses = &warehouses;
    m_types = &types;
    const auto refusal = [this](const QString& text, Prompter::Icon icon) { return refuse(text, icon); };
    if (!collectionsUsable(warehouses, types, refusal))
        return;
    fill(*m_bodega, warehouseEntries(warehouses));
    const QString offered = browserEntry(DocumentView::Inventory);
    // No handler is connected to this list, so it can be refilled without blocking its signals.
    m_tipo->clear();
    offerTypes(*m_tipo, types, offered.isEmpty() ? QStringList() : QStringList{offered}, &OptionDialog::restrictTo);
    // A type offered by the browser goes into results before the window opens; readChoice sets it
    // again from the list.
    if (!offered.isEmpty())
        results.iTipoT = types.Item(codeOf(*m_tipo));
    if (m_tipo->count() == 0) {
        refuse(NoInventoryType, Prompter::Icon::Critical);
        return;
    }
    // The first entries are selected before the preset, so a warehouse already in results has the
    // last word.
    selectFirst({m_bodega, m_tipo});
    selectPreset(*m_bodega, results.iBodega ? results.iBodega->Bodega() : QString());
    showModal();
}

void frmdlgTrasladoBodega::readChoice()
{
    // Replaces the preset warehouse in results with the one chosen in the list.
    results.iBodega = m_warehouses->Item(codeOf(*m_bodega));
    results.iTipoT = m_types->Item(codeOf(*m_tipo));
}

}  // namespace nv
