#pragma once

#include "app/admin/periods/PeriodDialog.h"

#include <memory>

class QDateEdit;

namespace nv {

class clsAnno;

// The range of days to close or to reopen in a working year. "Aceptar"
// closes (or reopens) every day from the first date to the last and closes
// the dialog; a failure leaves it open for another try. The pickers stay in
// the working year.
class frmOpenLockDates : public PeriodDialog {
    Q_OBJECT

public:
    frmOpenLockDates(std::shared_ptr<clsAnno> year, const QDate& today, QWidget* parent = nullptr);

    // Shown modally in the mode of closing days, or of reopening them.
    void Add();
    void Remove();

private:
    void save();

    std::shared_ptr<clsAnno> m_year;
    bool m_closing = true;
    QDateEdit* m_first;
    QDateEdit* m_last;
};

}  // namespace nv
