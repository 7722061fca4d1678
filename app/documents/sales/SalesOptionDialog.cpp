/*
 * Lets the user pick a cash box, a warehouse and a sales type from three combo boxes. The
 * constructor builds the rows empty, `fillLists` fills them from the caller's collections or
 * refuses with a message, and `readChoice` turns the selected entries back into objects in
 * `results`. `fillLists` has to run before `readChoice`, because it sets the collection pointers
 * that the lookup uses.
 */
#include "app/documents/sales/SalesOptionDialog.h"
#include "app/documents/common/FlowNotice.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"

#include <QComboBox>
#include <QGridLayout>

namespace nv {

namespace {

// Cash boxes of this kind take sales (2 are banks, 3 credit cards).
constexpr qint16 CashKind = 1;

}  // namespace

SalesOptionDialog::SalesOptionDialog(const QString& objectName, const QString& caption, Keys keys,
                                     const QFont& labelFont, int firstRow, QWidget* parent)
    : OptionDialog(objectName, caption, keys, parent),
      m_cash(makeList(QStringLiteral("Combo1"))),
      m_warehouse(makeList(QStringLiteral("Combo2"))),
      m_type(makeList(QStringLiteral("Combo3")))
{
    const char* labels[] = {"Caja:", "Bodega:", "Documento:"};
    // Both arrays run in the same order and pair by index, so a new row has to be added to each
    // and to the loop's bound.
    QComboBox* lists[] = {m_cash, m_warehouse, m_type};
    for (int i = 0; i < 3; ++i) {
        rows()->addWidget(makeLabel(QStringLiteral("Label%1").arg(i + 1), QString::fromLatin1(labels[i]), labelFont),
                          firstRow + i, 0);
        // Lists go in column 2, leaving column 1 between them and the labels; `firstRow` leaves
        // the rows above free for a derived dialog.
        rows()->addWidget(lists[i], firstRow + i, 2);
    }
    setRequiredLists({m_cash, m_warehouse, m_type});
}

bool SalesOptionDialog::fillLists(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types,
                                  const QString& offeredType)
{
    // Only the addresses are kept, so the three collections must outlive the dialog's last
    // `readChoice`.
    m_cashList = &cash;
    m_warehouseList = &warehouses;
    m_typeList = &types;
    // Empty masters are refused before any list is filled, warehouses first, so the user sees one
    // message at a time.
    if (warehouses.Count() == 0)
        return refuse(missingMaster(QStringLiteral("No hay definida ninguna bodega para el descargo?"), QStringLiteral("Bodegas")));
    if (types.Count() == 0)
        return refuse(missingMaster(QStringLiteral("No ha definido ningun tipo de transaccion"), QStringLiteral("Transacciones")));
    QStringList boxes;
    for (const auto& box : cash) {
        if (box->Tipo() == CashKind)
            boxes << entry(box->Efectivo(), box->Nombre());
    }
    fill(*m_cash, boxes);
    // Tested on the filtered entries and not on the collection's count: a company with only banks
    // and credit cards has cash records but no box for sales.
    if (boxes.isEmpty())
        return refuse(missingMaster(QStringLiteral("No existe definido ningun movimiento de ventas"),
                                    QStringLiteral("Efectivos (una cuenta de tipo Efectivo)")),
                      Prompter::Icon::Critical);
    QStringList stores;
    for (const auto& warehouse : warehouses)
        stores << entry(warehouse->Bodega(), warehouse->Nombre());
    fill(*m_warehouse, stores);
    // When `restrictTo` answers false, the list is filled with the types marked for sales instead.
    if (!restrictTo(*m_type, offeredType.isEmpty() ? QStringList() : QStringList{offeredType})) {
        QStringList sales;
        for (const auto& type : types) {
            if (type->AppVentas())
                sales << entry(type->Codigo(), type->Nombre());
        }
        fill(*m_type, byCode(sales));
    }
    // Checked on the widget, so it covers both the restricted list and the full one.
    if (m_type->count() == 0)
        return refuse(missingMaster(QStringLiteral("No existe ninguna transacción de ventas"),
                                    QStringLiteral("Transacciones (un tipo con \"Aplica a Ventas\")")),
                      Prompter::Icon::Critical);
    selectFirst({m_cash, m_warehouse, m_type});
    return true;
}

void SalesOptionDialog::readChoice()
{
    // The code of the selected entry is the key into the collection it was filled from.
    results.iEfectivo = m_cashList->Item(codeOf(*m_cash));
    results.iBodega = m_warehouseList->Item(codeOf(*m_warehouse));
    results.iTipoT = m_typeList->Item(codeOf(*m_type));
}

}  // namespace nv
