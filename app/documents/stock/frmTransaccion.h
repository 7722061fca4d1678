#pragma once

#include "app/documents/common/DocumentEditor.h"
#include "app/documents/common/HeaderBoxes.h"
#include "app/documents/common/OfferedNumber.h"
#include "app/documents/stock/InventoryArrangement.h"
#include "app/documents/stock/PurchaseTotals.h"
#include "app/documents/stock/StockAmountBoxes.h"
#include "app/shell/ListWindow.h"
#include "app/documents/common/DocumentEditorFrame.h"

#include <QPointer>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace nv {

class AccountFields;
class AutoText;
class clsCuentaCliente;
class frmOpenCuentaCliente;
class Grid;
class StockGridLines;
class clsBodega;
class clsEmpresa;
class clsTipoTransaccion;
class frmModuloTransacciones;
class frmOpenPartida;

// The editor of inventory and purchase documents (types of editor kind 0):
// the header, the article grid for types that post to stock (and "95") or
// the typed amounts of the compact arrangement, the totals with tax and
// perception, and the save road through the year's document collection,
// which stores, posts and links the journal entry in one transaction.
class frmTransaccion : public DocumentEditorFrame, public DocumentEditor, public UnsavedWork {
    Q_OBJECT
public:
    explicit frmTransaccion(QWidget* parent = nullptr);
    ~frmTransaccion() override;

    // The protocol of the document browser.
    void setMainCatalog(clsTransacciones* documents) override;
    void Add() override;
    // A new document of the type and warehouse given by code, without the
    // option dialog except for the destination of a "88" transfer.
    void AddWithDefaults(const QString& warehouse, const QString& type);
    void Edit(const TransaccionPtr& document) override;
    void Remove(const TransaccionPtr& document) override;
    void Anular(const TransaccionPtr& document) override;
    void ChangeHeader(const TransaccionPtr& document) override;
    void PrintItem(const TransaccionPtr& document) override;
    bool hasCambiarNumero() const override { return true; }
    void CambiarNumero(const TransaccionPtr& document) override;
    bool hasSerialAnnex() const override { return true; }
    void PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr& document) override;
    bool isShown() const override { return EditorFrame::isShown(); }
    void hideEditor() override { hideWindow(); }
    bool settleUnsaved() override { return EditorFrame::settleUnsaved(); }
    bool settleUnsavedWork() override { return EditorFrame::settleUnsaved(); }
    void yearChanged(clsTransacciones* documents, clsPartidas* journal) override;
    QString documentControl() const override;

    // 1 while a new document is entered, 2 while a stored one is shown.
    int openMode() const { return m_openMode; }
    Grid* grid() const { return m_grid; }
    frmModuloTransacciones& options();

protected:
    bool save() override;
    void DocumentAction(qint16 mode) override;
    bool isEditorKey(const QKeyEvent* event) const override;
    void editorKey(QKeyEvent* event) override;
    void discard() override;

private:
    struct Settings {
        QString unitFormat = QStringLiteral("#,##0.0000");
        QString amountFormat = QStringLiteral("#,##0.00;(#,##0.00);0.00");
        int decimals = 2;
        QString withholdingBooks = QStringLiteral("2");
    };

    // The editor's own commands, by their keys.
    void command(int key, Qt::KeyboardModifiers modifiers);
    void buildContextMenu();
    void buildControls();
    void buildGrid();
    void arrange(bool grid);
    void placeHeader(bool grid);
    void connectFields();
    void connectGrid();
    clsEmpresa& company() const;
    void readSettings();
    bool mayOpen(const QString& right);
    bool startNew(const std::shared_ptr<clsTipoTransaccion>& type, const std::shared_ptr<clsBodega>& warehouse,
                  const std::shared_ptr<clsBodega>& destination);
    void newDocument();
    void fillCombos();
    void showDocument();
    void showArticleLines();
    void readDocument();
    void applyTypeLayout();
    void setLocked(bool locked);
    void present();
    void leave();
    // The type and warehouse, and for a transfer out its destination.
    QString caption() const;
    void release();

    // Header rules.
    void accountChosen(const std::shared_ptr<clsCuentaCliente>& account);
    void openAccountEditor(const QString& code);
    void numberDeparture();
    bool finalNumberDeparture();
    void dateDeparture();
    void warnBlankSupplierAccount();

    // Lines.
    void quantityCellValid(qint16 row);
    void editLineSerials();

    // Totals.
    PurchaseTaxRules taxRules() const;
    int termDays() const;
    std::optional<Currency> keptTax(Currency gross) const;
    void computeTotals();
    void computeHeaderTotals();
    void showAmounts(const PurchaseAmounts& amounts);
    void refreshTotal();
    void removeIncludedTax();
    void convertCurrency(bool divide);

    // Save road: 1 print, 2 save.
    bool documentAction(int mode);
    bool complete();
    bool storeDocument();
    // The journal entry of the document on screen.
    bool mustShowEntry() const;
    // Reviews the entry the save posted; false when the editor moved on meanwhile.
    bool reviewEntry();
    void openEntry();
    QString ownNumber() const;
    void refuseTakenNumber();

    QString amountText(Currency amount) const;

    // Header.
    QFrame* m_frame1;
    QFrame* m_frame3;
    QGridLayout* m_headerLayout;
    QGridLayout* m_windowLayout;
    CheckedDateEdit* m_fechaLibro;
    CheckedDateEdit* m_fecha;
    AutoText* m_documento;
    CheckedLineEdit* m_numeroFin;
    QComboBox* m_formaPago;
    AutoText* m_referencia;
    QComboBox* m_vendedor;
    QLabel* m_label14;
    QLabel* m_label16;
    QLabel* m_label17;
    QLabel* m_label18;
    Grid* m_grid;
    QPlainTextEdit* m_concepto;
    StockAmountBoxes m_amounts;
    AccountBoxes m_account;
    SaveButtons m_buttons;
    QPushButton* m_partida;
    QCheckBox* m_anexoSeries;

    clsTransacciones* m_documents = nullptr;
    TransaccionPtr m_current;
    std::shared_ptr<clsTipoTransaccion> m_type;
    std::shared_ptr<clsBodega> m_warehouse;
    std::shared_ptr<clsBodega> m_destination;
    int m_openMode = 0;
    bool m_readOnly = false;
    bool m_addCycle = false;
    bool m_withholdingFlag = false;
    // The proposed number, to tell it from a typed one at save.
    OfferedNumber m_proposal;
    Currency m_cachedGross;
    InventoryArrangement m_arrangement;
    std::unique_ptr<StockGridLines> m_lines;
    Settings m_settings;
    std::unique_ptr<frmModuloTransacciones> m_options;
    std::unique_ptr<AccountFields> m_fields;
    QPointer<frmOpenCuentaCliente> m_accountEditor;
    QPointer<frmOpenPartida> m_entryWindow;
};

}  // namespace nv
