#include "app/documents/compound/editor/frmFacturacionCargo.h"

#include "app/documents/common/AccountFields.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/SalesNumbering.h"
#include "app/documents/compound/core/CompoundOpening.h"
#include "app/documents/compound/editor/ChargesGrid.h"
#include "app/documents/compound/editor/CompoundLineRules.h"
#include "app/documents/compound/editor/CompoundNumberCheck.h"
#include "app/documents/sales/frmCustom1.h"
#include "app/shell/TargetRegistry.h"
#include "controls/grid/Grid.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "controls/widgets/FigureWidth.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("Facturación");
const QString NewCaption = QStringLiteral("Facturación. [NUEVO REGISTRO]");
const QString StoredCaption = QStringLiteral("Facturación ");

// A box the user does not type in keeps black text, so that its figure reads well.
QLineEdit* readable(QLineEdit* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    return box;
}

QLineEdit* totalBox(QWidget* parent, const char* name)
{
    auto* box = readable(new QLineEdit(parent));
    box->setObjectName(QString::fromLatin1(name));
    box->setEnabled(false);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(110);
    return box;
}

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

frmFacturacionCargo::frmFacturacionCargo(QWidget* parent) : DocumentEditorFrame(parent)
{
    setObjectName(QStringLiteral("frmFacturacionCargo"));
    setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(this);
    buildHeader();
    buildTabs();
    buildFooter();
    layout->addWidget(findChild<QGroupBox*>(QStringLiteral("Frame1")));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(findChild<QWidget*>(QStringLiteral("Footer")));
    setupLineGrid();
    m_charges->setup();
    chargesTotalChanged(Currency());
    trackChanges();
}

frmFacturacionCargo::~frmFacturacionCargo() = default;

void frmFacturacionCargo::buildHeader()
{
    auto* frame = named(new QGroupBox(this), "Frame1");
    auto* grid = new QGridLayout(frame);
    const auto label = [frame](const char* text) { return new QLabel(QString::fromUtf8(text), frame); };
    m_vendedor = named(new QComboBox(frame), "cmbVendedor");
    m_fecha = named(new CheckedDateEdit(frame), "txtFecha");
    m_fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_documento = named(new CheckedLineEdit(frame), "txtDocumento");
    m_documento->setMaxLength(8);
    fitNumberWidth(*m_documento, 8);
    m_documentoLabel = named(label("# Documento:"), "lblDocumento");
    m_numeroFin = named(new CheckedLineEdit(frame), "txtNumeroFin");
    m_numeroFin->setMaxLength(8);
    fitNumberWidth(*m_numeroFin, 8);
    m_numeroFinLabel = named(label("# Final:"), "lblNumeroFin");
    m_numeroFin->hide();
    m_numeroFinLabel->hide();
    m_formaPago = named(new QComboBox(frame), "cmbFormaPago");
    m_referencia = named(new CheckedLineEdit(frame), "txtReferencia");
    m_cuenta = named(new CheckedLineEdit(frame), "txtCuenta");
    m_cuenta->setMaxLength(10);
    m_nombre = named(new QLineEdit(frame), "txtNombre");
    m_nombre->setEnabled(false);
    readable(m_nombre);
    m_subCliente = named(new CheckedLineEdit(frame), "txtSubCliente");
    m_subCliente->setMaxLength(3);
    m_sucursal = named(new QLineEdit(frame), "txtSucursal");
    m_sucursal->setEnabled(false);
    readable(m_sucursal);
    m_direccion = named(new QLineEdit(frame), "txtDireccion");
    m_direccion->setEnabled(false);
    readable(m_direccion);
    m_existencia = named(new QLabel(frame), "lblExistencia");
    // The number and reference boxes move on at Enter as the masked boxes of the other editors do.
    for (QWidget* box : std::initializer_list<QWidget*>{m_cuenta, m_subCliente, m_nombre, m_numeroFin, m_fecha,
                                                        m_documento, m_referencia})
        setEnterAsTab(box);

    grid->addWidget(label("Vendedor:"), 0, 0);
    grid->addWidget(m_vendedor, 0, 1);
    grid->addWidget(label("Fecha:"), 0, 2);
    grid->addWidget(m_fecha, 0, 3);
    grid->addWidget(m_documentoLabel, 0, 4);
    grid->addWidget(m_documento, 0, 5);
    grid->addWidget(m_numeroFinLabel, 0, 6);
    grid->addWidget(m_numeroFin, 0, 7);
    grid->addWidget(label("Forma de pago:"), 1, 0);
    grid->addWidget(m_formaPago, 1, 1);
    grid->addWidget(label("Referencia #:"), 1, 2);
    grid->addWidget(m_referencia, 1, 3);
    grid->addWidget(m_existencia, 1, 4, 1, 4);
    grid->addWidget(label("Cuenta:"), 2, 0);
    grid->addWidget(m_cuenta, 2, 1);
    grid->addWidget(m_nombre, 2, 2, 1, 6);
    grid->addWidget(label("Sucursal:"), 3, 0);
    grid->addWidget(m_subCliente, 3, 1);
    grid->addWidget(m_sucursal, 3, 2, 1, 6);
    grid->addWidget(label("Dirección:"), 4, 0);
    grid->addWidget(m_direccion, 4, 1, 1, 7);
    grid->setColumnStretch(7, 1);
}

