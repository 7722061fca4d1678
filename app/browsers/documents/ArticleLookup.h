#pragma once

#include <QDialog>

class QLineEdit;

namespace nv {

class clsArticulos;

// "Consulta de Articulo": the main facts of one article of the year, found by
// its code or by one of its serial numbers ("Consultar Articulo").
class frmDlgConsultaArticulo : public QDialog {
    Q_OBJECT
public:
    explicit frmDlgConsultaArticulo(clsArticulos& articles, QWidget* parent = nullptr);

    // "Buscar": by the serial when one is typed, else by the code.
    void search();

private:
    void clearResults();

    clsArticulos& m_articles;
    QLineEdit* m_serie;
    QLineEdit* m_codigo;
    QList<QLineEdit*> m_results;
};

// The one-line box the sales editor's grid edits a cell's text in: Enter or
// "X" keeps the text, Esc does nothing.
class frmTextbox : public QDialog {
    Q_OBJECT
public:
    explicit frmTextbox(QWidget* parent = nullptr);

    QString ReturnValue;
    // Shows ReturnValue for editing and answers the dialog's result.
    int showModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keep();

    QLineEdit* m_text;
};

}  // namespace nv
