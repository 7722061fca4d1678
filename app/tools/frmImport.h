#pragma once

#include "exchange/sync/ExchangeImport.h"

#include "app/tools/RunDialog.h"
#include <QPointer>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace nv {

class clsAnno;

// The import window "Importar": choose an exchange file, confirm the branch
// code and copy the file's documents into the working year, one grid row per
// document. While a run goes on nothing else can be pressed and the window
// does not close. "Importar" is enabled only while a file that passed its
// checks is open. A run moves `progress` (the main window's bar) through the
// file's documents.
class frmImport : public RunDialog, private ImportRows {
    Q_OBJECT
public:
    frmImport(std::shared_ptr<clsAnno> year, QWidget* parent = nullptr, QProgressBar* progress = nullptr);
    ~frmImport() override;

protected:
    void reject() override;

private:
    void chooseFile();
    void importar();
    // While a run goes on nothing else can be pressed.
    void lockControls(bool running);

    void clearRows() override;
    void addRow(const QString& control, const QString& documento, const QString& resultado) override;
    void processEvents() override;
    void showProgress(int done, int total) override;

    ExchangeImport m_import;
    QLineEdit* m_path;
    QPushButton* m_choose;
    QLineEdit* m_branch;
    QTableWidget* m_grid;
    QPushButton* m_importar;
    QPushButton* m_cerrar;
    QPointer<QProgressBar> m_progress;
};

// Shows the import window for the working year, modally. Always 0.
qint16 IMPORTAR_REGISTROS(const std::shared_ptr<clsAnno>& year, QWidget* parent, QProgressBar* progress = nullptr);

}  // namespace nv
