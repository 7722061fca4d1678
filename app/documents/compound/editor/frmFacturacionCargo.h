#pragma once

#include "app/documents/common/DocumentEditorFrame.h"
#include "app/documents/compound/editor/CompoundLineCheck.h"
#include "app/documents/compound/editor/CompoundSaveRoad.h"
#include "app/documents/common/RowwiseTotals.h"
#include "app/documents/sales/SalesPrintBag.h"
#include "app/shell/ListWindow.h"
#include "datalayer/documents/clsTMTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "runtime/Currency.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace nv {

class AccountFields;
class ChargesGrid;
class CheckedDateEdit;
class CheckedLineEdit;
class Grid;

// The compound invoice editor's window: header, article lines and charges on
// two tabs, the buttons and the grand totals, with the window's keys. What
// touches the year (numbers, reading and writing the bundle, printing) comes
// from the binding; without one the commands that need it are not offered.
class frmFacturacionCargo : public DocumentEditorFrame, public UnsavedWork, private CompoundSaveRoad::Port {
    Q_OBJECT
public:
    // What the window needs of the working year.
    class Binding {
    public:
        virtual ~Binding() = default;
        virtual bool numberInUse(const QString& number) = 0;
        virtual QString nextNumber() = 0;
        virtual bool lacksLedgerAccount() = 0;
        virtual bool fillBundle() = 0;
        virtual CompoundSaveRoad::Written writeBundle(CompoundSaveRoad::Mode mode) = 0;
        virtual void print() = 0;
        virtual bool addCycleOption() const = 0;
        virtual void startNext() = 0;
        // The cell checks of the article grid with the current customer and company options.
        virtual CompoundLineCheck lineCheck(int row) = 0;
        // The user's right to change prices.
        virtual bool mayChangePrices() = 0;
        // The article's five sale prices; none for a code that names no article.
        virtual std::optional<std::array<double, 5>> articlePrices(const QString& code) = 0;
        // The invoice totals from the line grid (ComputeTotals).
        virtual void computeTotals() = 0;
        // The charges grid's look-ups (see ChargesGrid::Hooks).
        virtual CuentaClientePtr chargeAccount(const QString& code) = 0;
        virtual void addAccount(const QString& code) = 0;
        virtual bool chargeStored(const QString& code) = 0;
        virtual QString customerReference() = 0;
        virtual void showAccounts() = 0;  // Ctrl+F2, for consultation
        virtual void showArticles() = 0; // Ctrl+F3
        // The header's account box: the invoice takes the customer (with the
        // ledger-account warning); the branch box names its branches.
        virtual void customerChosen(const CuentaClientePtr& account) = 0;
        virtual CuentaClientePtr customer() = 0;
        virtual void branchChosen(const SucursalPtr& branch) = 0;
        // The name of the customer's salesperson for the combo; empty to keep the combo.
        virtual QString customerSalesperson(const CuentaClientePtr& account) = 0;
        // The invoice's own number, proposed or stored.
        virtual QString invoiceNumber() = 0;
        // The stored bundle that holds the invoice of the number; none when none does.
        virtual TMTransaccionPtr holdingBundle(const QString& number) = 0;
        // Shows a stored bundle in place of the one in the window.
        virtual void editBundle(const TMTransaccionPtr& bundle) = 0;
    };

    static constexpr int LineColumns = 9;
    static constexpr int LineRows = 26;

    explicit frmFacturacionCargo(QWidget* parent = nullptr);
    ~frmFacturacionCargo() override;

    void setBinding(Binding* binding);
    CompoundSaveRoad& road() { return m_road; }
    ChargesGrid& charges() const { return *m_charges; }
    Grid& lines() const { return *m_lines; }

    // The company's figures the window uses: tax rate and withholding class (Attrib14).
    void setCompanyRules(Currency taxRate, int withholdingClass);
    // Read-only: the caption says so, nothing may be changed or saved.
    // `closedDay`: read-only because the document's day is closed, which the caption says.
    void setReadOnly(bool readOnly, bool closedDay = false);
    // The header boxes as the save reads them; `totalB` is the charges total.
    CompoundHeaderForm headerForm() const;
    // The article grid's rows 1 on.
    QList<CompoundGridRow> lineRows() const;
    // The same with only what the totals read: code, discount, total and tax marker.
    QList<CompoundGridRow> totalsRows() const;
    // The rows' tax markers (column 8), rewritten by the totals.
    void setLineMarker(int row, const QString& marker);
    // The invoice totals boxes and the grand totals.
    void showInvoiceTotals(const RowwiseTotals& totals);
    // Freight and weights of Ctrl+U, for this bundle's print only.
    const SalesPrintExtras& extras() const { return m_extras; }
    // A change of company or year: unsaved work is saved, dropped or kept as the user says.
    bool settleUnsavedWork() override { return settleUnsaved(); }

