#pragma once

#include "exchange/sync/ExchangeImport.h"

#include "app/tools/RunDialog.h"
#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace nv {

class clsAnno;

// The import window "Importar": choose an exchange file, confirm the branch
// code and copy the file's documents into the working year, one grid row per
// document. While a run goes on nothing else can be pressed and the window
// does not close.
class frmImport : public RunDialog, private ImportRows {
    Q_OBJECT
public:
    frmImport(std::shared_ptr<clsAnno> year, QWidget* parent = nullptr);
    ~frmImport() override;

protected:
    void reject() override;

private:
    void chooseFile();
    void importar();
    // While a run goes on nothing else can be pressed.
    void lockControls(bool running);

    void clearRows() override;
    int addRow(const QString& control, const QString& documento) override;
    void setDocumento(int row, const QString& documento) override;
    void setResultado(int row, const QString& resultado) override;
    void processEvents() override;

    ExchangeImport m_import;
    QLineEdit* m_path;
    QPushButton* m_choose;
    QLineEdit* m_branch;
    QTableWidget* m_grid;
    QPushButton* m_importar;
    QPushButton* m_cerrar;
};

// Shows the import window for the working year, modally. Always 0.
qint16 IMPORTAR_REGISTROS(const std::shared_ptr<clsAnno>& year, QWidget* parent);

}  // namespace nv
