#pragma once

#include <QString>

namespace nv {

class clsTipoTransaccion;

// How the editor arranges itself for a document type: the article grid for
// types that post to stock (and "95"), the compact header amounts otherwise.
struct InventoryArrangement {
    bool grid = false;
    bool taxEnabled = false;
    bool termEnabled = false;
    bool exemptAndDiscountEnabled = false;  // compact only
    bool grossShown = false;                // compact only
    bool salespersonShown = false;          // compact only
    bool finalNumberShown = false;          // compact only
    bool bookDateShown = false;             // compact only
    bool withholding = false;  // only the perception box takes input; the reference is shown
    bool serialAnnexShown = false;
};

InventoryArrangement inventoryArrangement(const clsTipoTransaccion& type, bool serialModule);

// The type whose lines are kept although it posts nothing to stock.
inline const QString LinesWithoutStockType = QStringLiteral("95");
// The transfer out whose destination is asked; its transfer in is "89".
inline const QString TransferOutType = QStringLiteral("88");

}  // namespace nv

namespace nv {

// A document may take another type only when both post alike: to the
// ledger, to receivables, to payables and to stock.
bool recodeCompatible(const clsTipoTransaccion& from, const clsTipoTransaccion& to);

}  // namespace nv