void frmFacturacionCargo::buildTabs()
{
    m_tabs = named(new QTabWidget(this), "SSTab1");
    // Ctrl+Tab turns the pages: Tab goes from the header on into the page in front, never onto the strip,
    // where what is typed next would be lost.
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* invoice = new QWidget(m_tabs);
    auto* invoiceLayout = new QVBoxLayout(invoice);
    m_lines = named(new Grid(invoice), "Grid1_0");
    invoiceLayout->addWidget(m_lines, 1);

    auto* bottom = new QHBoxLayout;
    auto* conceptFrame = named(new QGroupBox(QStringLiteral("Concepto"), invoice), "Frame2");
    auto* conceptLayout = new QVBoxLayout(conceptFrame);
    m_concepto = named(new QLineEdit(conceptFrame), "txtConcepto");
    setEnterAsTab(m_concepto);
    conceptLayout->addWidget(m_concepto);
    bottom->addWidget(conceptFrame, 1);

    auto* totals = new QGridLayout;
    m_valorNeto = totalBox(invoice, "txtValorNeto");
    m_valorExento = totalBox(invoice, "txtValorExento");
    m_valorImpuesto = totalBox(invoice, "txtValorImpuesto");
    m_valorPercepcion = totalBox(invoice, "txtValorPercepcion");
    m_valorPercepcionB = totalBox(invoice, "txtValorPercepcionB");
    m_valorPercepcionB->hide();
    m_total = totalBox(invoice, "txtTotal");
    m_label13 = named(new QLabel(QStringLiteral("Retencion"), invoice), "Label13");
    totals->addWidget(new QLabel(QStringLiteral("Gravado:"), invoice), 0, 0);
    totals->addWidget(m_valorNeto, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Exento"), invoice), 0, 2);
    totals->addWidget(m_valorExento, 0, 3);
    totals->addWidget(new QLabel(QStringLiteral("IVA"), invoice), 1, 0);
    totals->addWidget(m_valorImpuesto, 1, 1);
    totals->addWidget(m_label13, 1, 2);
    totals->addWidget(m_valorPercepcion, 1, 3);
    totals->addWidget(new QLabel(QStringLiteral("Total"), invoice), 2, 2);
    totals->addWidget(m_total, 2, 3);
    bottom->addLayout(totals);
    invoiceLayout->addLayout(bottom);
    m_tabs->addTab(invoice, QStringLiteral("Facturacion"));

    auto* chargesPage = new QWidget(m_tabs);
    auto* chargesLayout = new QVBoxLayout(chargesPage);
    ChargesGrid::Hooks hooks;
    hooks.account = [this](const QString& code) { return m_binding ? m_binding->chargeAccount(code) : nullptr; };
    hooks.addAccount = [this](const QString& code) {
        if (m_binding)
            m_binding->addAccount(code);
    };
    hooks.storedDuplicate = [this](const QString& code) { return m_binding && m_binding->chargeStored(code); };
    hooks.customerReference = [this] { return m_binding ? m_binding->customerReference() : QString(); };
    hooks.totalChanged = [this](Currency total) { chargesTotalChanged(total); };
    m_charges = new ChargesGrid(chargesPage, std::move(hooks));
    chargesLayout->addWidget(m_charges->grid(), 1);
    auto* chargeTotal = new QHBoxLayout;
    m_totalB = totalBox(chargesPage, "txtTotalB");
    chargeTotal->addStretch(1);
    chargeTotal->addWidget(new QLabel(QStringLiteral("Total"), chargesPage));
    chargeTotal->addWidget(m_totalB);
    chargesLayout->addLayout(chargeTotal);
    m_tabs->addTab(chargesPage, QStringLiteral("Facturacion por cuenta ajena"));
}

void frmFacturacionCargo::buildFooter()
{
    auto* footer = named(new QWidget(this), "Footer");
    auto* row = new QHBoxLayout(footer);
    m_imprimir = named(new QPushButton(QStringLiteral("Imprimir"), footer), "Command3");
    m_guardar = named(new QPushButton(QStringLiteral("Guardar"), footer), "Command1");
    m_cerrar = named(new QPushButton(QStringLiteral("Cerrar"), footer), "Command2");
    for (QPushButton* button : {m_imprimir, m_guardar, m_cerrar}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch(1);
    m_total1 = totalBox(footer, "txtTotal1");
    m_total2 = totalBox(footer, "txtTotal2");
    m_totalg = totalBox(footer, "txtTotalg");
    row->addWidget(new QLabel(QStringLiteral("Total Facturacion:"), footer));
    row->addWidget(m_total1);
    row->addWidget(new QLabel(QStringLiteral("Total Cuenta Ajena:"), footer));
    row->addWidget(m_total2);
    row->addWidget(new QLabel(QStringLiteral("Total General:"), footer));
    row->addWidget(m_totalg);
    // Desktops that take Ctrl+F2 and Ctrl+F3 for themselves leave the look-ups here.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto lookup = [this](const char* name, const char* text, auto showList) {
        auto* action = new QAction(QString::fromLatin1(text), this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, showList] {
            if (m_binding)
                runGuarded(objectName(), [this, showList] { (m_binding->*showList)(); });
        });
        addAction(action);
    };
    lookup("actCuentas", "Cuentas\tCtrl+F2", &Binding::showAccounts);
    lookup("actArticulos", "Articulos\tCtrl+F3", &Binding::showArticles);
    connect(m_imprimir, &QPushButton::clicked, this, [this] { runGuarded(QStringLiteral("Command3"), [this] { DocumentAction(PrintMode); }); });
    connect(m_guardar, &QPushButton::clicked, this, [this] { runGuarded(QStringLiteral("Command1"), [this] { DocumentAction(SaveMode); }); });
    connect(m_cerrar, &QPushButton::clicked, this, [this] { runGuarded(QStringLiteral("Command2"), [this] { DocumentAction(CloseMode); }); });
}

