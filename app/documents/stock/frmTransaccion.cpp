#include "app/documents/stock/frmTransaccion.h"

#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/AccountFields.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/HeaderBoxes.h"
#include "app/documents/common/SaveNotices.h"
#include "app/documents/common/StockCheck.h"
#include "app/documents/stock/InventoryPrinting.h"
#include "app/documents/stock/StockServices.h"
#include "app/documents/stock/StockAmountBoxes.h"
#include "app/documents/stock/StockDocumentOperations.h"
#include "app/documents/stock/StockGridLines.h"
#include "app/documents/stock/frmModuloTransacciones.h"
#include "app/shell/CommandGate.h"
#include "app/catalogs/frmOpenCuentaCliente.h"
#include "app/ledger/DocumentEntryReview.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/FigureWidth.h"
#include "controls/widgets/LookupLists.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryAPI.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace nv {

using stock::confirm;
using stock::padded;
using stock::tell;

namespace {

const QString Procedure = QStringLiteral("frmTransaccion");
constexpr qint16 CodeCol = linecolumns::Code;
constexpr qint16 QuantityCol = linecolumns::Quantity;
constexpr qint16 DiscountCol = linecolumns::Discount;
constexpr qint16 CostCol = linecolumns::Price;
using stock::NumberWidth;
constexpr int AddCycleOption = 8;

// The workstation's warehouse for new documents; "*" for none.
QString workstationWarehouse()
{
    return clsLibraryAPI::INIReadString(basMainSystem().gAppPath + QStringLiteral("/Custom.ini"),
                                        QStringLiteral("transacciones.default"), QStringLiteral("bodega"),
                                        QStringLiteral("*"))
        .left(255);
}

}  // namespace

frmTransaccion::frmTransaccion(QWidget* parent) : DocumentEditorFrame(parent)
{
    setObjectName(Procedure);
    setWindowTitle(QStringLiteral("Transacciones"));
    buildControls();
    buildGrid();
    arrange(true);
    connectFields();
    connectGrid();
    buildContextMenu();
    // Boxes of their own kind that Enter leaves like the lists do.
    for (QWidget* box : std::initializer_list<QWidget*>{m_fecha, m_fechaLibro, m_numeroFin, m_concepto, m_account.cuenta,
                                                       m_account.subCliente})
        setEnterAsTab(box);
    trackChanges();
}

