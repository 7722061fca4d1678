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
#include "app/documents/stock/StockDocumentOperations.h"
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
const QString BoxMask = QStringLiteral("###,###,##0.00");
constexpr qint16 CodeCol = 1;
constexpr qint16 ReferenceCol = 2;
constexpr qint16 NameCol = 3;
constexpr qint16 QuantityCol = 4;
constexpr qint16 DiscountCol = 5;
constexpr qint16 CostCol = 6;
constexpr qint16 TotalCol = 7;
constexpr qint16 TaxFlagCol = 8;
constexpr qint16 ColumnCount = 9;
constexpr qint16 DesignRows = 26;
constexpr qint16 ShownRows = 50;
using stock::NumberWidth;
constexpr int ArticleWidth = 14;
constexpr int AddCycleOption = 8;
constexpr quint32 ButtonFace = 0x8000000Fu;

// The workstation's warehouse for new documents; "*" for none.
QString workstationWarehouse()
{
    return clsLibraryAPI::INIReadString(basMainSystem().gAppPath + QStringLiteral("/Custom.ini"),
                                        QStringLiteral("transacciones.default"), QStringLiteral("bodega"),
                                        QStringLiteral("*"))
        .left(255);
}

AutoText* amountBox(QWidget* parent, const QString& name)
{
    auto* box = new AutoText(parent);
    box->setObjectName(name);
    box->setMask(BoxMask);
    box->setAlignment(1);
    return box;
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
    m_frame2 = new QFrame(this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame3 = new QFrame(this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    for (QFrame* frame : {m_frame1, m_frame2, m_frame3})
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

    m_descuento = amountBox(m_frame2, QStringLiteral("txtDescuento"));
    m_subTotal = amountBox(m_frame2, QStringLiteral("txtSubTotal"));
    m_valorExento = amountBox(m_frame2, QStringLiteral("txtValorExento"));
    m_valorImpuesto = amountBox(m_frame2, QStringLiteral("txtValorImpuesto"));
    m_valorPercepcion = amountBox(m_frame2, QStringLiteral("txtValorPercepcion"));
    m_total = amountBox(m_frame2, QStringLiteral("txtTotal"));
    m_saldo = amountBox(m_frame2, QStringLiteral("txtSaldo"));
    m_valorBruto = amountBox(m_frame2, QStringLiteral("txtValorBruto"));
    for (AutoText* box : {m_descuento, m_valorExento, m_valorImpuesto, m_valorPercepcion, m_saldo}) {
        box->setBackColor(ButtonFace);
        box->setDisableBackColor(olecolor::InfoBackground);
    }
    for (AutoText* figure : {m_subTotal, m_total, m_saldo}) {
        figure->setEnabled(false);
        figure->setBackColor(olecolor::InfoBackground);
        figure->setDisableBackColor(olecolor::InfoBackground);
    }
    m_valorBruto->setBackColor(olecolor::LightGrey);
    m_valorBruto->setDisableBackColor(olecolor::WindowBackground);
    for (AutoText* blue : {m_descuento, m_subTotal, m_valorExento, m_total, m_saldo, m_valorPercepcion}) {
        blue->setForeColor(0xC00000);
        blue->setDisableForeColor(0xC00000);
    }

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
    m_amountLayout = new QGridLayout(m_frame2);
    // The amounts stand as close as the design has them, so that the lines keep their room.
    m_amountLayout->setVerticalSpacing(1);
    m_amountLayout->setContentsMargins(6, 3, 6, 3);
    for (AutoText* box : {m_descuento, m_subTotal, m_valorExento, m_valorImpuesto, m_valorPercepcion, m_total, m_saldo,
                          m_valorBruto})
        box->setFixedHeight(twips(315));
    conceptLayout->setContentsMargins(6, 3, 6, 3);
    m_windowLayout = new QGridLayout(this);
    m_windowLayout->setContentsMargins(6, 6, 6, 6);
    m_windowLayout->setVerticalSpacing(4);
}

void frmTransaccion::buildGrid()
{
    m_grid->setBgColumnCount(ColumnCount);
    m_grid->setBgLineInit(1);
    m_grid->setFont(QFont(QStringLiteral("Arial"), 8));
    struct Column {
        const char16_t* header;
        int width;
        int length;
        const char16_t* mask;
        qint16 alignment;
    };
    const Column columns[ColumnCount] = {
        {u"", 0, 0, u"", 0},
        {u"Codigo      ", 1400, ArticleWidth, u"", 0},
        {u"Referencia", 900, 8, u"", 0},
        {u"            Nombre Articulo", 2600, 50, u"", 0},
        {u"Cantidad      ", 1100, 16, u"###,##0.00", 1},
        {u"Dcto  ", 600, 14, u"###,###,##0.00", 1},
        {u"Costo        ", 1100, 16, u"###,###,##0.00##", 1},
        {u"Total        ", 1200, 16, u"###,###,##0.00", 1},
        {u"", 0, 1, u"", 0},
    };
    for (qint16 col = 0; col < ColumnCount; ++col) {
        const Column& c = columns[col];
        m_grid->setColHeader(col, QString::fromUtf16(c.header));
        m_grid->setColWidth(col, c.width);
        m_grid->setMaxLength(col, c.length);
        m_grid->setColInputMask(col, QString::fromUtf16(c.mask));
        m_grid->setColAling(col, c.alignment);
    }
    for (qint16 col : {qint16(0), TaxFlagCol}) {
        m_grid->setColVisible(col, false);
        m_grid->setColEnabled(col, false);
    }
    m_grid->setColEnabled(NameCol, false);
    m_grid->setColEnabled(TotalCol, false);
    setRowCount(DesignRows);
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
    while (m_amountLayout->count() > 0)
        delete m_amountLayout->takeAt(0);
    const auto amountLabel = [this](const char* name, const QString& caption) {
        QLabel* existing = m_frame2->findChild<QLabel*>(QString::fromLatin1(name));
        return existing ? existing : [&] {
            auto* l = new QLabel(caption, m_frame2);
            l->setObjectName(QString::fromLatin1(name));
            return l;
        }();
    };
    struct Row {
        const char* label;
        QString caption;
        AutoText* box;
    };
    const Row rows[] = {
        {"Label13", QStringLiteral("Valor Bruto:"), m_valorBruto},
        {"Label12", QStringLiteral("Descuento:"), m_descuento},
        {"Label8", QStringLiteral("Sub-Total"), m_subTotal},
        {"Label15", QStringLiteral("Percepción:"), m_valorPercepcion},
        {"Label9", QStringLiteral("Exento"), m_valorExento},
        {"Label7", QStringLiteral("IVA"), m_valorImpuesto},
        {"Label10", QStringLiteral("Total"), m_total},
        {"Label6", QStringLiteral("Saldo:"), m_saldo},
    };
    // The design's single column puts the discount first and the gross last.
    const int gridRow[] = {7, 0, 1, 4, 2, 3, 5, 6};
    int index = 0;
    for (const Row& r : rows) {
        QLabel* l = amountLabel(r.label, r.caption);
        if (r.box == m_valorBruto)
            m_label13 = l;
        const int row = grid ? gridRow[index] : index % 4;
        const int col = grid || index < 4 ? 0 : 2;
        m_amountLayout->addWidget(l, row, col);
        m_amountLayout->addWidget(r.box, row, col + 1);
        ++index;
    }
    placeHeader(grid);
    if (grid) {
        m_windowLayout->addWidget(m_frame1, 0, 0, 1, 2);
        m_windowLayout->addWidget(m_grid, 1, 0, 1, 2);
        m_windowLayout->addWidget(m_frame3, 2, 0);
        m_windowLayout->addWidget(m_frame2, 2, 1, 3, 1);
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
        m_windowLayout->addWidget(m_frame2, 1, 0, 1, 2);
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
    for (AutoText* box : {m_descuento, m_valorExento, m_valorBruto}) {
        connect(box, &AutoText::valid, this, [this, box](bool&) {
            runGuarded(Procedure, [&] {
                const bool consumerBook = m_type && m_type->LibroImpuesto() == 3 && m_type->AppImpuesto();
                if (box == m_valorBruto && consumerBook && boxAmount(m_valorBruto) != m_cachedGross) {
                    m_cachedGross = boxAmount(m_valorBruto);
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
    connect(m_valorImpuesto, &AutoText::valid, this, [this](bool&) { runGuarded(Procedure, [this] { refreshTotal(); }); });
    connect(m_valorPercepcion, &AutoText::valid, this, [this](bool&) {
        runGuarded(Procedure, [this] {
            refreshTotal();
            m_valorPercepcion->setEnabled(m_type && m_type->IsRetencion());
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
                codeCellValid(row, cancel);
            } else if (col == QuantityCol || col == CostCol || col == DiscountCol) {
                if (col == QuantityCol)
                    quantityCellValid(row, cancel);
                rowTotal(row);
                computeTotals();
                if (col == QuantityCol)
                    LineSerialControl::followQuantity(
                        serialRow(row, m_documents->Articulos().Item(m_grid->textmatrix(row, CodeCol))),
                        LineSerialControl::Follow::AnyQuantity, Currency(), m_grid->textmatrix(row, QuantityCol));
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
    m_saldo->setText(QStringLiteral("0"));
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
    m_saldo->setText(document->Saldo().toString());
    // A document with payments applied, or voided, can no longer be changed: show it read-only.
    m_readOnly = opensReadOnly(*m_documents, *document, mayEdit);
    m_buttons.guardar->setEnabled(!m_readOnly);
    if (m_readOnly) {
        caption += QStringLiteral(" [Solo lectura]");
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
    // A read-only document shown as it is stored has nothing to lose: it closes unasked.
    if ((!m_readOnly || isDirty()) && !mayLeave(QStringLiteral("Esta seguro de Salir de transacciones")))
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
    if (m_grid->isVisible())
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
    m_valorBruto->setText(amountText(m_current->ValorBruto()));
    m_descuento->setText(amountText(m_current->ValorDescuento()));
    m_valorExento->setText(amountText(m_current->ValorExento()));
    m_valorImpuesto->setText(amountText(m_current->ValorImpuesto()));
    m_valorPercepcion->setText(amountText(m_current->ValorPercepcion()));
    m_subTotal->setText(amountText(m_current->ValorBruto() - m_current->ValorDescuento()));
    m_total->setText(amountText(m_current->ValorBruto() + m_current->ValorExento() - m_current->ValorDescuento()
                                + m_current->ValorImpuesto() + m_current->ValorPercepcion()));
    showArticleLines();
}

void frmTransaccion::setRowCount(qint16 rows)
{
    m_grid->setBgRowCount(rows);
    m_rows.reset(rows);
}

void frmTransaccion::showArticleLines()
{
    const auto& lines = m_current->TransaccionArticulos();
    const int count = lines ? lines->Count() : 0;
    setRowCount(qint16(count < ShownRows ? ShownRows : count + 1));
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row)
        clearRow(row);
    qint16 row = 1;
    for (int position = 1; position <= count; ++position) {
        const auto line = lines->Item(position);
        if (!line || line->isRemoved())
            continue;
        const auto& article = line->CodigoArticulo();
        m_grid->setTextmatrix(row, CodeCol, article->CodigoArticulo());
        m_grid->setTextmatrix(row, ReferenceCol, line->Referencia().trimmed());
        m_grid->setTextmatrix(row, NameCol, article->Nombre());
        m_grid->setTextmatrix(row, QuantityCol, line->Cantidad().toString());
        m_grid->setTextmatrix(row, DiscountCol, line->Descuento().toString());
        m_grid->setTextmatrix(row, CostCol, ExactDecimal::fromDouble(line->PrecioCosto()).toString());
        m_grid->setTextmatrix(row, TaxFlagCol, article->Exento() ? QStringLiteral("0") : QStringLiteral("1"));
        rowTotal(row);
        m_rows.show(row, position, *line);
        ++row;
    }
    // A stored document shows the amounts it was stored with (an imported one's
    // lines carry no quantity); its totals follow the grid once a line changes.
    if (m_openMode != 2 && m_type && (m_type->AppInventario() || m_type->Codigo() == LinesWithoutStockType))
        computeTotals();
}

void frmTransaccion::clearRow(qint16 row)
{
    for (qint16 col = 1; col < ColumnCount; ++col)
        m_grid->setTextmatrix(row, col, QString());
}

LineSerialControl::Row frmTransaccion::serialRow(qint16 row, const ArticuloPtr& article) const
{
    return m_rows.serialRow(row, article, m_current, &m_documents->Articulos().Series());
}

void frmTransaccion::editLineSerials()
{
    const qint16 row = m_grid->Row();
    if (row < 1 || row >= m_grid->bgRowCount())
        return;
    LineSerialControl::editLineSerials(serialRow(row, m_documents->Articulos().Item(m_grid->textmatrix(row, CodeCol))),
                                       m_grid->textmatrix(row, QuantityCol));
}

void frmTransaccion::applyTypeLayout()
{
    m_arrangement = inventoryArrangement(*m_type, basMainSystem().gModules.isOn(ModuleSwitches::Series));
    const InventoryArrangement& a = m_arrangement;
    arrange(a.grid);
    m_valorImpuesto->setEnabled(a.taxEnabled);
    m_valorExento->setEnabled(a.exemptAndDiscountEnabled);
    m_descuento->setEnabled(a.exemptAndDiscountEnabled);
    m_formaPago->setEnabled(a.termEnabled);
    m_valorBruto->setVisible(a.grossShown);
    m_valorBruto->setEnabled(a.grossShown && !a.withholding);
    m_label13->setVisible(a.grossShown);
    m_vendedor->setVisible(a.salespersonShown);
    m_label14->setVisible(a.salespersonShown);
    if (a.salespersonShown && m_vendedor->count() > 0 && m_vendedor->currentIndex() < 0)
        m_vendedor->setCurrentIndex(0);
    m_numeroFin->setVisible(a.finalNumberShown);
    m_label17->setVisible(a.finalNumberShown);
    m_fechaLibro->setVisible(a.bookDateShown);
    m_label18->setVisible(a.bookDateShown);
    m_valorPercepcion->setEnabled(a.withholding);
    // Boxes the compact arrangement lets the user type in look like any text box.
    for (AutoText* box : {m_valorImpuesto, m_valorExento, m_descuento}) {
        box->setBackColor(!a.grid && box->isEnabled() ? olecolor::WindowBackground : ButtonFace);
    }
    m_valorBruto->setBackColor(olecolor::WindowBackground);
    m_referencia->setVisible(a.withholding);
    m_label16->setVisible(a.withholding);
    m_anexoSeries->setVisible(a.serialAnnexShown);

    // The entry order of each arrangement.
    QList<QWidget*> chain{m_fecha, m_documento};
    if (a.grid) {
        chain << m_formaPago << m_account.cuenta << m_account.subCliente << m_grid << m_concepto << m_valorImpuesto
              << m_buttons.imprimir << m_buttons.guardar << m_buttons.cerrar << m_partida << m_valorPercepcion;
    } else {
        chain << m_numeroFin << m_formaPago << m_vendedor << m_account.cuenta << m_account.subCliente << m_referencia
              << m_valorBruto << m_descuento << m_valorExento << m_valorImpuesto << m_valorPercepcion << m_concepto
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
    for (qint16 col = 1; col < ColumnCount; ++col)
        m_grid->setColEnabled(col, !locked && col != NameCol && col != TotalCol && col != TaxFlagCol);
}

QString frmTransaccion::amountText(Currency amount) const
{
    return formatByPattern(amount.toString(), m_settings.amountFormat);
}

Currency frmTransaccion::boxAmount(const AutoText* box) const
{
    return clsLibraryString::Convert(box->text());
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

void frmTransaccion::codeCellValid(qint16 row, bool& cancel)
{
    const QString typed = m_grid->textmatrix(row, CodeCol);
    if (typed.isEmpty()) {
        for (qint16 col = ReferenceCol; col <= TotalCol; ++col)
            m_grid->setTextmatrix(row, col, QString());
        computeTotals();
        return;
    }
    QString code = typed;
    if (typed == QStringLiteral("0")) {
        code = lookupLists().showLookupList(QStringLiteral("Articulos"), {}, this);
        if (code.isEmpty()) {
            cancel = true;
            return;
        }
    }
    code = padded(code, ArticleWidth);
    const auto article = m_documents->Articulos().Item(code);
    if (!article) {
        tell(QStringLiteral("El Codigo de articulos no existe"));
        cancel = true;
        return;
    }
    m_grid->setTextmatrix(row, CodeCol, code);
    m_grid->setTextmatrix(row, NameCol, article->Nombre());
    m_grid->setTextmatrix(row, TaxFlagCol, article->Exento() ? QStringLiteral("0") : QStringLiteral("1"));
    if (m_grid->textmatrix(row, CostCol).trimmed().isEmpty()) {
        const double proposal = company().Attrib(15) != 0 ? article->ValorUltCom() : article->CostoPromedio();
        m_grid->setTextmatrix(row, CostCol, ExactDecimal::fromDouble(proposal).toString());
    }
    LineSerialControl::purgeOtherArticle(serialRow(row, article));
    if (row == m_grid->bgRowCount() - 1) {
        m_grid->AddRow(1);
        m_rows.grow();
    }
    rowTotal(row);
    computeTotals();
}

void frmTransaccion::quantityCellValid(qint16 row, bool& cancel)
{
    Q_UNUSED(cancel);
    if (!m_type)
        return;
    const QString code = m_grid->textmatrix(row, CodeCol);
    const auto article = m_documents->Articulos().Item(code);
    const Currency quantity = clsLibraryString::Convert(m_grid->textmatrix(row, QuantityCol));
    if (!article || !stockCheckApplies(company().Attrib(6), article->Tipo(), m_type->Naturaleza() == 2))
        return;
    StockLine line;
    line.quantity = quantity;
    line.stock = m_documents->Articulos().GetExistenciaBodega(code, m_warehouse->Bodega());
    // What this stored document already took is still its own to take.
    if (m_openMode == 2 && m_current->Bodega() == m_warehouse)
        line.storedOwn = storedQuantity(m_current->TransaccionArticulos().get(), code);
    line.otherRows = quantityOnOtherRows(*m_grid, row);
    const StockMessage message{
        QStringLiteral("Las unidades son mayor a la existencia,  \r\nSolo podra descargar un maximo de: "), true};
    if (const auto cut = checkStock(true, line, message))
        m_grid->setTextmatrix(row, QuantityCol, cut->toString());
}

void frmTransaccion::rowTotal(qint16 row)
{
    if (m_grid->textmatrix(row, CodeCol).trimmed().isEmpty())
        return;
    RowTotal(*m_grid, row, m_settings.decimals);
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
                           boxAmount(m_valorImpuesto));
}

void frmTransaccion::computeTotals()
{
    std::vector<PurchaseLine> lines;
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        if (m_grid->textmatrix(row, CodeCol).trimmed().isEmpty())
            continue;
        lines.push_back({clsLibraryString::Convert(m_grid->textmatrix(row, TotalCol)),
                         clsLibraryString::Convert(m_grid->textmatrix(row, DiscountCol)),
                         m_grid->textmatrix(row, TaxFlagCol) == QStringLiteral("1")});
    }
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
    m_cachedGross = boxAmount(m_valorBruto);
    const PurchaseAmounts amounts = purchaseHeaderTotals(m_cachedGross, boxAmount(m_descuento),
                                                         boxAmount(m_valorExento), taxRules(), keptTax(m_cachedGross));
    showAmounts(amounts);
    const Loading loading(*this);
    m_valorBruto->setText(amountText(amounts.gross));
}

void frmTransaccion::showAmounts(const PurchaseAmounts& amounts)
{
    const Loading loading(*this);
    m_valorExento->setText(amountText(amounts.exempt));
    m_descuento->setText(amountText(amounts.discount));
    m_valorImpuesto->setText(amountText(amounts.tax));
    m_valorPercepcion->setText(amountText(amounts.perception));
    m_subTotal->setText(amountText(amounts.subTotal()));
    m_total->setText(amountText(amounts.total()));
    m_saldo->setText(amountText(purchaseBalance(amounts.total(), termDays())));
}

void frmTransaccion::refreshTotal()
{
    const Loading loading(*this);
    for (AutoText* box : {m_valorExento, m_subTotal, m_valorImpuesto}) {
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    }
    m_total->setText(amountText(boxAmount(m_subTotal) + boxAmount(m_valorExento) + boxAmount(m_valorImpuesto)
                                + boxAmount(m_valorPercepcion)));
}

void frmTransaccion::removeIncludedTax()
{
    const Currency rate = company().TazaImpuesto();
    if (m_type && m_type->AppInventario()) {
        for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
            const ExactDecimal cost = amounts::priceOf(m_grid->textmatrix(row, CostCol));
            if (cost.isZero())
                continue;
            m_grid->setTextmatrix(row, CostCol, costWithoutTax(cost, rate).toString());
            rowTotal(row);
        }
        computeTotals();
        return;
    }
    {
        const Loading loading(*this);
        m_valorBruto->setText(amountText(amountWithoutTax(boxAmount(m_valorBruto), rate, m_settings.decimals)));
    }
    computeHeaderTotals();
}

void frmTransaccion::convertCurrency(bool divide)
{
    if (m_type && m_type->AppInventario()) {
        for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
            const ExactDecimal cost = amounts::priceOf(m_grid->textmatrix(row, CostCol));
            if (cost.isZero())
                continue;
            m_grid->setTextmatrix(row, CostCol, convertCost(cost, divide).toString());
            rowTotal(row);
        }
        computeTotals();
        return;
    }
    {
        const Loading loading(*this);
        for (AutoText* box : {m_valorBruto, m_descuento, m_valorImpuesto, m_valorExento})
            box->setText(convertAmount(boxAmount(box), divide, m_settings.decimals).toString());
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
            m_valorPercepcion->setEnabled(true);
            m_valorPercepcion->setFocus();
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
    if (noAccount || boxAmount(m_total) <= Currency()) {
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
    d.setValorDescuento(boxAmount(m_descuento));
    d.setValorExento(boxAmount(m_valorExento));
    d.setValorImpuesto(boxAmount(m_valorImpuesto));
    d.setValorPercepcion(boxAmount(m_valorPercepcion));
    if (m_type->AppInventario() || m_type->Codigo() == LinesWithoutStockType)
        saveArticleLines();
}

void frmTransaccion::saveArticleLines()
{
    auto lines = m_current->TransaccionArticulos();
    if (!lines) {
        lines = std::make_shared<clsDetArticulos>();
        m_current->setTransaccionArticulos(lines);
    }
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        const QString code = m_grid->textmatrix(row, CodeCol);
        int& ref = m_rows.position(row);
        if (code.trimmed().isEmpty()) {
            if (ref > 0)
                lines->Remove(ref);
            ref = 0;
            continue;
        }
        const bool stored = ref > 0;
        const auto line = stored ? lines->Item(ref) : std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(m_documents->Articulos().Item(code));
        line->setBodega(m_warehouse);
        line->setCantidad(clsLibraryString::Convert(m_grid->textmatrix(row, QuantityCol)));
        const double cost = amounts::priceOf(m_grid->textmatrix(row, CostCol)).toDouble();
        line->setPrecioCosto(cost);
        line->setPrecioVenta(cost);
        line->setDescuento(clsLibraryString::Convert(m_grid->textmatrix(row, DiscountCol)));
        line->setReferencia(m_grid->textmatrix(row, ReferenceCol));
        line->setNaturaleza(m_type->Naturaleza());
        m_rows.giveLists(row, *line);
        // A retry after a refused save keeps the lines already added.
        if (!stored) {
            lines->add(line);
            ref = lines->Count();
        }
    }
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