void frmFacturacionCargo::setBinding(Binding* binding)
{
    m_binding = binding;
    // The header boxes' checks look up the year's accounts: they come with the binding.
    if (m_binding && !m_fields)
        connectHeader();
}

void frmFacturacionCargo::connectHeader()
{
    AccountFields::Hooks hooks;
    hooks.account = [this](const QString& code) { return m_binding ? m_binding->chargeAccount(code) : nullptr; };
    hooks.addAccount = [this](const QString& code) {
        if (m_binding)
            m_binding->addAccount(code);
    };
    hooks.documentAccount = [this] { return m_binding ? m_binding->customer() : nullptr; };
    hooks.blankAccount = [this] { blankAccount(); };
    hooks.accountFound = [this](const CuentaClientePtr& account, const QString& typed) { accountFound(account, typed); };
    hooks.branchFound = [this](const SucursalPtr& branch) {
        m_sucursal->setText(branch->Nombre());
        if (m_binding)
            m_binding->branchChosen(branch);
    };
    hooks.accountShown = {m_nombre, m_direccion};
    hooks.branchShown = {m_sucursal};
    m_fields = std::make_unique<AccountFields>(*m_cuenta, *m_subCliente, std::move(hooks));
    m_documento->setDepartureCheck([this] { return numberLeft(); });
    // The name box opens for the final consumer only, and only until it is left.
    connect(m_nombre, &QLineEdit::editingFinished, this, [this] { m_nombre->setEnabled(false); });
    connect(m_valorPercepcion, &QLineEdit::editingFinished, this, [this] {
        if (m_valorPercepcion->isEnabled())
            perceptionLeft();
    });
}