// The editor's keys are also offered on the context menu: some desktops take them for themselves.
void frmTransaccion::buildContextMenu()
{
    struct Entry {
        const char16_t* text;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Entry entries[] = {
        {u"Dividir entre 8.75\tCtrl+D", Qt::Key_D, Qt::ControlModifier},
        {u"Multiplicar por 8.75\tCtrl+Y", Qt::Key_Y, Qt::ControlModifier},
        {u"Quitar el IVA incluido\tCtrl+Q", Qt::Key_Q, Qt::ControlModifier},
        {u"Digitar percepcion\tCtrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {u"Lista de cuentas\tCtrl+F2", Qt::Key_F2, Qt::ControlModifier},
        {u"Lista de articulos\tCtrl+F3", Qt::Key_F3, Qt::ControlModifier},
        {u"Series del articulo\tAlt+F2", Qt::Key_F2, Qt::AltModifier},
    };
    for (const Entry& e : entries) {
        auto* action = new QAction(QString::fromUtf16(e.text), this);
        connect(action, &QAction::triggered, this, [this, e] {
            if (!m_readOnly)
                command(e.key, e.modifiers);
        });
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

frmTransaccion::~frmTransaccion()
{
    if (m_accountEditor)
        m_accountEditor->disposeLater();
    if (m_entryWindow)
        m_entryWindow->disposeLater();
}

frmModuloTransacciones& frmTransaccion::options()
{
    if (!m_options)
        m_options = std::make_unique<frmModuloTransacciones>(this);
    return *m_options;
}

void frmTransaccion::buildControls()
{
    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame3 = new QFrame(this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    for (QFrame* frame : {m_frame1, m_frame3})
        frame->setFrameShape(QFrame::StyledPanel);

    m_fechaLibro = new CheckedDateEdit(m_frame1);
    m_fechaLibro->setObjectName(QStringLiteral("txtFechaLibro"));
    m_fecha = new CheckedDateEdit(m_frame1);
    m_fecha->setObjectName(QStringLiteral("txtFecha"));
    for (CheckedDateEdit* date : {m_fechaLibro, m_fecha})
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_documento = new AutoText(m_frame1);
    m_documento->setObjectName(QStringLiteral("txtDocumento"));
    m_documento->setMaxLength(NumberWidth);
    fitNumberWidth(*m_documento->editBox(), NumberWidth);
    m_documento->setSelectOnEntry(true);
    m_numeroFin = new CheckedLineEdit(m_frame1);
    m_numeroFin->setObjectName(QStringLiteral("txtNumeroFin"));
    m_numeroFin->setMaxLength(NumberWidth);
    fitNumberWidth(*m_numeroFin, NumberWidth);
    m_formaPago = new QComboBox(m_frame1);
    m_formaPago->setObjectName(QStringLiteral("cmbFormaPago"));
    m_account = AccountBoxes::build(m_frame1);
    m_referencia = new AutoText(m_frame1);
    m_referencia->setObjectName(QStringLiteral("txtReferencia"));
    m_vendedor = new QComboBox(m_frame1);
    m_vendedor->setObjectName(QStringLiteral("cmbVendedor"));

    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_concepto = new QPlainTextEdit(m_frame3);
    m_concepto->setObjectName(QStringLiteral("txtConcepto"));
    m_concepto->setTabChangesFocus(true);

    m_amounts = StockAmountBoxes::build(this);

    m_buttons = SaveButtons::build(this);
    m_partida = new QPushButton(QStringLiteral("Partida"), this);
    m_partida->setObjectName(QStringLiteral("Command4"));
    m_partida->setAutoDefault(false);
    m_partida->hide();
    m_anexoSeries = new QCheckBox(QStringLiteral("Imprimir Anexo Series"), this);
    m_anexoSeries->setObjectName(QStringLiteral("chkAnexoseries"));

    // The header: labels beside their boxes, rows as the design has them.
    m_headerLayout = new QGridLayout(m_frame1);
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, m_frame1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    m_label18 = label("Label18", QStringLiteral("F.Libro:"));
    m_label17 = label("Label17", QStringLiteral("Final:"));
    m_label14 = label("Label14", QStringLiteral("Vendedor:"));
    m_label16 = label("Label16", QStringLiteral("Referencia #:"));
    for (const auto& [name, caption] : {std::pair{"Label2", u"Fecha:"}, std::pair{"Label3", u"# Documento:"},
                                        std::pair{"Label5", u"Forma Pago:"}, std::pair{"Label4", u"Cuenta:"},
                                        std::pair{"Label1", u"Sucursal:"}})
        label(name, QString::fromUtf16(caption));

    auto* conceptLayout = new QVBoxLayout(m_frame3);
    auto* conceptLabel = new QLabel(QStringLiteral("Concepto:"), m_frame3);
    conceptLabel->setObjectName(QStringLiteral("Label11"));
    conceptLayout->addWidget(conceptLabel);
    conceptLayout->addWidget(m_concepto);
    conceptLayout->addStretch(1);

    m_concepto->setFixedHeight(twips(705));
    conceptLayout->setContentsMargins(6, 3, 6, 3);
    m_windowLayout = new QGridLayout(this);
    m_windowLayout->setContentsMargins(6, 6, 6, 6);
    m_windowLayout->setVerticalSpacing(4);
}

void frmTransaccion::buildGrid()
{
    m_lines = std::make_unique<StockGridLines>(*m_grid);
}

// The header of the grid arrangement has three pairs of columns; the
// narrower compact window stacks it in two, as its design does.
void frmTransaccion::placeHeader(bool grid)
{
    while (m_headerLayout->count() > 0)
        delete m_headerLayout->takeAt(0);
    const auto label = [this](const char* name) { return m_frame1->findChild<QLabel*>(QString::fromLatin1(name)); };
    auto* branch = new QHBoxLayout;
    branch->addWidget(m_account.subCliente, 1);
    branch->addWidget(m_account.sucursal, 4);
    struct Cell {
        QWidget* widget;
        int row;
        int col;
        int colSpan = 1;
    };
    const std::vector<Cell> cells =
        grid ? std::vector<Cell>{{m_label18, 0, 0},        {m_fechaLibro, 0, 1},     {m_label17, 0, 4},
                                 {m_numeroFin, 0, 5},      {label("Label2"), 1, 0},  {m_fecha, 1, 1},
                                 {label("Label3"), 1, 2},  {m_documento, 1, 3},      {label("Label5"), 1, 4},
                                 {m_formaPago, 1, 5},      {label("Label4"), 2, 0},  {m_account.cuenta, 2, 1},
                                 {m_account.nombre, 2, 2, 2},
                                 {label("Label1"), 2, 4},  {m_account.direccion, 3, 1, 3},
                                 {m_label16, 3, 2},        {m_referencia, 3, 3},     {m_label14, 3, 4},
                                 {m_vendedor, 3, 5}}
             : std::vector<Cell>{{m_label18, 0, 0},        {m_fechaLibro, 0, 1},     {m_label17, 0, 2},
                                 {m_numeroFin, 0, 3},      {label("Label2"), 1, 0},  {m_fecha, 1, 1},
                                 {label("Label3"), 1, 2},  {m_documento, 1, 3},      {label("Label5"), 2, 0},
                                 {m_formaPago, 2, 1},      {m_label14, 2, 2},        {m_vendedor, 2, 3},
                                 {label("Label4"), 3, 0},  {m_account.cuenta, 3, 1}, {m_account.nombre, 3, 2, 2},
                                 {label("Label1"), 4, 0},  {m_label16, 4, 2},        {m_referencia, 4, 3},
                                 {m_account.direccion, 5, 1, 3}};
    for (const Cell& c : cells)
        m_headerLayout->addWidget(c.widget, c.row, c.col, 1, c.colSpan);
    m_headerLayout->addLayout(branch, grid ? 2 : 4, grid ? 5 : 1);
    for (int col = 0; col < 6; ++col)
        m_headerLayout->setColumnStretch(col, (grid ? col == 3 || col == 5 : col == 1 || col == 3) ? 1 : 0);
}

// Both arrangements are the same controls placed by one layout: the grid
// arrangement keeps the design's header, grid, concept and amount column;
// the compact one stacks the frames and lays the amounts in two columns.
void frmTransaccion::arrange(bool grid)
{
    while (m_windowLayout->count() > 0)
        delete m_windowLayout->takeAt(0);
    m_amounts.arrange(grid);
    placeHeader(grid);
    if (grid) {
        m_windowLayout->addWidget(m_frame1, 0, 0, 1, 2);
        m_windowLayout->addWidget(m_grid, 1, 0, 1, 2);
        m_windowLayout->addWidget(m_frame3, 2, 0);
        m_windowLayout->addWidget(m_amounts.frame, 2, 1, 3, 1);
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {m_buttons.imprimir, m_buttons.guardar, m_buttons.cerrar, m_partida})
            buttons->addWidget(b);
        buttons->addStretch(1);
        m_windowLayout->addLayout(buttons, 3, 0);
        m_windowLayout->addWidget(m_anexoSeries, 4, 0);
        m_windowLayout->setRowStretch(1, 1);
        setFixedSize(twips(9810), twips(6750));
    } else {
        m_windowLayout->addWidget(m_frame1, 0, 0, 1, 2);
        m_windowLayout->addWidget(m_amounts.frame, 1, 0, 1, 2);
        m_windowLayout->addWidget(m_frame3, 2, 0, 1, 2);
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {m_buttons.imprimir, m_buttons.guardar, m_buttons.cerrar, m_partida})
            buttons->addWidget(b);
        buttons->addStretch(1);
        m_windowLayout->addLayout(buttons, 3, 0, 1, 2);
        m_windowLayout->setRowStretch(1, 0);
        // The room the design leaves under the buttons stays there.
        m_windowLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
        setFixedSize(twips(6450), twips(6750));
    }
    m_grid->setVisible(grid);
}

void frmTransaccion::connectFields()
{
    m_fields = std::make_unique<AccountFields>(*m_account.cuenta, *m_account.subCliente, AccountFields::Hooks{
        .account = [this](const QString& code) { return m_documents->Cuentas().Item(code); },
        .addAccount = [this](const QString& code) { openAccountEditor(code); },
        .documentAccount = [this] { return m_current ? m_current->Cuenta() : CuentaClientePtr(); },
        .blankAccount =
            [this] {
                // Without an account the focus goes back up the header; going on
                // (not back by Shift+Tab) the person is told why.
                m_account.subCliente->setEnabled(false);
                m_concepto->setEnabled(false);
                if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier))
                    tell(QStringLiteral("Debe ingresar el codigo de la cuenta"), Prompter::Icon::Warning);
                focusFirstReachable({m_formaPago, m_documento, m_fecha});
            },
        .accountFound = [this](const CuentaClientePtr& account, const QString&) { accountChosen(account); },
        .branchFound =
            [this](const SucursalPtr& branch) {
                if (m_current)
                    m_current->setSubCuenta(branch);
                m_account.sucursal->setText(branch->Nombre());
            },
        .pick = {},
        .accountShown = {m_account.nombre, m_account.direccion},
        .branchShown = {m_account.sucursal},
    });
    for (AutoText* box : {m_amounts.descuento, m_amounts.valorExento, m_amounts.valorBruto}) {
        connect(box, &AutoText::valid, this, [this, box](bool&) {
            runGuarded(Procedure, [&] {
                const bool consumerBook = m_type && m_type->LibroImpuesto() == 3 && m_type->AppImpuesto();
                if (box == m_amounts.valorBruto && consumerBook && StockAmountBoxes::amount(m_amounts.valorBruto) != m_cachedGross) {
                    m_cachedGross = StockAmountBoxes::amount(m_amounts.valorBruto);
                    removeIncludedTax();
                }
                computeHeaderTotals();
            });
        });
    }
    connect(m_documento, &AutoText::valid, this, [this](bool&) { runGuarded(Procedure, [this] { numberDeparture(); }); });
    m_numeroFin->setDepartureCheck([this] {
        bool allowed = true;
        runGuarded(Procedure, [&] { allowed = finalNumberDeparture(); });
        return allowed;
    });
    m_fecha->setDepartureCheck([this] {
        runGuarded(Procedure, [this] { dateDeparture(); });
        return true;
    });
    connect(m_amounts.valorImpuesto, &AutoText::valid, this, [this](bool&) { runGuarded(Procedure, [this] { refreshTotal(); }); });
    connect(m_amounts.valorPercepcion, &AutoText::valid, this, [this](bool&) {
        runGuarded(Procedure, [this] {
            refreshTotal();
            m_amounts.valorPercepcion->setEnabled(m_type && m_type->IsRetencion());
        });
    });
    connect(m_formaPago, &QComboBox::currentIndexChanged, this, [this] {
        if (!isLoading() && m_type)
            runGuarded(Procedure, [this] { m_arrangement.grid ? computeTotals() : computeHeaderTotals(); });
    });
    connect(m_buttons.guardar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { saveThroughGate(); }); });
    connect(m_buttons.imprimir, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { DocumentAction(PrintMode); }); });
    connect(m_buttons.cerrar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { DocumentAction(CloseMode); }); });
    connect(m_partida, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { openEntry(); }); });
}

