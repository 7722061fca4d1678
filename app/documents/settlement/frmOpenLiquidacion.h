#pragma once

#include "controls/widgets/EditorFrame.h"
#include "datalayer/documents/clsTransaccion.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;

namespace nv {

class Grid;
class DocumentEditor;
class clsAnno;
class clsArticulo;
class clsEmpresa;
class clsTransacciones;
class frmModuloVentas;
struct SettledRow;

// "Liquidacion por vendedor": a route salesperson's day. "Abrir" lists the
// warehouse's stock at the end of the day and opens the day's settlement
// (type "87"), stored or new; its lines are typed in the grid and totalled;
// "Guardar" stores it; "Facturar" hands what the day has not invoiced yet to a
// sales editor of its own; the cash frame drives the day's receipts through
// the cash editor. The window keeps the working year current when it loads.
class frmOpenLiquidacion : public EditorFrame {
    Q_OBJECT
public:
    explicit frmOpenLiquidacion(std::shared_ptr<clsAnno> year, QWidget* parent = nullptr);
    ~frmOpenLiquidacion() override;

    enum Mode : qint16 { NoDay = 0, NewSettlement = 1, StoredSettlement = 2 };

    const TransaccionPtr& CurrentSettlement() const { return m_current; }
    qint16 SettlementMode() const { return m_mode; }
    Grid* grid() const { return m_grid; }
    DocumentEditor* salesEditor() const { return m_salesEditor.get(); }

    // The cash frame's operations.
    void RefreshCashList();
    void Add();
    void Edit(TransaccionPtr item);
    void Remove(TransaccionPtr item);
    void PrintDocument();

protected:
    bool save() override;
    void discard() override;
    bool isWindowKey(const QKeyEvent* event) const override;
    void windowKey(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildWindow();
    void buildGrid();
    void connectControls();
    void ListEfectivos();
    clsEmpresa& company() const;
    void openDay();
    void cancelDay();
    void SetClosedState();
    void SetOpenState();
    void ShowArticleLines();
    void ComputeTotals();
    void ReadDocument(clsTransaccion& document) const;
    void SaveArticleLines(clsTransaccion& document) const;
    QHash<QString, std::shared_ptr<clsArticulo>> articlesOf(const QStringList& codes) const;
    QStringList filledCodes() const;
    void invoice();
    void print();
    void validCell(qint16 row, qint16 col, bool& cancel);
    void codeLeft(qint16 row, bool& cancel);
    void quantityLeft(qint16 row);
    void discountLeft(qint16 row);
    void priceLeft(qint16 row);
    void PutPriceLevel(int level);
    void tabChosen();
    void publishCashTab();
    void sortByHeader(int column);
    TransaccionPtr selectedReceipt() const;
    DocumentEditor* cashEditor() const;
    QString warehouseCode() const;
    bool rowFilled(qint16 row) const;
    SettledRow settledRow(qint16 row) const;

    std::shared_ptr<clsAnno> m_year;
    clsTransacciones* m_documents = nullptr;
    TransaccionPtr m_current;
    qint16 m_mode = NoDay;
    std::vector<int> m_rowLineIndex;
    QString m_cashTabAccount;
    bool m_descending = false;

    QComboBox* m_bodegas = nullptr;
    CheckedDateEdit* m_fecha = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_facturar = nullptr;
    QPushButton* m_close = nullptr;
    QTreeWidget* m_stock = nullptr;
    Grid* m_grid = nullptr;
    QGroupBox* m_cashFrame = nullptr;
    QTabBar* m_tabs = nullptr;
    QTreeWidget* m_receipts = nullptr;
    QLineEdit* m_valorNeto = nullptr;
    QLineEdit* m_descuento = nullptr;
    QLineEdit* m_valorExento = nullptr;
    QLineEdit* m_valorImpuesto = nullptr;
    QLineEdit* m_total = nullptr;
    QLineEdit* m_documento = nullptr;
    QLineEdit* m_saldo = nullptr;
    QLineEdit* m_saldoTotal = nullptr;

    std::unique_ptr<DocumentEditor> m_salesEditor;
    QPointer<frmModuloVentas> m_salesChooser;
};

}  // namespace nv