    // A bundle's header boxes, article rows and charges; the combos list the lookups' names.
    // A voucher-range type shows its last number and calls the number the first.
    void showNumberRange(bool range);
    void showBundle(const CompoundHeaderForm& header, const CompoundLookups& lookups,
                    const QList<CompoundGridRow>& rows, const clsTMTransaccion& bundle);
    // The invoice total box as ComputeTotals left it; the grand totals follow.
    void setInvoiceTotal(const QString& text);

    // Ctrl+Q: every non-zero price without the tax, again at each press.
    void removeTaxFromPrices();
    // Ctrl+1..5: the article's price of that level into the current row.
    void PutPriceLevel(int level);

protected:
    void DocumentAction(qint16 mode) override;
    bool save() override;
    bool isEditorKey(const QKeyEvent* event) const override;
    void editorKey(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildHeader();
    void buildTabs();
    void buildFooter();
    void setupLineGrid();
    void chargesTotalChanged(Currency total);
    void validCell(qint16 row, qint16 col, bool& cancel);
    void showStock(const std::optional<StockLabel>& label);
    void connectHeader();
    void blankAccount();
    void accountFound(const CuentaClientePtr& account, const QString& typed);
    bool numberLeft();
    void perceptionLeft();
    bool needsBinding() const;
    bool pricesAllowed() const;
    static int priceLevelKey(const QKeyEvent* event);

    // The save road's view of the window.
    QString numberText() const override;
    QString accountText() const override;
    bool readOnly() const override { return m_readOnly; }
    bool unsaved() const override { return isDirty(); }
    bool numberInUse(const QString& number) override;
    void proposeNextNumber() override;
    void focusNumber() override;
    bool lacksLedgerAccount() override;
    bool fillBundle() override;
    CompoundSaveRoad::Written writeBundle(CompoundSaveRoad::Mode mode) override;
    void print() override;
    bool addCycleOption() const override;
    void startNext() override;
    void hide() override { hideWindow(); }

    CompoundSaveRoad m_road{*this};
    std::unique_ptr<AccountFields> m_fields;
    SalesPrintExtras m_extras;
    QString m_descuento;  // the lines' discount, which no box shows
    Currency m_chargesTotal;
    Binding* m_binding = nullptr;
    bool m_readOnly = false;
    Currency m_taxRate;
    int m_withholdingClass = 0;

    QComboBox* m_vendedor = nullptr;
    QComboBox* m_formaPago = nullptr;
    CheckedDateEdit* m_fecha = nullptr;
    CheckedLineEdit* m_documento = nullptr;
    QLabel* m_documentoLabel = nullptr;
    QLabel* m_numeroFinLabel = nullptr;
    CheckedLineEdit* m_numeroFin = nullptr;
    CheckedLineEdit* m_referencia = nullptr;
    CheckedLineEdit* m_cuenta = nullptr;
    QLineEdit* m_nombre = nullptr;
    CheckedLineEdit* m_subCliente = nullptr;
    QLineEdit* m_sucursal = nullptr;
    QLineEdit* m_direccion = nullptr;
    QLabel* m_existencia = nullptr;
    QTabWidget* m_tabs = nullptr;
    Grid* m_lines = nullptr;
    QLineEdit* m_concepto = nullptr;
    QLineEdit* m_valorNeto = nullptr;
    QLineEdit* m_valorExento = nullptr;
    QLineEdit* m_valorImpuesto = nullptr;
    QLineEdit* m_valorPercepcion = nullptr;
    QLineEdit* m_valorPercepcionB = nullptr;
    QLabel* m_label13 = nullptr;
    QLineEdit* m_total = nullptr;
    ChargesGrid* m_charges = nullptr;
    QLineEdit* m_totalB = nullptr;
    QLineEdit* m_total1 = nullptr;
    QLineEdit* m_total2 = nullptr;
    QLineEdit* m_totalg = nullptr;
    QPushButton* m_imprimir = nullptr;
    QPushButton* m_guardar = nullptr;
    QPushButton* m_cerrar = nullptr;
};

}  // namespace nv