void frmTransaccion::connectGrid()
{
    connect(m_grid, &Grid::ValidCell, this, [this](qint16& row, qint16& col, bool& cancel) {
        runGuarded(Procedure, [&] {
            if (col == CodeCol) {
                cancel = !m_lines->codeLeft(row, m_current, company().Attrib(15) != 0, this);
                if (!cancel)
                    computeTotals();
            } else if (col == QuantityCol || col == CostCol || col == DiscountCol) {
                if (col == QuantityCol)
                    quantityCellValid(row);
                m_lines->rowTotal(row);
                computeTotals();
                if (col == QuantityCol)
                    LineSerialControl::followQuantity(m_lines->serialRow(row, m_lines->article(row), m_current),
                                                      LineSerialControl::Follow::AnyQuantity, Currency(),
                                                      m_grid->textmatrix(row, QuantityCol));
            }
        });
    });
    connect(m_grid, &Grid::ChangeCell, this, [this](qint16& row, qint16& col) {
        ChangeCell(*m_grid, row, col);
        markDirty();
    });
    connect(m_grid, &Grid::KeyExit, this, [this](qint16&, qint16&) { KeyExit(m_concepto); });
}

clsEmpresa& frmTransaccion::company() const
{
    if (!m_documents)
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    return stock::companyOf(*m_documents);
}

void frmTransaccion::setMainCatalog(clsTransacciones* documents)
{
    m_documents = documents;
    m_lines->setDocuments(documents);
}

void frmTransaccion::yearChanged(clsTransacciones* documents, clsPartidas* journal)
{
    Q_UNUSED(journal);
    hideWindow();
    release();
    m_addCycle = false;
    setMainCatalog(documents);
}

QString frmTransaccion::documentControl() const
{
    return m_current && m_openMode == 2 ? m_current->CONTROL() : QString();
}

