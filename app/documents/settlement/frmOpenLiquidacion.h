#pragma once

#include "controls/lists/ShownVersions.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/documents/clsTransaccion.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class Grid;
class DocumentEditor;
class clsAnno;
class clsArticulo;
class clsEmpresa;
class clsTransacciones;
class SettlementStockModel;
class frmModuloVentas;
struct DocumentListRow;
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

    // The cash frame's operations. A refill keeps the selected receipt, or
    // selects the one of `control` when it is listed.
    void RefreshCashList(const QString& control = QString());
    void Add();
    void Edit(TransaccionPtr item);
    void Remove(TransaccionPtr item);
    void PrintDocument();

protected:
    bool save() override;
    void discard() override;
    // A day is chosen by its date: the window opens there, Enter going on to "Abrir".
    QWidget* openingControl() const override;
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
    // The document of the selected receipt row for "Abrir" and "Eliminar",
    // read afresh and carrying the version the list showed: none when no row
    // is selected, or (the person told, the row shown as it is now) when the
    // row no longer shows what is stored or its record moved since.
    TransaccionPtr receiptAsShown();
    QTreeWidgetItem* receiptRow(const QString& control) const;
    void showReceipt(QTreeWidgetItem& item, const DocumentListRow& row);
    // Runs a command of the cash editor on `document`; a write it refused
    // because the receipt moved leaves its row as the receipt is now.
    void onReceipt(const TransaccionPtr& document, const std::function<void()>& command);
    void refreshReceiptRow(const QString& control);
    // What the window shows of the stored day follows every write of the
    // year's documents: the receipts and the balances.
    void followStored(const TransaccionPtr& document);
    void showBalances();
    static bool isStored(const clsTransaccion& document);
    DocumentEditor* cashEditor() const;
    QString warehouseCode() const;
    bool rowFilled(qint16 row) const;
    SettledRow settledRow(qint16 row) const;

    std::shared_ptr<clsAnno> m_year;
    clsTransacciones* m_documents = nullptr;
    TransaccionPtr m_current;
    qint16 m_mode = NoDay;
    bool m_dayOpen = false;
    ShownVersions m_versions;
    std::vector<int> m_rowLineIndex;
    QString m_cashTabAccount;
    bool m_descending = false;
    int m_nameWidth = 0;  // the cash account column's share of the list

    QComboBox* m_bodegas = nullptr;
    CheckedDateEdit* m_fecha = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_facturar = nullptr;
    QPushButton* m_close = nullptr;
    QTreeView* m_stock = nullptr;
    SettlementStockModel* m_stockRows = nullptr;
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