void frmFacturacionCargo::blankAccount()
{
    m_subCliente->setEnabled(false);
    focusFirstReachable({m_referencia, m_documento, m_fecha});
}

void frmFacturacionCargo::accountFound(const CuentaClientePtr& account, const QString& typed)
{
    m_nombre->setText(account->Nombre());
    m_direccion->setText(account->Direccion());
    m_subCliente->setEnabled(true);
    if (typed == FinalConsumerAccount)
        m_nombre->setEnabled(true);
    if (m_binding) {
        m_binding->customerChosen(account);
        const QString salesperson = m_binding->customerSalesperson(account);
        if (const int at = salesperson.isEmpty() ? -1 : m_vendedor->findText(salesperson, Qt::MatchExactly); at >= 0)
            m_vendedor->setCurrentIndex(at);
    }
    if (!account->Sucursales() || account->Sucursales()->Count() <= 0) {
        m_subCliente->setEnabled(false);
        m_subCliente->clear();
        m_sucursal->clear();
    }
    m_concepto->setEnabled(true);
    // The customer decides the lines' tax.
    if (m_binding)
        m_binding->computeTotals();
    if (m_subCliente->isEnabled())
        ValidationGate::continueAt(*m_subCliente);
}

bool frmFacturacionCargo::numberLeft()
{
    if (!m_binding || m_readOnly)
        return true;
    CompoundNumberCheck::Hooks hooks;
    hooks.taken = [this](const QString& number) { return m_binding->numberInUse(number); };
    hooks.holdingBundle = [this](const QString& number) { return m_binding->holdingBundle(number); };
    // The stored bundle replaces this one once the focus change is over.
    hooks.edit = [this](const TMTransaccionPtr& bundle) {
        QTimer::singleShot(0, this, [this, bundle] {
            if (m_binding)
                runGuarded(objectName(), [&] { m_binding->editBundle(bundle); });
        });
    };
    const auto outcome = CompoundNumberCheck(std::move(hooks))
                             .check(m_documento->text(), m_binding->invoiceNumber(),
                                    m_road.mode() == CompoundSaveRoad::Adding);
    m_documento->setText(outcome.box);
    return outcome.accepted;
}

void frmFacturacionCargo::perceptionLeft()
{
    // Each box shows its amount in the boxes' format, as their mask would:
    // a typed "1.5" reads "1.50" and an empty box "0.00".
    Currency sum;
    for (QLineEdit* box : {m_valorNeto, m_valorExento, m_valorImpuesto, m_valorPercepcion}) {
        const Currency amount = clsLibraryString::Convert(box->text());
        box->setText(formatByPattern(amount.toString(), RowwiseBoxFormat));
        sum += amount;
    }
    m_total->setText(formatByPattern(sum.toString(), RowwiseBoxFormat));
    m_valorPercepcion->setEnabled(false);
    m_valorPercepcionB->setEnabled(false);
}

