#pragma once

#include "app/documents/sales/SalesPrintBag.h"

#include <QDialog>

class QLineEdit;

namespace nv {

// "Valores Adicionales": freight and insurance, net and gross weight, which
// only the printed document carries.
class frmCustom1 : public QDialog {
    Q_OBJECT
public:
    explicit frmCustom1(QWidget* parent = nullptr);

    // Shows the values, lets the user change them and reads them back in
    // order; a text that is no amount raises the conversion error, that value
    // and the ones after it keep what they were.
    void edit(SalesPrintExtras& extras);

private:
    QLineEdit* m_text1;
    QLineEdit* m_text2;
    QLineEdit* m_text3;
};

}  // namespace nv