void frmTransaccion::readSettings()
{
    const clsEmpresa& c = company();
    m_settings.unitFormat =
        c.GlobalPropertyGet(u"Inventarios"_qs, u"CurrencyFormatPV"_qs, u"#,##0.0000"_qs);
    m_settings.amountFormat =
        c.GlobalPropertyGet(u"Inventarios"_qs, u"CurrencyFormat"_qs, u"#,##0.00;(#,##0.00);0.00"_qs);
    m_settings.decimals =
        std::clamp(c.GlobalPropertyGet(u"Inventarios"_qs, u"RoundDecimalPlaces"_qs, u"2"_qs).toInt(), 0, 4);
    m_lines->setDecimals(m_settings.decimals);
    m_settings.withholdingBooks = c.GlobalPropertyGet(u"Facturacion"_qs, u"IncludeCalcRetencion"_qs, u"2"_qs);
}

bool frmTransaccion::mayOpen(const QString& right)
{
    if (!settleUnsaved())
        return false;
    if (CheckRight(right, m_documents->yearContext().loggedUser()))
        return true;
    hideWindow();
    return false;
}

void frmTransaccion::Add()
{
    if (!m_documents || !mayOpen(QStringLiteral("Add")))
        return;
    frmModuloTransacciones& dialog = options();
    if (!m_addCycle) {
        readSettings();
        dialog.results.iBodega.reset();
        dialog.setWarehouseLocked(false);
        const QString preset = workstationWarehouse();
        if (preset != QStringLiteral("*")) {
            if (auto found = m_documents->Bodegas().Item(preset)) {
                dialog.results.iBodega = found;
                dialog.setWarehouseLocked(true);
            }
        }
        dialog.ShowOptions(m_documents->Bodegas(), m_documents->TipoTransacciones());
    }
    const OptionResults& chosen = dialog.results;
    if (!chosen.iBodega || !chosen.iTipoT || chosen.choice == OptionResults::Salir)
        return;
    startNew(chosen.iTipoT, chosen.iBodega, chosen.iBodegaDestino ? chosen.iBodegaDestino : chosen.iBodega);
}

void frmTransaccion::AddWithDefaults(const QString& warehouse, const QString& type)
{
    if (!m_documents || !mayOpen(QStringLiteral("Add")))
        return;
    readSettings();
    const auto foundType = type.isEmpty() ? nullptr : m_documents->TipoTransacciones().Item(type);
    const auto foundWarehouse = warehouse.isEmpty() ? nullptr : m_documents->Bodegas().Item(warehouse);
    if (!foundType || !foundWarehouse) {
        tell(QStringLiteral("no estan definidos todos los parametros"), Prompter::Icon::None);
        return;
    }
    auto destination = foundWarehouse;
    if (foundType->IsTraslado() && foundType->Codigo() == TransferOutType) {
        frmModuloTransacciones& dialog = options();
        dialog.results.iTipoT = foundType;
        dialog.results.iBodega = foundWarehouse;
        dialog.results.iBodegaDestino.reset();
        dialog.ShowOptions(m_documents->Bodegas(), m_documents->TipoTransacciones());
        if (dialog.results.choice == OptionResults::Salir)
            return;
        destination = dialog.results.iBodegaDestino;
    }
    startNew(foundType, foundWarehouse, destination);
}

bool frmTransaccion::startNew(const std::shared_ptr<clsTipoTransaccion>& type,
                              const std::shared_ptr<clsBodega>& warehouse,
                              const std::shared_ptr<clsBodega>& destination)
{
    const Loading loading(*this);
    m_openMode = 1;
    m_type = type;
    m_warehouse = warehouse;
    m_destination = destination;
    m_readOnly = false;
    m_buttons.guardar->setEnabled(true);
    newDocument();
    fillCombos();
    showDocument();
    setLocked(false);
    m_withholdingFlag =
        purchaseWithholdingFlag(m_settings.withholdingBooks, m_type->AppImpuesto(), m_type->LibroImpuesto());
    m_account.subCliente->setEnabled(false);
    m_concepto->setEnabled(false);
    m_amounts.saldo->setText(QStringLiteral("0"));
    applyTypeLayout();
    m_partida->hide();
    setWindowTitle(caption());
    m_anexoSeries->setChecked(basMainSystem().gModules.isOn(ModuleSwitches::Series));
    present();
    return true;
}

void frmTransaccion::newDocument()
{
    // The add cycle carries the term and date of the document still on screen;
    // right after a save there is none, and the first term and the working date stand.
    clsFormaPagos& terms = m_documents->FormaPagos();
    const bool carried = m_addCycle && m_current;
    const auto term = carried ? m_current->FormaPago() : terms.Count() > 0 ? terms.Item(1) : nullptr;
    const QDate date = carried ? m_current->Fecha() : workingPeriod().workingDate();
    m_current = std::make_shared<clsTransaccion>();
    m_current->setBodega(m_warehouse);
    m_current->setCodigo(m_type);
    m_current->setEnlaceBodega(m_destination);
    if (term)
        m_current->setFormaPago(term);
    m_current->setFecha(date);
    m_current->setNumero(
        m_proposal.offer(padded(m_documents->TipoTransacciones().Correlativo(m_type->Codigo()), NumberWidth)));
    m_current->setFechaLibro(m_current->Fecha());
    m_cachedGross = {};
}

void frmTransaccion::fillCombos()
{
    const QSignalBlocker quietTerms(m_formaPago);
    const QSignalBlocker quietPeople(m_vendedor);
    m_formaPago->clear();
    for (const auto& term : m_documents->FormaPagos())
        m_formaPago->addItem(term->Nombre(), term->FormaPago());
    m_vendedor->clear();
    for (const auto& person : m_documents->Vendedores())
        m_vendedor->addItem(person->Nombre(), person->Vendedor());
}