CompoundHeaderForm frmFacturacionCargo::headerForm() const
{
    CompoundHeaderForm form;
    form.vendedorIndex = m_vendedor->currentIndex();
    form.formaPagoIndex = m_formaPago->currentIndex();
    form.fecha = m_fecha->date();
    form.documento = m_documento->text();
    form.cuenta = m_cuenta->text();
    form.subCliente = m_subCliente->text();
    form.sucursal = m_sucursal->text();
    form.nombre = m_nombre->text();
    form.direccion = m_direccion->text();
    form.referencia = m_referencia->text();
    // Only a voucher-range type carries a last number, stored as numbers are.
    form.numeroFin = m_numeroFin->isHidden() ? QString() : salesNumberText(m_numeroFin->text());
    form.concepto = m_concepto->text();
    form.valorNeto = m_valorNeto->text();
    form.descuento = m_descuento;
    form.valorExento = m_valorExento->text();
    form.valorImpuesto = m_valorImpuesto->text();
    form.valorPercepcion = m_valorPercepcion->text();
    form.total = m_total->text();
    form.totalB = m_totalB->text();
    return form;
}

QList<CompoundGridRow> frmFacturacionCargo::lineRows() const
{
    QList<CompoundGridRow> rows;
    for (qint16 row = 1; row < m_lines->bgRowCount(); ++row)
        rows.append({m_lines->textmatrix(row, 1), m_lines->textmatrix(row, 2), m_lines->textmatrix(row, 3),
                     m_lines->textmatrix(row, 4), m_lines->textmatrix(row, 5), m_lines->textmatrix(row, 6),
                     m_lines->textmatrix(row, 7), m_lines->textmatrix(row, 8)});
    return rows;
}

QList<CompoundGridRow> frmFacturacionCargo::totalsRows() const
{
    QList<CompoundGridRow> rows;
    for (qint16 row = 1; row < m_lines->bgRowCount(); ++row) {
        CompoundGridRow cells;
        cells.code = m_lines->textmatrix(row, 1);
        if (!cells.isBlank()) {
            cells.discount = m_lines->textmatrix(row, 5);
            cells.total = m_lines->textmatrix(row, 7);
            cells.marker = m_lines->textmatrix(row, 8);
        }
        rows.append(cells);
    }
    return rows;
}

void frmFacturacionCargo::setLineMarker(int row, const QString& marker)
{
    m_lines->setTextmatrix(static_cast<qint16>(row), 8, marker);
}

void frmFacturacionCargo::showInvoiceTotals(const RowwiseTotals& totals)
{
    const auto shown = [](Currency amount) { return formatByPattern(amount.toString(), RowwiseBoxFormat); };
    m_valorNeto->setText(shown(totals.gravado));
    m_valorExento->setText(shown(totals.exento));
    m_valorImpuesto->setText(shown(totals.impuesto));
    m_valorPercepcion->setText(shown(totals.percepcion));
    m_descuento = totals.descuento.toString();
    setInvoiceTotal(shown(totals.total()));
}

void frmFacturacionCargo::setupLineGrid()
{
    m_lines->setBgColumnCount(LineColumns);
    m_lines->setBgRowCount(LineRows);
    QFont font = m_lines->Font();
    font.setPointSize(8);
    m_lines->setFont(font);
    const struct {
        const char* header;
        const char* mask;
        int length;
        int width;  // twips
        bool enabled;
        qint16 alignment;  // 1: right, as figures read
    } columns[] = {
        {"", "", 0, 300, false, 0},
        {"Codigo", "", 14, 1500, true, 0},
        {"Referencia", "", 30, 1500, true, 0},
        {"            Nombre Articulo", "", 50, 3600, false, 0},
        {"Cantidad      ", "###,##0.00", 16, 1300, true, 1},
        {"%Dscto   ", "##0.00", 0, 900, false, 1},
        {"Precio          ", "###,###,##0.0000", 16, 1500, false, 1},
        {"Total          ", "###,###,##0.00", 16, 1500, false, 1},
        {"", "", 1, 0, false, 0},
    };
    for (qint16 c = 0; c < LineColumns; ++c) {
        const auto& column = columns[c];
        m_lines->setColHeader(c, QString::fromLatin1(column.header));
        m_lines->setColInputMask(c, QString::fromLatin1(column.mask));
        if (column.length > 0)
            m_lines->setMaxLength(c, column.length);
        m_lines->setColWidth(c, column.width);
        m_lines->setColEnabled(c, column.enabled);
        m_lines->setColAling(c, column.alignment);
    }
    applyCompoundColumnWidths(*m_lines);
    m_lines->setColVisible(8, false);
    connect(m_lines, &Grid::ValidCell, this, [this](qint16& row, qint16& col, bool& cancel) {
        runGuarded(QStringLiteral("Grid1_0"), [&] { validCell(row, col, cancel); });
    });
    connect(m_lines, &Grid::ChangeCell, this, [this](qint16& row, qint16& col) {
        ChangeCell(*m_lines, row, col);
        markDirty();
    });
    connect(m_lines, &Grid::KeyExit, this, [this](qint16&, qint16&) { KeyExit(m_concepto); });
    connect(m_lines, &Grid::GotFocusCell, this, [this](qint16&, qint16& col) {
        if (col == linecolumns::Code)
            showStock(std::nullopt);
    });
}

