#pragma once

#include "app/admin/periods/PeriodDialog.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QRadioButton;

namespace nv {

// The month-close period dialog: a date range inside one month of the working
// year, or a range of whole months. "Actualizar" accepts (Flag), "Cancelar",
// Esc and the close box leave Flag false.
class frmCierreMensual : public PeriodDialog {
    Q_OBJECT

public:
    // Defaults from the working date; "Actualizar" is the default button
    // exactly when `defaultButton`.
    frmCierreMensual(const QDate& workingDate, bool defaultButton, QWidget* parent = nullptr);

    bool Flag = false;

    void accept() override;

    bool byDates() const;
    QDate firstDate() const;
    QDate lastDate() const;
    int firstMonth() const;
    int lastMonth() const;

protected:
    // The pickers and the month lists.
    bool entersMoveOn(const QWidget* focused) const override;

private:
    void chooseRow(bool dates);
    // The refusal's text, empty when the date range is accepted.
    QString dateRangeFault() const;

    int m_workingYear;
    QRadioButton* m_option1;
    QRadioButton* m_option2;
    QDateEdit* m_picker1;
    QDateEdit* m_picker2;
    QComboBox* m_combo1;
    QComboBox* m_combo2;
};

}  // namespace nv
