#include "app/documents/sales/frmFacturacion.h"

#include "app/documents/serials/frmDlgConsultaSerie.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentEditor.h"
#include "app/documents/common/AccountFields.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/HeaderBoxes.h"
#include "app/documents/common/LineSerialControl.h"
#include "app/documents/common/SalesNumbering.h"
#include "app/documents/common/SaveNotices.h"
#include "app/documents/sales/SalesArticleLine.h"
#include "app/documents/sales/SalesDocumentPrint.h"
#include "app/documents/sales/SalesGridLines.h"
#include "app/documents/sales/SalesLineEntry.h"
#include "app/documents/sales/SalesLineRules.h"
#include "app/documents/sales/SalesSaveChecks.h"
#include "app/documents/sales/SalesTotalsFrame.h"
#include "app/documents/sales/frmCustom1.h"
#include "app/catalogs/frmOpenCuentaCliente.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/FigureWidth.h"
#include "controls/widgets/LookupLists.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/ShownText.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsCuentaSucursales.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsDetSeries.h"
#include "library/clsLibraryString.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace nv {

using namespace linecolumns;

namespace {

const QString Procedure = QStringLiteral("frmFacturacion");
const QString LimitPattern = QStringLiteral("#,##0.00");
constexpr qint16 CreditRestriction = 9002;

bool ask(const QString& text)
{
    return prompter()->askYesNo(text, QString());
}

}  // namespace

frmFacturacion::frmFacturacion(QWidget* parent) : DocumentEditorFrame(parent)
{
    setObjectName(QStringLiteral("frmFacturacion"));
    setWindowTitle(QStringLiteral("Facturación"));
    buildControls();
    buildGrid();
    layoutControls();
    connectControls();
    LockDocument();
    trackChanges();
    if (const frmMainSystem* main = basMainSystem().gMainWindow)
        attachTo(main->mdiArea());
}

frmFacturacion::~frmFacturacion()
{
    if (m_accountEditor)
        m_accountEditor->disposeLater();
}