void frmFacturacionCargo::validCell(qint16 row, qint16 col, bool& cancel)
{
    if (!m_binding || m_readOnly)
        return;
    CompoundGridRow cells{m_lines->textmatrix(row, 1), m_lines->textmatrix(row, 2), m_lines->textmatrix(row, 3),
                          m_lines->textmatrix(row, 4), m_lines->textmatrix(row, 5), m_lines->textmatrix(row, 6),
                          m_lines->textmatrix(row, 7), m_lines->textmatrix(row, 8)};
    const CompoundLineCheck::Outcome outcome = m_binding->lineCheck(row).check(cells, col);
    const QString texts[] = {cells.code,     cells.reference, cells.name,  cells.quantity,
                             cells.discount, cells.price,     cells.total, cells.marker};
    for (qint16 c = 1; c < LineColumns; ++c)
        m_lines->setTextmatrix(row, c, texts[c - 1]);
    cancel = outcome.cancel;
    if (outcome.unlockPrice)
        m_lines->setColEnabled(linecolumns::Price, true);
    if (outcome.lockColumn)
        m_lines->setColEnabled(col, false);
    if (outcome.stockLabel)
        showStock(outcome.stockLabel);
    m_binding->computeTotals();
}

void frmFacturacionCargo::showStock(const std::optional<StockLabel>& label)
{
    m_existencia->setText(label ? label->text : QString());
    m_existencia->setStyleSheet(label && label->negative ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
}

void frmFacturacionCargo::setCompanyRules(Currency taxRate, int withholdingClass)
{
    m_taxRate = taxRate;
    m_withholdingClass = withholdingClass;
    m_label13->setText(amounts::perceptionCaption(withholdingClass));
}

void frmFacturacionCargo::setReadOnly(bool readOnly, bool closedDay)
{
    m_readOnly = readOnly;
    const QString caption = m_road.mode() == CompoundSaveRoad::Adding ? NewCaption : StoredCaption;
    setWindowTitle(readOnly ? caption + readOnlyMark(closedDay) : caption);
    m_guardar->setEnabled(!readOnly);
    m_charges->setReadOnly(readOnly);
    for (qint16 c = 1; c < LineColumns; ++c)
        m_lines->setColEnabled(c, !readOnly && (c == 1 || c == 2 || c == 4));
}

void frmFacturacionCargo::showNumberRange(bool range)
{
    m_documentoLabel->setText(range ? QStringLiteral("# Inicial:") : QStringLiteral("# Documento:"));
    m_numeroFinLabel->setVisible(range);
    m_numeroFin->setVisible(range);
}

void frmFacturacionCargo::showBundle(const CompoundHeaderForm& header, const CompoundLookups& lookups,
                                     const QList<CompoundGridRow>& rows, const clsTMTransaccion& bundle)
{
    const Loading loading(*this);
    m_extras = {};
    m_descuento = header.descuento;
    m_subCliente->setEnabled(!header.cuenta.trimmed().isEmpty());
    m_nombre->setEnabled(false);
    FillCombos(*m_vendedor, *m_formaPago, lookups.salespersonNames, lookups.paymentTermNames);
    m_vendedor->setCurrentIndex(header.vendedorIndex);
    m_formaPago->setCurrentIndex(header.formaPagoIndex);
    m_fecha->setDate(header.fecha);
    const std::pair<QLineEdit*, QString> boxes[] = {
        {m_documento, header.documento},     {m_cuenta, header.cuenta},
        {m_subCliente, header.subCliente},   {m_sucursal, header.sucursal},
        {m_nombre, header.nombre},           {m_direccion, header.direccion},
        {m_referencia, header.referencia},   {m_numeroFin, header.numeroFin},
        {m_concepto, header.concepto},       {m_valorNeto, header.valorNeto},
        {m_valorExento, header.valorExento}, {m_valorImpuesto, header.valorImpuesto},
        {m_valorPercepcion, header.valorPercepcion}};
    for (const auto& [box, text] : boxes)
        box->setText(text);
    m_lines->setBgRowCount(static_cast<qint16>(compoundLineRows(static_cast<int>(rows.size()))));
    for (qint16 row = 1; row < m_lines->bgRowCount(); ++row) {
        const CompoundGridRow cells = rows.value(row - 1);
        const QString texts[] = {cells.code,     cells.reference, cells.name,  cells.quantity,
                                 cells.discount, cells.price,     cells.total, cells.marker};
        for (qint16 c = 1; c < LineColumns; ++c)
            m_lines->setTextmatrix(row, c, texts[c - 1]);
    }
    m_lines->StartAtCell(1, 1);
    m_charges->showCharges(bundle, header.referencia);
    setInvoiceTotal(header.total);
    // The stock shown belonged to the bundle before: this one has shown none yet.
    showStock(std::nullopt);
    markClean();
}

void frmFacturacionCargo::setInvoiceTotal(const QString& text)
{
    m_total->setText(text);
    m_total1->setText(text);
    chargesTotalChanged(m_chargesTotal);
}

void frmFacturacionCargo::chargesTotalChanged(Currency total)
{
    // The charges grid reports every change of its total: kept for the grand total.
    m_chargesTotal = total;
    const QString shown = chargeAmountText(total);
    m_totalB->setText(shown);
    m_total2->setText(shown);
    m_totalg->setText(chargeAmountText(clsLibraryString::Convert(m_total->text()) + total));
}

void frmFacturacionCargo::removeTaxFromPrices()
{
    for (qint16 row = 1; row < m_lines->bgRowCount(); ++row) {
        const auto price = priceWithoutTaxAgain(m_lines->textmatrix(row, linecolumns::Price), m_taxRate);
        if (!price)
            continue;
        m_lines->setTextmatrix(row, linecolumns::Price, formatByPattern(price->toString(), CompoundLineCheck::PricePattern));
        RowTotal(*m_lines, row, 2);
    }
    if (m_binding)
        m_binding->computeTotals();
}

void frmFacturacionCargo::showEvent(QShowEvent* event)
{
    DocumentEditorFrame::showEvent(event);
    setCompanyRules(m_taxRate, m_withholdingClass);
}

bool frmFacturacionCargo::needsBinding() const
{
    if (m_binding)
        return true;
    prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
    return false;
}

void frmFacturacionCargo::DocumentAction(qint16 mode)
{
    // Esc in the charges edit box drops the edit, never the document.
    if (mode == CloseMode && m_charges->editing()) {
        m_charges->cancelEdit();
        return;
    }
    if (mode != CloseMode) {
        if (m_charges->editing() && !m_charges->commitEdit())
            return;
        if (!needsBinding())
            return;
    }
    m_road.run(mode);
}

bool frmFacturacionCargo::save()
{
    if (m_readOnly)
        return false;
    DocumentAction(SaveMode);
    return !isShown() || m_road.mode() == CompoundSaveRoad::Editing;
}

void frmFacturacionCargo::PutPriceLevel(int level)
{
    const qint16 row = m_lines->Row();
    if (!m_binding || row < 1 || level < 1 || level > 5)
        return;
    const auto prices = m_binding->articlePrices(m_lines->textmatrix(row, linecolumns::Code));
    if (!prices)
        return;
    const ExactDecimal price = ExactDecimal::fromDouble((*prices)[static_cast<size_t>(level - 1)]);
    m_lines->setTextmatrix(row, linecolumns::Price, formatByPattern(price.toString(), CompoundLineCheck::PricePattern));
}

bool frmFacturacionCargo::pricesAllowed() const
{
    if (m_binding && m_binding->mayChangePrices())
        return true;
    prompter()->message(QStringLiteral("No esta autorizado para cambiar precios"), QString(),
                        Prompter::Icon::Information);
    return false;
}

int frmFacturacionCargo::priceLevelKey(const QKeyEvent* event)
{
    // Digits of the main keyboard only: the keypad's are left alone.
    if (event->modifiers() != Qt::ControlModifier || event->key() < Qt::Key_1 || event->key() > Qt::Key_5)
        return 0;
    return event->key() - Qt::Key_0;
}

bool frmFacturacionCargo::isEditorKey(const QKeyEvent* event) const
{
    if (priceLevelKey(event) > 0)
        return true;
    for (int key : {Qt::Key_G, Qt::Key_I, Qt::Key_U, Qt::Key_Q, Qt::Key_Z, Qt::Key_D, Qt::Key_P, Qt::Key_F2, Qt::Key_F3})
        if (isCtrlKey(event, key))
            return true;
    return false;
}

void frmFacturacionCargo::editorKey(QKeyEvent* event)
{
    runGuarded(objectName(), [this, event] {
        if (const int level = priceLevelKey(event)) {
            if (!m_readOnly)
                PutPriceLevel(level);
            return;
        }
        switch (event->key()) {
        case Qt::Key_G:
            // A read-only bundle is never saved; the focused field's check comes first.
            if (!m_readOnly && focusedFieldAllowsDeparture())
                DocumentAction(SaveMode);
            break;
        case Qt::Key_I:
            if (focusedFieldAllowsDeparture())
                DocumentAction(PrintMode);
            break;
        case Qt::Key_U: {
            frmCustom1 dialog(this);
            dialog.edit(m_extras);
            break;
        }
        case Qt::Key_Q:
            if (!m_readOnly && pricesAllowed())
                removeTaxFromPrices();
            break;
        case Qt::Key_D:
            if (!m_readOnly)
                m_lines->setColEnabled(5, true);
            break;
        case Qt::Key_P:
            if (!m_readOnly && pricesAllowed())
                m_lines->setColEnabled(linecolumns::Price, true);
            break;
        case Qt::Key_Z:
            if (!m_readOnly) {
                m_valorPercepcion->setEnabled(true);
                m_valorPercepcionB->setEnabled(true);
            }
            break;
        case Qt::Key_F2:
            if (m_binding)
                m_binding->showAccounts();
            break;
        case Qt::Key_F3:
            if (m_binding)
                m_binding->showArticles();
            break;
        default:
            break;
        }
    });
}

QString frmFacturacionCargo::numberText() const
{
    return m_documento->text();
}

QString frmFacturacionCargo::accountText() const
{
    return m_cuenta->text();
}

bool frmFacturacionCargo::numberInUse(const QString& number)
{
    return m_binding->numberInUse(number);
}

void frmFacturacionCargo::proposeNextNumber()
{
    m_documento->setText(m_binding->nextNumber());
}

void frmFacturacionCargo::focusNumber()
{
    if (m_documento->isEnabled())
        m_documento->setFocus(Qt::OtherFocusReason);
}

bool frmFacturacionCargo::lacksLedgerAccount()
{
    return m_binding->lacksLedgerAccount();
}

bool frmFacturacionCargo::fillBundle()
{
    return m_binding->fillBundle();
}

CompoundSaveRoad::Written frmFacturacionCargo::writeBundle(CompoundSaveRoad::Mode mode)
{
    return m_binding->writeBundle(mode);
}

void frmFacturacionCargo::print()
{
    m_binding->print();
}

bool frmFacturacionCargo::addCycleOption() const
{
    return m_binding->addCycleOption();
}

void frmFacturacionCargo::startNext()
{
    m_binding->startNext();
}

}  // namespace nv