void frmTransaccion::Edit(const TransaccionPtr& document)
{
    if (!m_documents || !document || !document->Codigo() || !settleUnsaved())
        return;
    const bool mayEdit = CheckRight(QStringLiteral("Edit"), m_documents->yearContext().loggedUser());
    const Loading loading(*this);
    m_openMode = 2;
    fillCombos();
    readSettings();
    m_current = document;
    m_type = document->Codigo();
    m_warehouse = document->Bodega();
    m_destination = document->EnlaceBodega();
    m_proposal.forget();
    const auto account = document->Cuenta();
    m_account.subCliente->setEnabled(account && account->Sucursales() && account->Sucursales()->Count() > 0);
    m_partida->setVisible(m_type->AppContabilidad() && mustShowEntry());
    m_cachedGross = document->ValorBruto();
    showDocument();
    m_withholdingFlag =
        purchaseWithholdingFlag(m_settings.withholdingBooks, m_type->AppImpuesto(), m_type->LibroImpuesto());
    QString caption = this->caption();
    m_amounts.saldo->setText(document->Saldo().toString());
    // A document with payments applied, or voided, can no longer be changed: show it read-only.
    m_readOnly = opensReadOnly(*m_documents, *document, mayEdit);
    m_buttons.guardar->setEnabled(!m_readOnly);
    if (m_readOnly) {
        caption += readOnlyMark(onClosedDay(*m_documents, *document));
        applyTypeLayout();
        setLocked(true);
    } else {
        setLocked(false);
        applyTypeLayout();
    }
    setWindowTitle(caption);
    m_anexoSeries->setChecked(false);
    present();
}

QString frmTransaccion::caption() const
{
    QString text = QStringLiteral("[Transaccion:%1] [Bodega:%2]")
                       .arg(m_type->Nombre(), m_warehouse ? m_warehouse->Nombre() : QString());
    // A transfer out names where the goods go.
    if (m_type->IsTraslado() && m_type->Naturaleza() == 2)
        text += QStringLiteral(" [Bodega destino:%1]").arg(m_destination ? m_destination->Nombre() : QString());
    return text;
}

void frmTransaccion::leave()
{
    if (!mayLeave(QStringLiteral("Esta seguro de Salir de transacciones")))
        return;
    m_addCycle = false;
    markClean();
    release();
    hideWindow();
}

void frmTransaccion::present()
{
    markClean();
    showCentred();
    m_grid->StartAtCell(1, 1);
    if (m_fecha->isEnabled())
        m_fecha->setFocus();
}

void frmTransaccion::release()
{
    m_current.reset();
    m_openMode = 0;
}

void frmTransaccion::discard()
{
    release();
}

void frmTransaccion::showDocument()
{
    const Loading loading(*this);
    m_fecha->setDate(m_current->Fecha());
    m_fechaLibro->setDate(m_current->FechaLibro().isValid() ? m_current->FechaLibro() : m_current->Fecha());
    m_documento->setText(m_current->Numero());
    m_numeroFin->setText(m_current->NumeroFin());
    const auto term = m_current->FormaPago();
    m_formaPago->setCurrentIndex(term ? m_formaPago->findData(term->FormaPago()) : -1);
    const auto account = m_current->Cuenta();
    m_account.cuenta->setText(account ? account->Cuenta() : QString());
    m_account.showAccount(account.get());
    const auto branch = m_current->SubCuenta();
    m_account.subCliente->setText(branch ? branch->SubCuenta() : QString());
    m_account.sucursal->setText(branch ? branch->Nombre() : QString());
    const auto person = m_current->Vendedor();
    m_vendedor->setCurrentIndex(person ? m_vendedor->findData(person->Vendedor()) : -1);
    m_referencia->setText(m_current->Referencia().trimmed());
    m_concepto->setPlainText(m_current->Concepto().trimmed());
    m_amounts.showStored(*m_current, m_settings.amountFormat);
    showArticleLines();
}

void frmTransaccion::showArticleLines()
{
    m_lines->show(*m_current);
    // A stored document shows the amounts it was stored with (an imported one's
    // lines carry no quantity); its totals follow the grid once a line changes.
    if (m_openMode != 2 && m_type && (m_type->AppInventario() || m_type->Codigo() == LinesWithoutStockType))
        computeTotals();
}

void frmTransaccion::editLineSerials()
{
    const qint16 row = m_grid->Row();
    if (row < 1 || row >= m_grid->bgRowCount())
        return;
    LineSerialControl::editLineSerials(m_lines->serialRow(row, m_lines->article(row), m_current),
                                       m_grid->textmatrix(row, QuantityCol));
}

void frmTransaccion::applyTypeLayout()
{
    m_arrangement = inventoryArrangement(*m_type, basMainSystem().gModules.isOn(ModuleSwitches::Series));
    const InventoryArrangement& a = m_arrangement;
    arrange(a.grid);
    m_amounts.valorImpuesto->setEnabled(a.taxEnabled);
    m_amounts.valorExento->setEnabled(a.exemptAndDiscountEnabled);
    m_amounts.descuento->setEnabled(a.exemptAndDiscountEnabled);
    m_formaPago->setEnabled(a.termEnabled);
    m_amounts.valorBruto->setVisible(a.grossShown);
    m_amounts.valorBruto->setEnabled(a.grossShown && !a.withholding);
    m_amounts.grossLabel->setVisible(a.grossShown);
    m_vendedor->setVisible(a.salespersonShown);
    m_label14->setVisible(a.salespersonShown);
    if (a.salespersonShown && m_vendedor->count() > 0 && m_vendedor->currentIndex() < 0)
        m_vendedor->setCurrentIndex(0);
    m_numeroFin->setVisible(a.finalNumberShown);
    m_label17->setVisible(a.finalNumberShown);
    m_fechaLibro->setVisible(a.bookDateShown);
    m_label18->setVisible(a.bookDateShown);
    m_amounts.valorPercepcion->setEnabled(a.withholding);
    // Boxes the compact arrangement lets the user type in look like any text box.
    for (AutoText* box : {m_amounts.valorImpuesto, m_amounts.valorExento, m_amounts.descuento}) {
        box->setBackColor(!a.grid && box->isEnabled() ? olecolor::WindowBackground : StockAmountBoxes::ButtonFace);
    }
    m_amounts.valorBruto->setBackColor(olecolor::WindowBackground);
    m_referencia->setVisible(a.withholding);
    m_label16->setVisible(a.withholding);
    m_anexoSeries->setVisible(a.serialAnnexShown);

    // The entry order of each arrangement.
    QList<QWidget*> chain{m_fecha, m_documento};
    if (a.grid) {
        chain << m_formaPago << m_account.cuenta << m_account.subCliente << m_grid << m_concepto << m_amounts.valorImpuesto
              << m_buttons.imprimir << m_buttons.guardar << m_buttons.cerrar << m_partida << m_amounts.valorPercepcion;
    } else {
        chain << m_numeroFin << m_formaPago << m_vendedor << m_account.cuenta << m_account.subCliente << m_referencia
              << m_amounts.valorBruto << m_amounts.descuento << m_amounts.valorExento << m_amounts.valorImpuesto << m_amounts.valorPercepcion << m_concepto
              << m_buttons.imprimir << m_buttons.guardar << m_buttons.cerrar << m_partida;
    }
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void frmTransaccion::setLocked(bool locked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_fecha, m_documento, m_formaPago, m_account.cuenta,
                                                      m_account.subCliente, m_concepto, m_referencia, m_vendedor})
        w->setEnabled(!locked);
    if (locked) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_numeroFin, m_label17, m_fechaLibro, m_label18})
            w->hide();
    }
    m_lines->setLocked(locked);
}