void frmFacturacion::buildControls()
{
    m_vendedor = new QComboBox(this);
    m_vendedor->setObjectName(QStringLiteral("cmbVendedor"));
    m_formaPago = new QComboBox(this);
    m_formaPago->setObjectName(QStringLiteral("cmbFormaPago"));
    m_fecha = new CheckedDateEdit(this);
    m_fecha->setObjectName(QStringLiteral("txtFecha"));
    m_fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_fecha->setCalendarPopup(true);
    const auto autoText = [this](const char* name, int length) {
        auto* box = new AutoText(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(length);
        box->setSelectOnEntry(true);
        return box;
    };
    m_documento = autoText("txtDocumento", SalesNumberWidth);
    m_numeroFin = autoText("txtNumeroFin", SalesNumberWidth);
    fitNumberWidth(*m_documento->editBox(), SalesNumberWidth);
    fitNumberWidth(*m_numeroFin->editBox(), SalesNumberWidth);
    m_referencia = autoText("txtReferencia", 0);
    m_numberLabel = new QLabel(QStringLiteral("# Documento:"), this);
    m_numberLabel->setObjectName(QStringLiteral("Label3"));
    m_finalLabel = new QLabel(QStringLiteral("# Final:"), this);
    m_finalLabel->setObjectName(QStringLiteral("Label14"));
    m_account = AccountBoxes::build(this);
    m_account.fitWholeName();
    m_limiteCredito = programBox(this, "txtLimiteCredito", true);
    m_saldoCliente = programBox(this, "txtSaldoCliente", true);
    m_limiteCredito->setText(QStringLiteral("0.00"));
    m_saldoCliente->setText(QStringLiteral("0.00"));
    fitFigureWidth(*m_limiteCredito, LimitPattern);
    fitFigureWidth(*m_saldoCliente, LimitPattern);
    m_articleLine = std::make_unique<SalesArticleLine>(this);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_concepto = new QLineEdit(this);
    m_concepto->setObjectName(QStringLiteral("txtConcepto"));
    m_totalsFrame = std::make_unique<SalesTotalsFrame>(this);
    m_anexoSeries = new QCheckBox(QStringLiteral("Imprimir anexo series"), this);
    m_anexoSeries->setObjectName(QStringLiteral("chkAnexoSeries"));
    m_buttons = SaveButtons::build(this);
}

void frmFacturacion::buildGrid()
{
    m_gridLines = std::make_unique<SalesGridLines>(*m_grid);
    m_lineEntry = std::make_unique<SalesLineEntry>(
        *m_grid, *m_gridLines, *m_articleLine, m_settings,
        SalesLineEntry::Window{
            .widget = this,
            .document = [this] { return m_document; },
            .company = [this]() -> clsEmpresa& { return company(); },
            .storedDocument = [this] { return m_editMode == 2; },
            .readOnly = [this] { return m_readOnly; },
            .customerCode = [this] { return m_account.cuenta->text(); },
            .taxableGross = [this] { return m_totals.taxableGross; },
            .totalsChanged = [this] { ComputeTotals(); },
            .changed = [this] { markDirty(); }});
}

void frmFacturacion::layoutControls()
{
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(new QLabel(QStringLiteral("Vendedor:"), frame1), 0, 0);
    f1->addWidget(m_vendedor, 0, 1);
    f1->addWidget(new QLabel(QStringLiteral("Forma Pago:"), frame1), 1, 0);
    f1->addWidget(m_formaPago, 1, 1);

    auto* frame6 = new QGroupBox(QStringLiteral("Documento"), this);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QGridLayout(frame6);
    f6->addWidget(new QLabel(QStringLiteral("Fecha:"), frame6), 0, 0);
    f6->addWidget(m_fecha, 0, 1);
    f6->addWidget(m_numberLabel, 0, 2);
    f6->addWidget(m_documento, 0, 3);
    f6->addWidget(m_finalLabel, 0, 4);
    f6->addWidget(m_numeroFin, 0, 5);
    f6->addWidget(new QLabel(QStringLiteral("Referencia #:"), frame6), 1, 0);
    f6->addWidget(m_referencia, 1, 1, 1, 3);

    auto* frame4 = new QGroupBox(QStringLiteral("Cliente"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QGridLayout(frame4);
    f4->addWidget(new QLabel(QStringLiteral("Cuenta:"), frame4), 0, 0);
    f4->addWidget(m_account.cuenta, 0, 1);
    f4->addWidget(m_account.nombre, 0, 2, 1, 3);
    f4->addWidget(new QLabel(QStringLiteral("Sucursal:"), frame4), 1, 0);
    f4->addWidget(m_account.subCliente, 1, 1);
    f4->addWidget(m_account.sucursal, 1, 2, 1, 3);
    f4->addWidget(m_account.direccion, 2, 0, 1, 5);
    // The limit and the balance one under the other: side by side the frame
    // cannot show two figures in the millions whole.
    f4->addWidget(new QLabel(QStringLiteral("Limite credito:"), frame4), 3, 0, 1, 2);
    f4->addWidget(m_limiteCredito, 3, 2);
    f4->addWidget(new QLabel(QStringLiteral("Saldo cliente:"), frame4), 4, 0, 1, 2);
    f4->addWidget(m_saldoCliente, 4, 2);
    m_account.cuenta->setFixedWidth(std::max(twips(1200), m_account.cuenta->minimumWidth()));
    m_account.subCliente->setFixedWidth(twips(600));
    f4->setColumnStretch(2, 1);
    f4->setColumnStretch(4, 1);

    auto* frame5 = new QGroupBox(QStringLiteral("Articulo"), this);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QGridLayout(frame5);
    f5->addWidget(m_articleLine->name(), 0, 0);
    f5->addWidget(new QLabel(QStringLiteral("Existencia:"), frame5), 0, 1);
    f5->addWidget(m_articleLine->stock(), 0, 2);
    f5->addWidget(new QLabel(QStringLiteral("Estado del stock:"), frame5), 0, 3);
    f5->addWidget(m_articleLine->status(), 0, 4);
    f5->addWidget(m_grid, 1, 0, 1, 5);
    f5->setColumnStretch(0, 1);

    auto* frame3 = new QGroupBox(QStringLiteral("Concepto"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QHBoxLayout(frame3);
    f3->addWidget(m_concepto);

    auto* header = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    left->addWidget(frame6);
    header->addLayout(left, 2);
    header->addWidget(frame4, 3);

    // The concept across the left under the lines, the buttons in a row beneath
    // it and the amounts on the right: a concept as wide as can be read.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_buttons.imprimir, m_buttons.guardar, m_buttons.cerrar})
        buttons->addWidget(button);
    auto* bottomLeft = new QVBoxLayout;
    bottomLeft->addWidget(frame3);
    bottomLeft->addWidget(m_anexoSeries);
    bottomLeft->addStretch(1);
    bottomLeft->addLayout(buttons);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(bottomLeft, 1);
    bottom->addWidget(m_totalsFrame->frame());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(frame5, 1);
    layout->addLayout(bottom);
    // Tight frames leave the grid its designed width and as many lines as fit.
    for (QLayout* each : findChildren<QLayout*>()) {
        each->setContentsMargins(4, 2, 4, 2);
        each->setSpacing(3);
    }
    // The date shows whole, and the window grows past its design when the customer's
    // boxes need it to show a whole code and the name of a voided document.
    m_fecha->setMinimumWidth(m_fecha->sizeHint().width());
    const QMargins around = layout->contentsMargins();
    setFixedSize(std::max(twips(10230), header->minimumSize().width() + around.left() + around.right()), twips(7440));

    setTabOrder(m_vendedor, m_formaPago);
    setTabOrder(m_formaPago, m_fecha);
    setTabOrder(m_fecha, m_documento);
    setTabOrder(m_documento, m_numeroFin);
    setTabOrder(m_numeroFin, m_referencia);
    setTabOrder(m_referencia, m_account.cuenta);
    setTabOrder(m_account.cuenta, m_account.subCliente);
    setTabOrder(m_account.subCliente, m_account.nombre);
    setTabOrder(m_account.nombre, m_grid);
    setTabOrder(m_grid, m_concepto);
    setTabOrder(m_concepto, m_anexoSeries);
    setTabOrder(m_anexoSeries, m_buttons.imprimir);
    setTabOrder(m_buttons.imprimir, m_buttons.guardar);
    setTabOrder(m_buttons.guardar, m_buttons.cerrar);
}

void frmFacturacion::connectControls()
{
    connect(m_buttons.imprimir, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { runAction(PrintMode); }); });
    connect(m_buttons.guardar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { saveThroughGate(); }); });
    connect(m_buttons.cerrar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { runAction(CloseMode); }); });
    m_fields = std::make_unique<AccountFields>(
        *m_account.cuenta, *m_account.subCliente,
        AccountFields::Hooks{
            .account = [this](const QString& code) { return AccountFields::accountsOf(m_documents->Cuentas())(code); },
            .addAccount = [this](const QString& code) { addAccount(code); },
            .documentAccount = [this] { return m_document ? m_document->Cuenta() : CuentaClientePtr(); },
            .blankAccount = [this] { blankAccount(); },
            .accountFound = [this](const CuentaClientePtr& account, const QString& typed) {
                accountFound(account, typed);
            },
            .branchFound = [this](const SucursalPtr& branch) {
                m_document->setSubCuenta(branch);
                m_account.sucursal->setText(branch->Nombre());
            },
            .pick = {},
            .accountShown = {m_account.nombre, m_account.direccion, m_saldoCliente, m_limiteCredito},
            .branchShown = {m_account.sucursal}});
    m_fecha->setDepartureCheck([] { return true; });
    connect(m_documento, &AutoText::valid, this, [this](bool& cancel) {
        runGuarded(Procedure, [&] { cancel = !numberLeft(); });
    });
    AutoText* perception = m_totalsFrame->perception();
    connect(perception, &AutoText::valid, this, [this, perception](bool&) {
        runGuarded(Procedure, [this, perception] {
            // A typed perception or withholding stands; the total follows it.
            const Currency typed = clsLibraryString::Convert(perception->text());
            m_totals.perception = typed;
            m_totalsSource.reset();
            perception->setText(typed.toString());
            showTotals();
            perception->setEnabled(false);
        });
    });
    connect(m_formaPago, &QComboBox::activated, this, [this] { runGuarded(Procedure, [this] { paymentTermLeft(); }); });
    // The balance follows the term, whoever set it.
    connect(m_formaPago, &QComboBox::currentIndexChanged, this, [this] {
        if (!isLoading() && m_document)
            runGuarded(Procedure, [this] { showTotals(); });
    });
    connect(m_grid, &Grid::GotFocusCell, this,
            [this](qint16& row, qint16& col) { runGuarded(Procedure, [&] { m_lineEntry->gotFocusCell(row, col); }); });
    connect(m_grid, &Grid::ValidCell, this, [this](qint16& row, qint16& col, bool& cancel) {
        runGuarded(Procedure, [&] { m_lineEntry->validCell(row, col, cancel); });
    });
    connect(m_grid, &Grid::ChangeCell, this, [this](qint16& row, qint16& col) {
        ChangeCell(*m_grid, row, col);
        markDirty();
    });
    connect(m_grid, &Grid::LostFocusCell, this, [this](qint16&, qint16& col) {
        if (col == Discount || col == Price)
            m_grid->setColEnabled(col, false);
    });
    connect(m_grid, &Grid::KeyDownCell, this, [this](qint16& row, qint16& col, qint16& keyCode, qint16& shift) {
        runGuarded(Procedure, [&] { m_lineEntry->gridKey(row, col, keyCode, shift); });
    });
    connect(m_grid, &Grid::KeyExit, this, [this](qint16&, qint16&) { KeyExit(m_concepto); });
    for (QWidget* box :
         std::initializer_list<QWidget*>{m_fecha, m_account.cuenta, m_account.subCliente, m_account.nombre, m_concepto})
        setEnterAsTab(box);
    connect(this, &EditorFrame::hidden, this, [this] {
        if (!isShown())
            m_document.reset();
    });
}

