/*
 * Lets the user pick a new warehouse and type for a document while its present ones are shown
 * beside them. setOrigin fills the two display boxes, ShowOptions fills the choice lists and runs
 * the window, and readChoice turns the chosen entries into objects in results. ShowOptions must
 * come before readChoice, which uses the collection pointers stored there.
 */
#include "app/documents/stock/frmChangeTransacciones.h"
#include "app/documents/common/FlowNotice.h"

#include "app/documents/stock/StockOptionLists.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace nv {

frmChangeTransacciones::frmChangeTransacciones(QWidget* parent)
    : OptionDialog(QStringLiteral("frmChangeTransacciones"), QStringLiteral("Transacciones"), Keys::Preview, parent)
{
    m_bodega = makeList(QStringLiteral("Combo1"));
    m_tipo = makeList(QStringLiteral("Combo2"));
    m_bodegaOrigen = makeOriginBox(QStringLiteral("Combo3"));
    m_tipoOrigen = makeOriginBox(QStringLiteral("Combo4"));
    const QFont font = recodeLabelFont();
    rows()->addWidget(makeLabel(QStringLiteral("Label3"), QStringLiteral("Codigo Origen"), font), 0, 1);
    rows()->addWidget(makeLabel(QStringLiteral("Label4"), QStringLiteral("Nuevo Codigo"), font), 0, 2);
    rows()->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Bodega:"), font), 1, 0);
    rows()->addWidget(m_bodegaOrigen, 1, 1);
    rows()->addWidget(m_bodega, 1, 2);
    rows()->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("Transacción:"), font), 2, 0);
    rows()->addWidget(m_tipoOrigen, 2, 1);
    rows()->addWidget(m_tipo, 2, 2);
    // Only the lists with the new codes are required; the origin boxes are for display.
    setRequiredLists({m_bodega, m_tipo});
}

void frmChangeTransacciones::setOrigin(const QString& warehouse, const QString& type)
{
    // setEditText has an effect only on an editable combo box, so the origin boxes must stay
    // editable even though they are disabled.
    m_bodegaOrigen->setEditText(warehouse);
    m_tipoOrigen->setEditText(type);
}

void frmChangeTransacciones::ShowOptions(clsBodegas& warehouses, clsTipoTransacciones& types)
{
    // The collections are kept by address and must live until readChoice has looked up the
    // answers.
    m_warehouses = &warehouses;
    m_types = &types;
    if (warehouses.Count() == 0) {
        refuse(missingMaster(QStringLiteral("No hay definida ninguna bodega para el descargo!"), QStringLiteral("Bodegas")));
        return;
    }
    if (types.Count() == 0) {
        refuse(QStringLiteral("No ha definido ningun tipo de transaccion"));
        return;
    }
    fill(*m_bodega, warehouseEntries(warehouses));
    fill(*m_tipo, inventoryTypeEntries(types));
    // Types may be defined while none belongs to the inventory editor, so the filled list is
    // tested as well as the collection.
    if (m_tipo->count() == 0) {
        refuse(QStringLiteral("No existe ninguna transacción..."), Prompter::Icon::Critical);
        return;
    }
    // The first entries, not the document's present ones.
    selectFirst({m_bodega, m_tipo});
    showModal();
}

void frmChangeTransacciones::readChoice()
{
    results.iBodega = m_warehouses->Item(codeOf(*m_bodega));
    results.iTipoT = m_types->Item(codeOf(*m_tipo));
}

}  // namespace nv
