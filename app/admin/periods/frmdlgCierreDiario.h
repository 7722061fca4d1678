#pragma once

#include "app/admin/periods/PeriodDialog.h"

#include <QDateTime>
#include <memory>

class QDateEdit;

namespace nv {

class clsAnno;
class clsEmpresa;

// The daily close: closes the chosen day of the working year and exports
// that day's entries and documents for the other branches through the
// exporter component. "Continuar" is the default button; "Salir" and Esc
// leave with nothing changed.
class frmdlgCierreDiario : public PeriodDialog {
    Q_OBJECT

public:
    static const QString ExporterName;
    // What the person is told when the day closed but its export could not run.
    static QString notExportedText(const QDate& day);

    frmdlgCierreDiario(std::shared_ptr<clsEmpresa> company, std::shared_ptr<clsAnno> year, const QDate& workingDate,
                       const QDateTime& now, QWidget* parent = nullptr);

private:
    void proceed();
    void exportDay(const QDate& day);

    std::shared_ptr<clsEmpresa> m_company;
    std::shared_ptr<clsAnno> m_year;
    QDateEdit* m_day;
};

}  // namespace nv