void frmFacturacion::setMainCatalog(clsTransacciones* documents)
{
    m_documents = documents;
    m_gridLines->setDocuments(documents);
}

clsEmpresa& frmFacturacion::company() const
{
    // The company that owns the bound year, never the company opened last.
    if (m_documents) {
        if (auto* anno = dynamic_cast<clsAnno*>(&m_documents->yearContext()); anno && anno->Annos()
            && anno->Annos()->Empresa())
            return *anno->Annos()->Empresa();
    }
    if (!basMainSystem().gEmpresa)
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    return *basMainSystem().gEmpresa;
}

void frmFacturacion::ReadSettings()
{
    readSalesSettings(company(), m_settings);
    m_grid->setColInputMask(Total, m_settings.currencyFormatScreen);
}

// ---- opening -------------------------------------------------------------

void frmFacturacion::openNew(const std::shared_ptr<clsTipoTransaccion>& type, const std::shared_ptr<clsEfectivo>& cash,
                             const std::shared_ptr<clsBodega>& warehouse)
{
    const Loading loading(*this);
    m_type = type;
    m_cash = cash;
    m_warehouse = warehouse;
    m_editMode = 1;
    m_readOnly = false;
    m_extras = {};
    if (!m_addCycle)
        ReadSettings();
    NewDocument();
    showNew();
}

