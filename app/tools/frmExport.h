#pragma once

#include "app/tools/RunDialog.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace nv {

class clsSincExport;

// The export window "Exportar": the company file, the branch code, the period
// (the current month at first) and the kinds of records; "Generar" runs the
// branch export of `exporter` and closes the window.
class frmExport : public RunDialog {
    Q_OBJECT
public:
    frmExport(clsSincExport& exporter, QWidget* parent = nullptr);
    ~frmExport() override;

    // The kinds the boxes ask for: both 0, the journal alone 2, otherwise 1.
    qint32 inclRecords() const;

private:
    void generar();

    clsSincExport& m_exporter;
    QLineEdit* m_fileName;
    QLineEdit* m_sucursal;
    QDateEdit* m_first;
    QDateEdit* m_last;
    QCheckBox* m_partidas;
    QCheckBox* m_transacciones;
    QPushButton* m_generar;
    QPushButton* m_cerrar;
};

// Shows the export window for the exporter's company, modally.
void SincExportDataUI(clsSincExport& exporter, QWidget* parent);

}  // namespace nv
