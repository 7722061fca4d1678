#pragma once

#include "app/documents/stock/PurchaseTotals.h"
#include "runtime/Currency.h"

#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace nv {

class AutoText;
class clsTransaccion;

// The amount frame of the inventory and purchase editor: gross, discount,
// sub-total, perception, exempt value, tax, total and balance, each shown in
// the amount format given.
struct StockAmountBoxes {
    // The face of a box the person does not type in.
    static constexpr quint32 ButtonFace = 0x8000000Fu;

    QFrame* frame = nullptr;
    AutoText* valorBruto = nullptr;
    AutoText* descuento = nullptr;
    AutoText* subTotal = nullptr;
    AutoText* valorPercepcion = nullptr;
    AutoText* valorExento = nullptr;
    AutoText* valorImpuesto = nullptr;
    AutoText* total = nullptr;
    AutoText* saldo = nullptr;
    QLabel* grossLabel = nullptr;

    static StockAmountBoxes build(QWidget* window);
    // The grid arrangement keeps one column, the compact one lays two.
    void arrange(bool grid);
    // The amounts a document was stored with.
    void showStored(const clsTransaccion& document, const QString& format);
    void show(const PurchaseAmounts& amounts, Currency balance, const QString& format);
    // The total again from the boxes as they stand.
    void refreshTotal(const QString& format);

    static Currency amount(const AutoText* box);

private:
    QGridLayout* m_layout = nullptr;
};

}  // namespace nv