void frmFacturacion::openPrepared(const TransaccionPtr& document)
{
    // Nothing is shown of a document its caller left without its type, cash box or warehouse.
    const auto& cash = document->CuentaEfectivo();
    const auto& warehouse = document->Bodega();
    if (!document->Codigo() || !cash || !warehouse || cash->Efectivo().trimmed().isEmpty()
        || warehouse->Bodega().trimmed().isEmpty())
        throw NvError::runtime(rt::ObjectNotSet, Procedure + QStringLiteral(".AddThisItem"));
    const Loading loading(*this);
    m_type = document->Codigo();
    m_cash = document->CuentaEfectivo();
    m_warehouse = document->Bodega();
    m_editMode = 1;
    m_readOnly = false;
    m_addCycle = false;
    m_extras = {};
    ReadSettings();
    m_document = document;
    m_document->setTipo(0);
    // The caller's number stands; a document that comes without one gets its counter's.
    const QString given = salesNumberText(document->Numero());
    m_document->setNumero(m_offered.offer(given.trimmed().isEmpty() ? proposedNumber() : given));
    showNew();
}

void frmFacturacion::showNew()
{
    setWindowTitle(QStringLiteral("Facturación.   [%1] Bodega:[%2]").arg(m_cash->Nombre(), m_warehouse->Nombre()));
    FillCombos();
    ShowDocument(*m_document);
    UnlockDocument();
    m_appRetencion = salesBookWithholds(m_settings.includeCalcRetencion, m_type->LibroImpuesto());
    ComputeTotals();
    setNumberLine();
    m_buttons.guardar->setEnabled(true);
    m_anexoSeries->setChecked(basMainSystem().gModules.isOn(ModuleSwitches::Series));
    finishOpening();
    m_vendedor->setFocus();
}

void frmFacturacion::openStored(const TransaccionPtr& document, bool readOnly)
{
    const Loading loading(*this);
    m_editMode = 2;
    m_readOnly = readOnly;
    m_extras = {};
    ReadSettings();
    m_document = document;
    m_type = document->Codigo();
    m_cash = document->CuentaEfectivo();
    m_warehouse = document->Bodega();
    QString caption = QStringLiteral("Facturación.    [%1] Bodega:[%2]")
                          .arg(m_cash ? m_cash->Nombre() : QString(), m_warehouse ? m_warehouse->Nombre() : QString());
    FillCombos();
    ShowDocument(*document);
    m_appRetencion = m_type && salesBookWithholds(m_settings.includeCalcRetencion, m_type->LibroImpuesto());
    // What was stored is what a stored document shows (an imported one's lines
    // carry no quantity); an editable one's totals follow the grid once it changes.
    m_totals = SalesTotals{document->ValorBruto(), document->ValorExento(), document->ValorDescuento(), {},
                           document->ValorImpuesto(), document->ValorPercepcion()};
    if (readOnly) {
        caption += readOnlyMark(onClosedDay(*m_documents, *document));
        LockDocument();
        m_buttons.guardar->setEnabled(false);
        m_totalsSource.reset();
    } else {
        UnlockDocument();
        m_buttons.guardar->setEnabled(true);
        m_totalsSource = totalsSource();
    }
    showTotals();
    setWindowTitle(caption);
    setNumberLine();
    if (m_account.subCliente->text().trimmed().isEmpty())
        m_account.subCliente->setEnabled(false);
    m_anexoSeries->setChecked(false);
    finishOpening();
    // A read-only document still takes its keys (Esc, Ctrl+I) at the keyboard.
    if (m_fecha->isEnabled())
        m_fecha->setFocus();
    else
        m_buttons.cerrar->setFocus();
}

void frmFacturacion::finishOpening()
{
    m_grid->StartAtCell(1, 1);
    m_totalsFrame->setPerceptionCaption(company().Attrib(14));
    const int year = m_documents->yearContext().workingYear();
    if (year > 0)
        m_fecha->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    markClean();
    showCentred();
    // Back from the opening dialog, the keyboard belongs to this window.
    window()->activateWindow();
}

void frmFacturacion::setNumberLine()
{
    // A consumer-sales type numbering voucher ranges shows the first and last number.
    const bool range = m_type && usesVoucherRange(*m_type);
    m_numberLabel->setText(range ? QStringLiteral("# Inicial:") : QStringLiteral("# Documento:"));
    m_finalLabel->setVisible(range);
    m_numeroFin->setVisible(range);
}

void frmFacturacion::release()
{
    m_document.reset();
    m_addCycle = false;
}

void frmFacturacion::NewDocument()
{
    auto document = std::make_shared<clsTransaccion>();
    clsVendedores& salespeople = m_documents->Vendedores();
    clsFormaPagos& terms = m_documents->FormaPagos();
    // The add cycle released the stored document before this one: it starts from the defaults too.
    if (salespeople.Count() > 0)
        document->setVendedor(salespeople.Item(1));
    if (terms.Count() > 0) {
        document->setFormaPago(terms.Item(1));
        m_formaPagoIndex = 0;
    }
    document->setFecha(workingPeriod().workingDate());
    document->setTransaccionArticulos(std::make_shared<clsDetArticulos>());
    document->setBodega(m_warehouse);
    document->setCuentaEfectivo(m_cash);
    document->setCodigo(m_type);
    document->setTipo(0);
    m_document = document;
    m_document->setNumero(m_offered.offer(proposedNumber()));
}

SalesNumberScope frmFacturacion::numberScope() const
{
    return {m_type, m_document ? m_document->Tipo() : qint16(0), m_cash, m_warehouse};
}

QString frmFacturacion::proposedNumber() const
{
    return SalesNumberProposal(*m_documents).propose(numberScope());
}

void frmFacturacion::FillCombos()
{
    nv::FillCombos(*m_vendedor, *m_formaPago, m_documents->Vendedores(), m_documents->FormaPagos());
}

