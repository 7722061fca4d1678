#pragma once

#include "app/documents/sales/SalesDocumentPrint.h"
#include "app/documents/sales/SalesSettings.h"
#include "app/documents/sales/SalesTotals.h"
#include "app/documents/common/DocumentEditorFrame.h"
#include "app/documents/common/HeaderBoxes.h"
#include "app/documents/common/LineRowStores.h"
#include "app/documents/common/OfferedNumber.h"
#include "app/documents/common/SalesNumberProposal.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsCuentaSucursales.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace nv {

class AccountFields;
class AutoText;
class frmOpenCuentaCliente;
class Grid;
class SalesArticleLine;
class SalesGridLines;
class SalesLineEntry;
class SalesTotalsFrame;
class clsBodega;
class clsDetRangoSeries;
class clsDetSeries;
class clsEfectivo;
class clsEmpresa;
class clsFormaPago;
class clsTipoTransaccion;
class clsTransacciones;

// The sales document editor: header, customer, the article lines in the grid,
// the totals with tax and perception, and the road that stores, posts and
// prints the document through the year's document collection. One window per
// editor instance, reused from one document to the next.
class frmFacturacion : public DocumentEditorFrame {
    Q_OBJECT
public:
    explicit frmFacturacion(QWidget* parent = nullptr);
    ~frmFacturacion() override;

    void setMainCatalog(clsTransacciones* documents);
    clsTransacciones* documents() const { return m_documents; }

    // A new document of the chosen type, cash box and warehouse, numbered by its counter.
    void openNew(const std::shared_ptr<clsTipoTransaccion>& type, const std::shared_ptr<clsEfectivo>& cash,
                 const std::shared_ptr<clsBodega>& warehouse);
    // A new document built elsewhere (a settled day's invoice): its type, cash
    // box, warehouse and number as given (a blank number takes its counter's),
    // shown unsaved. Without a type, cash box or warehouse it raises ObjectNotSet.
    void openPrepared(const TransaccionPtr& document);
    // A stored document; read-only when `readOnly` (payments applied, or no edit right).
    void openStored(const TransaccionPtr& document, bool readOnly);
    // Drops the document and any add cycle (the year changed, or the user left).
    void release();

    // Print (1), save (2) or leave (3); true when a document was stored (or the editor left).
    bool runAction(qint16 mode);
    // Prints a stored document on its type's form.
    void PrintItem(const TransaccionPtr& document);


    const TransaccionPtr& document() const { return m_document; }
    int editMode() const { return m_editMode; }
    bool readOnly() const { return m_readOnly; }
    bool addCycle() const { return m_addCycle; }
    const SalesTotals& totals() const { return m_totals; }
    const SalesSettings& settings() const { return m_settings; }
    Grid* grid() const { return m_grid; }
    // The values printed only: freight and insurance, net and gross weight.
    SalesPrintExtras& extras() { return m_extras; }

    // The company of the bound year, its settings read again.
    clsEmpresa& company() const;
    void ReadSettings();

    // Row totals and document totals worked again from the grid.
    void ComputeTotals();

signals:
    // A new document was stored while the add cycle option is on: the next one follows.
    void nextInAddCycle();

protected:
    bool save() override;
    void DocumentAction(qint16 mode) override { runAction(mode); }
    bool isEditorKey(const QKeyEvent* event) const override;
    void editorKey(QKeyEvent* event) override;
    void discard() override;

private:
    void buildControls();
    void buildGrid();
    void layoutControls();
    void connectControls();

    // Binding the document to the window and back.
    void FillCombos();
    void ShowDocument(const clsTransaccion& document);
    void ShowArticleLines();
    // `account` and `term`: the customer the account box names and the payment
    // term chosen, read once for the save's checks and the save itself.
    void ReadDocument(clsTransaccion& document, const CuentaClientePtr& account,
                      const std::shared_ptr<clsFormaPago>& term);
    void LockDocument();
    void UnlockDocument();
    void NewDocument();
    void showNew();
    void finishOpening();
    void setNumberLine();


    // Header fields.
    void blankAccount();
    void addAccount(const QString& code);
    void accountFound(const CuentaClientePtr& account, const QString& typed);
    bool numberLeft();
    void paymentTermLeft();

    // Saving.
    bool documentComplete() const;
    bool numberInUse();
    // The number box holds the number this new document was offered.
    bool untouchedProposal(const QString& number) const;
    SalesNumberScope numberScope() const;
    QString proposedNumber() const;
    bool store(const CuentaClientePtr& account, const std::shared_ptr<clsFormaPago>& term);
    void additionalValues();
    void pickSerial();
    void showTotals();
    // The days of the payment term chosen; 0 for none.
    int termDays() const;

    clsTransacciones* m_documents = nullptr;
    TransaccionPtr m_document;
    OfferedNumber m_offered;
    std::shared_ptr<clsTipoTransaccion> m_type;
    std::shared_ptr<clsEfectivo> m_cash;
    std::shared_ptr<clsBodega> m_warehouse;
    int m_editMode = 0;
    bool m_readOnly = false;
    bool m_addCycle = false;
    bool m_appRetencion = false;
    qint16 m_formaPagoIndex = -1;
    SalesSettings m_settings;
    SalesPrintExtras m_extras;
    SalesTotals m_totals;
    // What m_totals were worked out from, while nothing else set them: the
    // same cells under the same rules give the same totals.
    struct TotalsSource {
        quint64 cells = 0;
        qint16 rows = 0;
        SalesTaxRules rules;
        bool operator==(const TotalsSource&) const = default;
    };
    // The grid's cells and the tax rules of the document as it shows now.
    TotalsSource totalsSource() const;
    std::optional<TotalsSource> m_totalsSource;

    QComboBox* m_vendedor;
    QComboBox* m_formaPago;
    CheckedDateEdit* m_fecha;
    AutoText* m_documento;
    AutoText* m_numeroFin;
    AutoText* m_referencia;
    QLabel* m_numberLabel;
    QLabel* m_finalLabel;
    QLineEdit* m_limiteCredito;
    QLineEdit* m_saldoCliente;
    std::unique_ptr<SalesArticleLine> m_articleLine;
    Grid* m_grid;
    std::unique_ptr<SalesGridLines> m_gridLines;
    std::unique_ptr<SalesLineEntry> m_lineEntry;
    QLineEdit* m_concepto;
    std::unique_ptr<SalesTotalsFrame> m_totalsFrame;
    QCheckBox* m_anexoSeries;
    AccountBoxes m_account;
    SaveButtons m_buttons;
    std::unique_ptr<AccountFields> m_fields;
    QPointer<frmOpenCuentaCliente> m_accountEditor;
};

}  // namespace nv
