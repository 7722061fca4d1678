#pragma once

#include "app/documents/common/OptionDialog.h"

namespace nv {

class clsBodegas;
class clsEfectivos;
class clsTipoTransacciones;

// What the sales opening and recode dialogs share: the cash boxes (cash kind
// only), the warehouses and the sales types, chosen in `Combo1` to `Combo3`.
class SalesOptionDialog : public OptionDialog {
    Q_OBJECT
protected:
    SalesOptionDialog(const QString& objectName, const QString& caption, Keys keys, const QFont& labelFont,
                      int firstRow, QWidget* parent);

    // Fills the three lists after the refusals; `offeredType` (when not empty)
    // is the one type entry offered. False after a refusal message.
    bool fillLists(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types, const QString& offeredType);
    void readChoice() override;

    QComboBox* m_cash;
    QComboBox* m_warehouse;
    QComboBox* m_type;

private:
    clsEfectivos* m_cashList = nullptr;
    clsBodegas* m_warehouseList = nullptr;
    clsTipoTransacciones* m_typeList = nullptr;
};

}  // namespace nv