void frmFacturacion::ShowDocument(const clsTransaccion& doc)
{
    const auto exactIndex = [](const QComboBox* combo, const QString& text) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i) == text)
                return i;
        }
        return -1;
    };
    m_vendedor->setCurrentIndex(doc.Vendedor() ? exactIndex(m_vendedor, doc.Vendedor()->Nombre()) : -1);
    m_formaPago->setCurrentIndex(doc.FormaPago() ? exactIndex(m_formaPago, doc.FormaPago()->Nombre()) : -1);
    m_formaPagoIndex = qint16(m_formaPago->currentIndex());
    m_fecha->setDate(doc.Fecha());
    m_documento->setText(doc.Numero());
    if (const auto& account = doc.Cuenta()) {
        m_account.subCliente->setText(doc.SubCuenta() ? doc.SubCuenta()->SubCuenta() : QString());
        m_account.cuenta->setText(account->Cuenta());
        m_account.sucursal->setText(doc.SubCuenta() ? doc.SubCuenta()->Nombre() : QString());
        // The counter customer's typed name is kept in the header.
        m_account.nombre->setText(doc.Nombre().trimmed().isEmpty() ? account->Nombre() : doc.Nombre());
        m_account.direccion->setText(account->Direccion());
        m_limiteCredito->setText(formatByPattern(account->LimiteCliente().toString(), LimitPattern));
        m_saldoCliente->setText(formatByPattern(account->SaldoCliente().toString(), LimitPattern));
    } else {
        for (QLineEdit* box : {static_cast<QLineEdit*>(m_account.subCliente),
                               static_cast<QLineEdit*>(m_account.cuenta), m_account.sucursal, m_account.nombre,
                               m_account.direccion})
            box->clear();
    }
    m_concepto->setText(doc.Concepto().trimmed());
    m_referencia->setText(doc.Referencia().trimmed());
    m_totalsFrame->showBalance(doc.Saldo());
    m_numeroFin->setText(doc.NumeroFin());
    ShowArticleLines();
    m_articleLine->clear();
}

void frmFacturacion::ShowArticleLines()
{
    const qint16 gridRows = m_type && m_type->DefMaxLin() > 0 ? m_type->DefMaxLin() : SalesGridLines::DefaultRows;
    m_gridLines->show(*m_document, gridRows, m_editMode != 1, m_settings.roundDecimalPlaces);
}

void frmFacturacion::LockDocument()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_vendedor, m_formaPago, m_fecha, m_documento, m_account.cuenta,
                                                      m_concepto, m_referencia, m_anexoSeries, m_account.subCliente})
        w->setEnabled(false);
    for (qint16 col = 1; col < m_grid->bgColumnCount(); ++col)
        m_grid->setColEnabled(col, false);
    m_account.nombre->setEnabled(false);
    m_numeroFin->setVisible(false);
    m_finalLabel->setVisible(false);
}

void frmFacturacion::UnlockDocument()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_vendedor, m_formaPago, m_fecha, m_documento, m_account.cuenta,
                                                      m_concepto, m_referencia, m_account.subCliente})
        w->setEnabled(true);
    for (qint16 col : {Code, Reference, Quantity})
        m_grid->setColEnabled(col, true);
    for (qint16 col : {Name, Discount, Price, Total})
        m_grid->setColEnabled(col, false);
    m_anexoSeries->setEnabled(basMainSystem().gModules.isOn(ModuleSwitches::Series));
    m_account.nombre->setEnabled(false);
    m_finalLabel->setVisible(false);
    m_numeroFin->setVisible(false);
}

void frmFacturacion::ReadDocument(clsTransaccion& doc, const CuentaClientePtr& account,
                                  const std::shared_ptr<clsFormaPago>& term)
{
    doc.setConcepto(m_concepto->text());
    doc.setCuenta(account);
    doc.setFecha(m_fecha->date());
    // The tax books list a sale by its own date.
    doc.setFechaLibro(doc.Fecha());
    doc.setCodigoFlujo(doc.Codigo() ? doc.Codigo()->DefFlujoEfectivo() : nullptr);
    doc.setFormaPago(term);
    doc.setNumero(salesNumberText(m_documento->text()));
    if (doc.Cuenta() && doc.Cuenta()->Sucursales())
        doc.setSubCuenta(m_account.shownBranch(*doc.Cuenta()));
    // What is stored is what the boxes show.
    doc.setValorBruto(m_totals.taxableGross);
    doc.setValorDescuento(m_totals.discount);
    doc.setValorExento(m_totals.exemptGross);
    doc.setValorImpuesto(m_totals.tax);
    doc.setReferencia(m_referencia->text());
    doc.setVendedor(m_vendedor->currentIndex() >= 0 ? m_documents->Vendedores().Item(m_vendedor->currentIndex() + 1)
                                                    : nullptr);
    // The counter customer's name is the one typed for this sale.
    const bool counter = doc.Cuenta() && doc.Cuenta()->Cuenta().trimmed() == QStringLiteral("FF");
    doc.setNombre(counter ? m_account.nombre->text().left(50) : (doc.Cuenta() ? doc.Cuenta()->Nombre() : QString()));
    doc.setValorPercepcion(m_totals.perception);
    doc.setNumeroFin(m_numeroFin->isVisible() ? salesNumberText(m_numeroFin->text()) : QString());
}