QString frmTransaccion::amountText(Currency amount) const
{
    return formatByPattern(amount.toString(), m_settings.amountFormat);
}

// ---- Header rules

void frmTransaccion::accountChosen(const CuentaClientePtr& account)
{
    if (!m_current)
        return;
    m_current->setCuenta(account);
    m_account.showAccount(account.get());
    warnBlankSupplierAccount();
    // The first branch is proposed anew; the branch box checks whatever the user types instead.
    m_account.offerBranches(*account, true);
    m_concepto->setEnabled(true);
    if (m_arrangement.grid)
        computeTotals();
    else
        computeHeaderTotals();
}

// A credit document that posts to accounting needs the supplier's ledger account; entry goes on either way.
void frmTransaccion::warnBlankSupplierAccount()
{
    const auto account = m_current ? m_current->Cuenta() : nullptr;
    if (m_type && m_type->AppContabilidad() && account && account->CuentaProveedor().trimmed().isEmpty()
        && termDays() > 0)
        tell(QStringLiteral("la cuenta contable de este proveedor esta vacia"), Prompter::Icon::Information);
}

// The editor's own account editor, for a code that does not exist yet.
void frmTransaccion::openAccountEditor(const QString& code)
{
    frmOpenCuentaCliente::addForDocument(m_accountEditor, *m_documents, code);
}

void frmTransaccion::numberDeparture()
{
    // Whether the number is taken is asked at the save.
    const QString number = departedNumber(m_documento->text(), NumberWidth, m_fecha);
    if (number != m_documento->text()) {
        const Loading loading(*this);
        m_documento->setText(number);
    }
}

bool frmTransaccion::finalNumberDeparture()
{
    const QString number = departedNumber(m_numeroFin->text(), NumberWidth, m_fecha);
    if (number != m_numeroFin->text()) {
        const Loading loading(*this);
        m_numeroFin->setText(number);
    }
    if (number.trimmed().isEmpty() || !m_current || !m_type || number == m_current->NumeroFin()
        || !m_documents->MidFind(m_type->Codigo(), number))
        return true;
    tell(QStringLiteral("El documento ya existe"), Prompter::Icon::Warning);
    const Loading loading(*this);
    m_numeroFin->setText(m_openMode == 2 ? m_current->NumeroFin() : QString());
    return false;
}

void frmTransaccion::dateDeparture()
{
    // The book date follows the document date every time it is left. The
    // window's own step: passing through the date changes nothing of the person's.
    const Loading loading(*this);
    m_fechaLibro->setDate(m_fecha->date());
}

// ---- Lines

void frmTransaccion::quantityCellValid(qint16 row)
{
    if (!m_type)
        return;
    const bool ownStock = m_openMode == 2 && m_current->Bodega() == m_warehouse;
    m_lines->quantityLeft(row, company().Attrib(6), m_type->Naturaleza() == 2, *m_warehouse,
                          ownStock ? m_current.get() : nullptr);
}

// ---- Totals

PurchaseTaxRules frmTransaccion::taxRules() const
{
    PurchaseTaxRules rules;
    rules.taxRate = company().TazaImpuesto();
    rules.decimals = m_settings.decimals;
    rules.shownDecimals = formatDecimals(m_settings.amountFormat);
    if (m_type) {
        rules.taxBook = m_type->LibroImpuesto();
        rules.appImpuesto = m_type->AppImpuesto();
        rules.impComprasExcl = m_type->ImpComprasExcl();
        rules.appPercepcion = m_type->AppPercepcion();
        rules.isRetencion = m_type->IsRetencion();
        rules.transfer = m_type->IsTraslado();
    }
    rules.withholdingFlag = m_withholdingFlag;
    rules.companyClass = company().Attrib(14);
    const auto account = m_current ? m_current->Cuenta() : nullptr;
    rules.partyClass = account ? account->Clasificacion() : 0;
    return rules;
}

int frmTransaccion::termDays() const
{
    // No term chosen counts as cash.
    const int index = m_formaPago->currentIndex();
    if (index < 0 || !m_documents)
        return 0;
    const auto term = m_documents->FormaPagos().Item(index + 1);
    return term ? term->Dias() : 0;
}

std::optional<Currency> frmTransaccion::keptTax(Currency gross) const
{
    return purchaseKeptTax(m_openMode == 2 && m_current, m_current ? m_current->ValorBruto() : Currency(), gross,
                           StockAmountBoxes::amount(m_amounts.valorImpuesto));
}

