#pragma once

#include <QDialog>

class QLineEdit;
class QTreeWidget;

namespace nv {

class clsTransacciones;

// The grid of recent sale prices both price windows show ("Fecha", "Numero", "Precio").
class PriceHistoryGrid {
public:
    explicit PriceHistoryGrid(QWidget* parent);
    QTreeWidget* widget() const { return m_grid; }
    // Lists the latest sales of the article to the account, both codes as given.
    void fill(const clsTransacciones& documents, const QString& cuenta, const QString& articulo);
    void clear();
    // The shown price of a row; empty when there is no such row.
    QString price(int row) const;

private:
    QTreeWidget* m_grid;
};

// "Precios por articulo y cliente": the latest prices of one article to one
// account, from the codes typed; the menu's "Consultar precios por cuenta".
class frmDlgShowClienteArticuloVentas : public QDialog {
    Q_OBJECT
public:
    explicit frmDlgShowClienteArticuloVentas(clsTransacciones& documents, QWidget* parent = nullptr);

    // Both codes checked as if typed, the boxes locked, the grid filled; the chosen price, or empty.
    QString ShowList(const QString& codigoArticulo, const QString& cuentaCliente);
    const QString& result() const { return m_result; }
    PriceHistoryGrid& grid() { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void customerLeft();
    void articleLeft();
    void fillWhenBoth();
    void choose(const QString& price);

    clsTransacciones& m_documents;
    QLineEdit* m_cuenta;
    QLineEdit* m_nombreCuenta;
    QLineEdit* m_articulo;
    QLineEdit* m_nombreArticulo;
    PriceHistoryGrid m_grid;
    QString m_result;
};

// "Consulta de precios anteriores": the pop-up of the sales editor's article
// grid; Enter takes the selected row's price, Esc nothing.
class frmDlgConsultarArticuloCuenta : public QDialog {
    Q_OBJECT
public:
    explicit frmDlgConsultarArticuloCuenta(clsTransacciones& documents, QWidget* parent = nullptr);

    QString ShowList(const QString& codigoArticulo, const QString& cuentaCliente);
    PriceHistoryGrid& grid() { return m_grid; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    clsTransacciones& m_documents;
    PriceHistoryGrid m_grid;
    QString m_result;
};

}  // namespace nv