// ---- totals --------------------------------------------------------------

frmFacturacion::TotalsSource frmFacturacion::totalsSource() const
{
    const auto& account = m_document->Cuenta();
    const clsEmpresa& owner = company();
    SalesTaxRules rules;
    rules.taxBook = m_type ? m_type->LibroImpuesto() : qint16(0);
    rules.taxOnLines = m_settings.formaCalculoIvaCCF;
    rules.taxRate = owner.TazaImpuesto();
    rules.decimals = m_settings.roundDecimalPlaces;
    rules.customerExempt = account && account->Exento();
    rules.customerZeroRated = account && account->TazaCero();
    rules.perceptionSubject =
        m_appRetencion && m_type && salesPerceptionSubject(true, m_type->AppPercepcion(), m_type->IsRetencion());
    rules.companyClass = owner.Attrib(14);
    rules.customerClass = account ? account->Clasificacion() : 0;
    return {m_grid->contentRevision(), m_grid->bgRowCount(), rules};
}

void frmFacturacion::ComputeTotals()
{
    if (!m_document)
        return;
    const TotalsSource source = totalsSource();
    const SalesTaxRules& rules = source.rules;
    // The company's class may have changed in its options since the window opened.
    m_totalsFrame->setPerceptionCaption(rules.companyClass);
    if (m_totalsSource != source) {
        std::vector<SalesLine> lines;
        lines.reserve(size_t(m_grid->bgRowCount()));
        for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
            if (!m_gridLines->filled(row))
                continue;
            // A price put in by a key or a list reaches the totals without the row's own total.
            const SalesLine& line = m_gridLines->figures(row);
            if (!amounts::heldRowTotal(line.quantity, line.price, rules.decimals, rules.taxRate))
                RowHeld(*m_grid, row, rules.decimals, rules.taxRate);
            lines.push_back(m_gridLines->figures(row));
        }
        m_totals = computeSalesTotals(lines, rules);
        m_totalsSource = source;
    }
    showTotals();
}

void frmFacturacion::showTotals()
{
    m_totalsFrame->show(m_totals);
    // Before it is stored, and while nothing applies it, a document owes what its term makes of its
    // total, as a purchase does; a read-only one shows what it owes now.
    if (!m_readOnly && m_document)
        m_totalsFrame->showBalance(amounts::termBalance(m_totals.total(), termDays()));
}

int frmFacturacion::termDays() const
{
    const int at = m_formaPago->currentIndex();
    const auto term = at >= 0 ? m_documents->FormaPagos().Item(at + 1) : nullptr;
    return term ? term->Dias() : 0;
}

// ---- header fields -------------------------------------------------------

void frmFacturacion::blankAccount()
{
    m_account.subCliente->setEnabled(false);
    focusFirstReachable({m_referencia, m_documento, m_fecha});
}

void frmFacturacion::addAccount(const QString& code)
{
    frmOpenCuentaCliente::addForDocument(m_accountEditor, *m_documents, code);
}

