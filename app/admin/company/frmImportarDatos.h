#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace nv {

// "Importar Información": the choice of a table file of the earlier
// accounting system (its chart of accounts "cata*.dbf" or its journal entries
// "cm*.dbf") and the proof that the file can be read. Nothing is imported yet.
class frmImportarDatos : public QDialog {
    Q_OBJECT
public:
    static const QString ChartFilter;
    static const QString EntriesFilter;

    explicit frmImportarDatos(QWidget* parent = nullptr);

    const QString& filter() const { return m_filter; }
    // The file chosen through this window's browse; empty before one.
    const QString& fileName() const { return m_fileName; }

    void browse();
    // Reads the chosen file's header; a file that cannot be read is reported.
    void importFile();

private:
    QString m_filter;
    QString m_fileName;
    QLineEdit* m_path;
};

}  // namespace nv