void frmTransaccion::computeTotals()
{
    const std::vector<PurchaseLine> lines = m_lines->purchaseLines();
    const PurchaseTaxRules rules = taxRules();
    Currency gross;
    for (const PurchaseLine& line : lines) {
        if (line.taxed)
            gross += line.total;
    }
    const PurchaseAmounts amounts = purchaseGridTotals(lines, rules, keptTax(gross));
    m_cachedGross = amounts.gross;
    showAmounts(amounts);
}

void frmTransaccion::computeHeaderTotals()
{
    m_cachedGross = StockAmountBoxes::amount(m_amounts.valorBruto);
    const PurchaseAmounts amounts = purchaseHeaderTotals(m_cachedGross, StockAmountBoxes::amount(m_amounts.descuento),
                                                         StockAmountBoxes::amount(m_amounts.valorExento), taxRules(), keptTax(m_cachedGross));
    showAmounts(amounts);
    const Loading loading(*this);
    m_amounts.valorBruto->setText(amountText(amounts.gross));
}

void frmTransaccion::showAmounts(const PurchaseAmounts& amounts)
{
    const Loading loading(*this);
    m_amounts.show(amounts, amounts::termBalance(amounts.total(), termDays()), m_settings.amountFormat);
}

void frmTransaccion::refreshTotal()
{
    const Loading loading(*this);
    m_amounts.refreshTotal(m_settings.amountFormat);
}

void frmTransaccion::removeIncludedTax()
{
    const Currency rate = company().TazaImpuesto();
    if (m_type && m_type->AppInventario()) {
        m_lines->changeCosts([rate](ExactDecimal cost) { return costWithoutTax(cost, rate); });
        computeTotals();
        return;
    }
    {
        const Loading loading(*this);
        m_amounts.valorBruto->setText(amountText(amountWithoutTax(StockAmountBoxes::amount(m_amounts.valorBruto), rate, m_settings.decimals)));
    }
    computeHeaderTotals();
}

void frmTransaccion::convertCurrency(bool divide)
{
    if (m_type && m_type->AppInventario()) {
        m_lines->changeCosts([divide](ExactDecimal cost) { return convertCost(cost, divide); });
        computeTotals();
        return;
    }
    {
        const Loading loading(*this);
        for (AutoText* box : {m_amounts.valorBruto, m_amounts.descuento, m_amounts.valorImpuesto, m_amounts.valorExento})
            box->setText(convertAmount(StockAmountBoxes::amount(box), divide, m_settings.decimals).toString());
    }
    computeHeaderTotals();
}

// ---- Keys

bool frmTransaccion::isEditorKey(const QKeyEvent* event) const
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::AltModifier)
        return isShown() && !m_readOnly;
    for (int key : {Qt::Key_D, Qt::Key_Y, Qt::Key_Q, Qt::Key_Z, Qt::Key_F2, Qt::Key_F3}) {
        if (isCtrlKey(event, key))
            return isShown() && !m_readOnly;
    }
    return false;
}

void frmTransaccion::editorKey(QKeyEvent* event)
{
    command(event->key(), event->modifiers());
}

void frmTransaccion::DocumentAction(qint16 mode)
{
    if (mode == CloseMode)
        leave();
    else if (documentAction(mode))
        markClean();
}

void frmTransaccion::command(int key, Qt::KeyboardModifiers modifiers)
{
    runGuarded(Procedure, [&] {
        // What the user typed in the box is checked before any command acts on it.
        if (!m_type || !focusedFieldAllowsDeparture())
            return;
        if (modifiers & Qt::AltModifier) {
            editLineSerials();
            return;
        }
        switch (key) {
        case Qt::Key_D:
        case Qt::Key_Y:
            convertCurrency(key == Qt::Key_D);
            break;
        case Qt::Key_Q:
            removeIncludedTax();
            break;
        case Qt::Key_Z:
            m_amounts.valorPercepcion->setEnabled(true);
            m_amounts.valorPercepcion->setFocus();
            break;
        case Qt::Key_F2: {
            const QString code = lookupLists().showLookupList(QStringLiteral("Cuentas"), {}, this);
            if (!code.isEmpty()) {
                m_account.cuenta->setText(code);
                m_account.cuenta->setFocus();
            }
            break;
        }
        case Qt::Key_F3: {
            const QString code = lookupLists().showLookupList(QStringLiteral("Articulos"), {}, this);
            if (!code.isEmpty() && m_grid->isVisible()) {
                const qint16 row = std::max<qint16>(m_grid->Row(), 1);
                m_grid->setTextmatrix(row, CodeCol, code);
                m_grid->SetFocusCell(row, CodeCol);
            }
            break;
        }
        default:
            break;
        }
    });
}

// ---- Save road

bool frmTransaccion::save()
{
    return documentAction(SaveMode);
}

bool frmTransaccion::complete()
{
    const bool noAccount = m_account.cuenta->text().trimmed().isEmpty();
    // A total of nothing, or a negative one, is no document.
    if (noAccount || StockAmountBoxes::amount(m_amounts.total) <= Currency()) {
        tell(QStringLiteral("El documento no esta completo, verifique"));
        return false;
    }
    return true;
}

bool frmTransaccion::documentAction(int mode)
{
    if (!m_current || !m_type || m_readOnly)
        return false;
    const QString number = padded(m_documento->text(), NumberWidth);
    const auto account = m_current->Cuenta();
    if (number != ownNumber()
        && m_documents->Find(m_type->Codigo(), number, account ? account->Cuenta() : QString())) {
        refuseTakenNumber();
        return false;
    }
    if (!complete())
        return false;
    warnBlankSupplierAccount();
    if (!confirm(mode == 1 ? QStringLiteral("Esta seguro de imprimir el documento")
                           : QStringLiteral("Esta seguro de guardar el documento")))
        return false;
    if (!storeDocument())
        return false;
    const TransaccionPtr stored = m_current;
    markClean();
    if (m_type->AppContabilidad() && mustShowEntry() && !reviewEntry())
        return true;
    if (mode == 1) {
        PrintItem(stored);
        if (serialAnnexAfterPrint(m_anexoSeries->isChecked(), *stored))
            PRINT_DETALLE_SERIES_RANGOS(stored);
    }
    if (m_openMode == 1 && company().Attrib(AddCycleOption) == 1) {
        m_addCycle = true;
        release();
        Add();
    } else {
        release();
        hideWindow();
    }
    return true;
}