void frmFacturacion::accountFound(const CuentaClientePtr& account, const QString& typed)
{
    m_document->setCuenta(account);
    m_account.showAccount(account.get());
    m_account.subCliente->setEnabled(true);
    m_saldoCliente->setText(formatByPattern(account->SaldoCliente().toString(), LimitPattern));
    m_limiteCredito->setText(formatByPattern(account->LimiteCliente().toString(), LimitPattern));
    setTextColour(*m_saldoCliente,
                  account->SaldoCliente() > account->LimiteCliente() ? QColor(255, 0, 0) : QColor(Qt::black));
    if (typed == QStringLiteral("FF"))
        m_account.nombre->setEnabled(true);
    const auto term = m_formaPago->currentIndex() >= 0 ? m_documents->FormaPagos().Item(m_formaPago->currentIndex() + 1)
                                                      : nullptr;
    if (salesLacksLedgerAccount(m_type && m_type->AppContabilidad(), account->CuentaCliente(), term ? term->Dias() : 0))
        tellUser(QStringLiteral("la cuenta contable de este cliente esta vacia"), Prompter::Icon::Information);
    m_account.offerBranches(*account, false);
    m_concepto->setEnabled(true);
    if (company().Attrib(7) == 1 && m_editMode == 1) {
        if (const auto& salesperson = account->Vendedor()) {
            const int at = m_vendedor->findText(salesperson->Nombre(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at >= 0)
                m_vendedor->setCurrentIndex(at);
        }
    }
    // The customer decides every line's tax.
    m_lineEntry->recomputeTaxFlags();
    ComputeTotals();
}

void frmFacturacion::paymentTermLeft()
{
    const int at = m_formaPago->currentIndex();
    if (at < 0 || at == m_formaPagoIndex)
        return;
    const auto term = m_documents->FormaPagos().Item(at + 1);
    if (term && term->Dias() > 0 && restricted(company(), CreditRestriction)) {
        m_formaPago->setCurrentIndex(0);
        tellUser(QStringLiteral("no esta autorizado para efectuar ventas al credito"), Prompter::Icon::Critical);
    }
}

bool frmFacturacion::numberLeft()
{
    const QString number = departedNumber(m_documento->text(), SalesNumberWidth, nullptr);
    m_documento->setText(number);
    if (number.trimmed().isEmpty() || !m_document || number == m_document->Numero())
        return true;
    if (untouchedProposal(number))
        return true;
    auto probe = std::make_shared<clsTransaccion>();
    probe->setCodigo(m_type);
    probe->setCuentaEfectivo(m_cash);
    probe->setBodega(m_warehouse);
    probe->setNumero(number);
    probe->setCONTROL(m_editMode == 2 ? m_document->CONTROL() : QString());
    if (!m_documents->salesNumberTaken(*probe))
        return true;
    if (m_editMode == 2) {
        tellUser(QStringLiteral("El Numero de documento ya existe"), Prompter::Icon::Warning);
        m_documento->setText(m_document->Numero());
        return false;
    }
    if (!ask(QStringLiteral("El documento ya existe, Desea Verlo Nuevamente")))
        return false;
    const QString control = m_documents->FindVenta(m_type->Codigo(), number);
    if (!control.isEmpty()) {
        const TransaccionPtr stored = m_documents->Item(control);
        QTimer::singleShot(0, this, [this, stored] {
            runGuarded(Procedure, [&] {
                release();
                openStored(stored, opensReadOnly(*m_documents, *stored, true));
            });
        });
    }
    return true;
}

// ---- saving --------------------------------------------------------------

bool frmFacturacion::documentComplete() const
{
    return salesDocumentComplete(m_documento->text(), m_account.cuenta->text(), m_formaPago->currentIndex() >= 0,
                                 m_fecha->date(), m_documents->yearContext().workingYear());
}

bool frmFacturacion::numberInUse()
{
    if (m_editMode != 1 || !m_document)
        return false;
    const QString number = salesNumberText(m_documento->text());
    if (untouchedProposal(number) || !SalesNumberProposal(*m_documents).taken(numberScope(), number))
        return false;
    if (ask(QStringLiteral("El documento ya existe, desea utilizar el correlativo")))
        m_documento->setText(m_offered.offer(proposedNumber()));
    if (m_documento->isEnabled())
        m_documento->setFocus();
    return true;
}

bool frmFacturacion::untouchedProposal(const QString& number) const
{
    // Another workstation may take it meanwhile: the write then gives way to the next free number, unasked.
    return m_editMode == 1 && m_offered.policyFor(number) == clsTransacciones::NumberPolicy::Proposed;
}

bool frmFacturacion::save()
{
    return runAction(SaveMode);
}

bool frmFacturacion::runAction(qint16 mode)
{
    if (!m_document) {
        hideWindow();
        return false;
    }
    if (!m_readOnly) {
        // An empty line keeps no total.
        if (m_gridLines->filled(m_grid->Row()))
            RowTotal(*m_grid, m_grid->Row(), m_settings.roundDecimalPlaces);
        ComputeTotals();
    }
    if (mode != CloseMode && !documentComplete()) {
        tellUser(QStringLiteral("El documento no esta completo revise"), Prompter::Icon::None);
        return false;
    }
    if (numberInUse())
        return false;
    if (mode == CloseMode) {
        if (!mayLeave(QStringLiteral("Esta seguro de Salir de facturacion")))
            return false;
        release();
        markClean();
        hideWindow();
        return true;
    }
    if (mode != PrintMode && mode != SaveMode) {
        release();
        hideWindow();
        return false;
    }
    if (m_readOnly) {
        // A read-only document is printed as it was stored, never stored again.
        if (mode != PrintMode || !ask(QStringLiteral("Esta seguro de imprimir el documento")))
            return false;
        PrintItem(m_document);
        m_document.reset();
        hideWindow();
        return true;
    }
    std::shared_ptr<clsFormaPago> term;
    CuentaClientePtr account;
    readTogether(m_documents->yearContext(), [&] {
        term = m_formaPago->currentIndex() >= 0 ? m_documents->FormaPagos().Item(m_formaPago->currentIndex() + 1)
                                                : nullptr;
        account = m_documents->Cuentas().Item(m_account.cuenta->text());
    });
    const qint16 days = term ? term->Dias() : 0;
    if (account && salesLacksLedgerAccount(m_type->AppContabilidad(), account->CuentaCliente(), days))
        tellUser(QStringLiteral("la cuenta contable de este cliente esta vacia"), Prompter::Icon::Information);
    if (m_settings.activeResLimiteCredito && account) {
        const Currency storedBalance = m_editMode == 2 ? m_document->Saldo() : Currency();
        if (salesOverCreditLimit(days, account->SaldoCliente(), storedBalance, m_totals.total(),
                                 account->LimiteCliente())) {
            tellUser(QStringLiteral("El monto excede el limite de credito del cliente"), Prompter::Icon::Critical);
            return false;
        }
    }
    if (!ask(mode == PrintMode ? QStringLiteral("Esta seguro de imprimir el documento")
                                 : QStringLiteral("Esta seguro de guardar el documento")))
        return false;
    if (!store(account, term))
        return false;
    markClean();
    if (mode == PrintMode) {
        PrintItem(m_document);
        if (serialAnnexAfterPrint(m_anexoSeries->isChecked(), *m_document))
            printSerialAnnex(*m_document);
    }
    if (company().Attrib(8) == 1 && m_editMode == 1) {
        m_document.reset();
        m_addCycle = true;
        emit nextInAddCycle();
        return true;
    }
    m_document.reset();
    hideWindow();
    return true;
}

bool frmFacturacion::store(const CuentaClientePtr& account, const std::shared_ptr<clsFormaPago>& term)
{
    // A refused store ends the action: the window and its document stay, nothing is posted or printed.
    try {
        const bool costsCurrent = m_gridLines->costsCurrent();
        readTogether(m_documents->yearContext(), [&] {
            ReadDocument(*m_document, account, term);
            m_gridLines->save(*m_document, m_editMode == 1, costsCurrent);
        });
        if (m_editMode == 1) {
            const QString shown = m_document->Numero();
            // Given without a key, the sale takes it in its own transaction: one durable
            // write, and a refused sale leaves nothing behind, its key included.
            m_document->setCONTROL(QString());
            m_documents->add(m_document, m_offered.policyFor(shown));
            tellStoredNumber(shown, m_document->Numero());
        } else if (!m_documents->Update(m_document)) {
            return false;
        }
    } catch (const NvError& error) {
        if (m_editMode == 1)
            m_document->setCONTROL(QString());
        else if (tellDeletedElsewhere(error, *m_documents, m_document->CONTROL()))
            return false;
        if (tellClosedDate(error, m_document->Fecha()))
            return false;
        errorReporter()->report(error, Procedure + QStringLiteral(".DocumentAction"), false);
        return false;
    }
    return true;
}

// ---- printing ------------------------------------------------------------

void frmFacturacion::PrintItem(const TransaccionPtr& document)
{
    if (!document || !document->Codigo() || document->Codigo()->Codigo().trimmed().isEmpty())
        return;
    ReadSettings();
    clsEmpresa& owner = company();
    SalesPrintSource source;
    source.companyPlace = owner.Municipio();
    source.companyName = owner.Nombre();
    source.userName = owner.User() ? owner.User()->User() : QString();
    source.currencyWord = currencyWordAt(owner.Moneda());
    source.taxRate = owner.TazaImpuesto();
    source.formats = {m_settings.currencyFormat, m_settings.currencyFormatPV, m_settings.roundDecimalPlaces,
                      m_settings.roundDecimalPlacesPV};
    source.extras = m_extras;
    source.typedName = m_account.nombre->text();
    source.printedAt = QDateTime::currentDateTime();
    const SalesPrintBags bags = salesPrintBags(*document, source);
    printForm({owner.Database(), document->Codigo()->Codigo(), bags.header, bags.details, printedDocumentName(*document)});
}

// ---- keys ----------------------------------------------------------------

bool frmFacturacion::isEditorKey(const QKeyEvent* event) const
{
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier)
        return event->key() == Qt::Key_F2;
    if (mods != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_I:
    case Qt::Key_U:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_Q:
    case Qt::Key_Z:
    case Qt::Key_F5:
    case Qt::Key_D:
        return true;
    default: return false;
    }
}

void frmFacturacion::editorKey(QKeyEvent* event)
{
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    // Keyboard commands move no focus: the focused field's check runs first.
    const bool needsCheck = event->key() == Qt::Key_I;
    if (needsCheck && !focusedFieldAllowsDeparture())
        return;
    // A read-only document takes no change.
    const int k = event->key();
    const bool changes = alt || !(k == Qt::Key_I || k == Qt::Key_U || k == Qt::Key_F2 || k == Qt::Key_F3);
    if (m_readOnly && changes)
        return;
    if (alt) {
        const qint16 row = m_grid->Row();
        LineSerialControl::editLineSerials(
            m_gridLines->serialRow(row, m_gridLines->held(m_grid->textmatrix(row, Code)), m_document),
            m_grid->textmatrix(row, Quantity));
        return;
    }
    switch (event->key()) {
    case Qt::Key_I: runAction(PrintMode); break;
    case Qt::Key_U: additionalValues(); break;
    case Qt::Key_F2: lookupLists().showLookupList(QStringLiteral("Cuentas"), {}, this); break;
    case Qt::Key_F3: lookupLists().showLookupList(QStringLiteral("Articulos"), {}, this); break;
    case Qt::Key_Q:
        if (!m_readOnly)
            m_lineEntry->RemoveTaxFromPrices();
        break;
    case Qt::Key_Z:
        if (!m_readOnly) {
            m_totalsFrame->perception()->setEnabled(true);
            m_totalsFrame->perception()->setFocus();
        }
        break;
    case Qt::Key_F5: pickSerial(); break;
    case Qt::Key_D:
        if (!m_readOnly)
            m_grid->setColEnabled(Discount, true);
        break;
    default: break;
    }
}

// The serial found in the lookup joins the current row's serials; the row
// takes its article and a quantity of 1, checked when the row is next left.
void frmFacturacion::pickSerial()
{
    frmDlgConsultaSerie lookup([this]() -> clsArticulos& { return m_documents->Articulos(); }, this);
    lookup.showLookup();
    const SeriePtr serial = lookup.pSerie();
    if (!serial || !serial->CodigoArticulo())
        return;
    const qint16 row = m_grid->Row();
    auto line = std::make_shared<clsDetSerie>();
    line->setID_SERIE(serial);
    m_gridLines->rows().serials(row)->add(line);
    m_grid->setTextmatrix(row, Code, serial->CodigoArticulo()->CodigoArticulo());
    m_grid->setTextmatrix(row, Quantity, QStringLiteral("1"));
}

void frmFacturacion::additionalValues()
{
    frmCustom1 dialog(this);
    dialog.edit(m_extras);
}

void frmFacturacion::discard()
{
    release();
}

}  // namespace nv