bool frmTransaccion::mustShowEntry() const
{
    return m_current && DocumentEntry::mustShow(company(), *m_current);
}

bool frmTransaccion::reviewEntry()
{
    const TransaccionPtr document = m_current;
    clsTransacciones* const documents = m_documents;
    clsPartidas& journal = clsPartidas::of(documents->yearContext());
    const DocumentEntry::Found found = DocumentEntry::of(journal, *document);
    if (!found.entry)
        return true;
    DocumentEntry::review(journal, [&found](frmOpenPartida& review) { review.EditAsLink(found.entry, found.openAs); });
    // A change of company or year while the entry was open released the document: the road ends here.
    return m_current == document && m_documents == documents && isShown();
}

void frmTransaccion::openEntry()
{
    if (!m_documents || !m_current)
        return;
    clsPartidas& journal = clsPartidas::of(m_documents->yearContext());
    const DocumentEntry::Found found = DocumentEntry::of(journal, *m_current);
    if (!found.entry)
        return;
    // The editor stays usable while the entry is open.
    DocumentEntry::show(m_entryWindow, this, journal,
                        [&found](frmOpenPartida& window) { window.EditAsLink(found.entry, found.openAs); });
}

// The number the document holds: its stored one, or the proposal of a new one.
QString frmTransaccion::ownNumber() const
{
    return m_openMode == 2 ? m_current->Numero() : m_proposal.number();
}

void frmTransaccion::refuseTakenNumber()
{
    tell(QStringLiteral("El documento ya existe"));
    const Loading loading(*this);
    m_documento->setText(m_openMode == 2 ? m_current->Numero() : QString());
    m_documento->setFocus();
}

// A failed write leaves the document on screen: nothing is posted or printed.
bool frmTransaccion::storeDocument()
{
    const QString stored = m_openMode == 2 ? m_current->Numero() : QString();
    readDocument();
    try {
        if (m_openMode == 1) {
            // An untouched proposal follows the numbers others took meanwhile; a typed one must be free.
            // Given without a key, the document takes it in its own transaction: one durable
            // write, and a refused one leaves nothing behind, its key included.
            m_current->setCONTROL(QString());
            const QString shown = m_current->Numero();
            const TransaccionPtr added = m_documents->add(m_current, m_proposal.policyFor(shown));
            if (!added)
                return false;
            m_current = added;
            tellStoredNumber(shown, added->Numero());
            return true;
        }
        return m_documents->Update(m_current);
    } catch (const NvError& error) {
        if (m_openMode == 2 && tellDeletedElsewhere(error, *m_documents, m_current->CONTROL()))
            return false;
        if (tellClosedDate(error, m_current->Fecha()))
            return false;
        // Another workstation took the typed number after it was checked.
        if (!clsTransacciones::isTakenNumber(error))
            throw;
        if (m_openMode == 2)
            m_current->setNumero(stored);
        refuseTakenNumber();
        return false;
    }
}

void frmTransaccion::readDocument()
{
    clsTransaccion& d = *m_current;
    d.setFecha(m_fecha->date());
    d.setFechaLibro(m_fechaLibro->isVisible() ? m_fechaLibro->date() : m_fecha->date());
    d.setNumero(padded(m_documento->text(), NumberWidth));
    d.setNumeroFin(m_numeroFin->text());
    const int term = m_formaPago->currentIndex();
    if (term >= 0)
        d.setFormaPago(m_documents->FormaPagos().Item(term + 1));
    if (m_vendedor->isVisible() && m_vendedor->currentIndex() >= 0)
        d.setVendedor(m_documents->Vendedores().Item(m_vendedor->currentData().toString()));
    const auto account = d.Cuenta();
    d.setNombre(account ? account->Nombre() : QString());
    if (account && account->Sucursales())
        d.setSubCuenta(m_account.shownBranch(*account));
    d.setReferencia(m_referencia->text());
    d.setConcepto(m_concepto->toPlainText());
    d.setValorBruto(m_cachedGross);
    d.setValorDescuento(StockAmountBoxes::amount(m_amounts.descuento));
    d.setValorExento(StockAmountBoxes::amount(m_amounts.valorExento));
    d.setValorImpuesto(StockAmountBoxes::amount(m_amounts.valorImpuesto));
    d.setValorPercepcion(StockAmountBoxes::amount(m_amounts.valorPercepcion));
    if (m_type->AppInventario() || m_type->Codigo() == LinesWithoutStockType)
        m_lines->save(*m_current, m_warehouse, m_type->Naturaleza());
}


// ---- The other protocol operations, on stored documents

void frmTransaccion::Remove(const TransaccionPtr& document)
{
    if (m_documents && document)
        StockDocumentOperations(*m_documents, this).remove(document);
}

void frmTransaccion::Anular(const TransaccionPtr& document)
{
    if (m_documents && document)
        StockDocumentOperations(*m_documents, this).voidDocument(document);
}

void frmTransaccion::ChangeHeader(const TransaccionPtr& document)
{
    if (m_documents && document)
        StockDocumentOperations(*m_documents, this).recode(document);
}

void frmTransaccion::CambiarNumero(const TransaccionPtr& document)
{
    if (m_documents && document)
        StockDocumentOperations(*m_documents, this).renumber(document);
}

void frmTransaccion::PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr& document)
{
    if (document)
        printSerialAnnex(*document);
}

void frmTransaccion::PrintItem(const TransaccionPtr& document)
{
    if (!m_documents || !document || !document->Codigo())
        return;
    readSettings();
    printInventoryDocument(*document, *m_documents,
                           {m_settings.amountFormat, m_settings.unitFormat, m_settings.decimals});
}

}  // namespace nv
