/*
 * Edits the settlement of one warehouse and date. Opening a day finds the stored document or
 * builds a new one in m_current, fills the line grid, the stock list and the cash receipts, and
 * switches which controls are enabled. Each cell is checked as it is left and the totals are
 * recomputed into boxes, from which saving reads them back. From an open day the user can save,
 * build a sale from what is not yet invoiced, print, or work on receipts through the cash editor.
 * Changes in the document catalogue come back as signals that refresh the receipts and balances.
 */
#include "app/documents/settlement/frmOpenLiquidacion.h"

#include "app/documents/cash/frmEfectivo.h"
#include "app/documents/common/BranchMasters.h"
#include "app/documents/common/BrowserSelection.h"
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentEditor.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/FlowNotice.h"
#include "app/documents/common/RowwiseTotals.h"
#include "app/documents/common/SaveNotices.h"
#include "app/documents/sales/SalesEditor.h"
#include "app/documents/sales/SalesLineRules.h"
#include "app/documents/sales/frmModuloVentas.h"
#include "app/documents/settlement/SettlementRules.h"
#include "app/documents/settlement/SettlementStockModel.h"
#include "app/documents/settlement/print/SettlementKey.h"
#include "app/documents/settlement/print/SettlementPrint.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "controls/grid/Grid.h"
#include "controls/grid/GridColumnDesign.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/LookupLists.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/PlainTextDelegate.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/DocumentListings.h"
#include "datalayer/documents/SettlementListings.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmOpenLiquidacion");
// Tab data of the tab that lists the receipts of every cash account.
const QString AllAccounts = QStringLiteral("tab0");
const QString BoxFormat = QStringLiteral("###,###,##0.00");
const QString ReceiptFormat = QStringLiteral("###,##0.00");
constexpr qint16 PriceChangeTask = 9001;
constexpr int CodeWidth = 14;
// Row count of an opened day's grid, row 0 included, unless its lines need more.
constexpr qint16 MinimumRows = 125;

namespace col {
// Column numbers of the line grid; the design array in buildGrid follows the same order, so the
// two change together. Taxed holds "1" or "0" for the totals.
constexpr qint16 Code = 1;
constexpr qint16 Ref = 2;
constexpr qint16 Name = 3;
constexpr qint16 Quantity = 4;
constexpr qint16 Discount = 5;
constexpr qint16 Price = 6;
constexpr qint16 Total = 7;
constexpr qint16 Taxed = 8;
constexpr qint16 Count = 9;
}  // namespace col

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

// A disabled box for results only: the user cannot type an amount, yet its text matters, because
// saving reads the amounts back from some of these boxes.
QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEnabled(false);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(twips(1300));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // An auto-default button would react to Enter pressed elsewhere in a dialog.
    b->setAutoDefault(false);
    return b;
}

constexpr int ValueColumn = 2;
// The raw amount is kept beside the formatted text because, as text, "1,000.00" would sort before
// "200.00".
constexpr int AmountRole = Qt::UserRole + 1;

// The cell text and the sort key both come from this sum, so they cannot disagree: 100 gross, 20
// exempt and 15 tax less 5 discount give 130.
Currency receiptValue(const DocumentListRow& row)
{
    return row.bruto + row.exento + row.impuesto - row.descuento;
}

// The cells in header order. Drawing a row and checking later that it still stands as shown both
// go through here, so their texts are formatted alike.
QStringList receiptCells(const DocumentListRow& row)
{
    return {row.nombreEfectivo, row.numero, formatByPattern(receiptValue(row).toString(), ReceiptFormat), row.concepto};
}

// A receipt row: amounts sort by value, the other columns by their text.
class ReceiptItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        // An item outside a tree has no sort column and is compared by the first one.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == ValueColumn)
            return data(ValueColumn, AmountRole).toLongLong() < other.data(ValueColumn, AmountRole).toLongLong();
        return QTreeWidgetItem::operator<(other);
    }
};

}  // namespace

frmOpenLiquidacion::frmOpenLiquidacion(std::shared_ptr<clsAnno> year, QWidget* parent)
    : EditorFrame(parent), m_year(std::move(year))
{
    setObjectName(Procedure);
    setWindowTitle(QStringLiteral("Liquidacion por vendedor"));
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    // The address comes from the year, so m_year is held for as long as the window uses the
    // catalogue.
    m_documents = &clsTransacciones::of(*m_year);
    buildWindow();
    buildGrid();
    connectControls();
    // The list follows the order of the warehouse collection, because openDay turns the chosen
    // index back into a position: index 0 is item 1.
    for (const auto& warehouse : m_documents->Articulos().Bodegas())
        m_bodegas->addItem(warehouse->Nombre());
    if (m_bodegas->count() > 0)
        m_bodegas->setCurrentIndex(0);
    m_fecha->setDate(workingPeriod().workingDate());
    SetClosedState();
    ListEfectivos();
}

frmOpenLiquidacion::~frmOpenLiquidacion()
{
    // Hide events sent while the base class is being destroyed no longer reach this class's
    // hideEvent, so the published cash tab is withdrawn here.
    BrowserSelection::setSettlement({});
}

clsEmpresa& frmOpenLiquidacion::company() const
{
    // The company that owns the kept year, never the one current now.
    if (m_year->Annos() && m_year->Annos()->Empresa())
        return *m_year->Annos()->Empresa();
    // There is no fallback: the tax rate and the options behind the stock and price checks are
    // read from this company.
    throw NvError::runtime(rt::ObjectNotSet, Procedure);
}

// ---- window --------------------------------------------------------------

void frmOpenLiquidacion::buildWindow()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("CoolBar1"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 2, 4, 2);
    m_save = button(bar, "cmdSave", "Guardar");
    m_cancel = button(bar, "cmdCancel", "Cancelar");
    m_preview = button(bar, "cmdPreview", "Imprimir");
    m_facturar = button(bar, "cmdFacturar", "Facturar");
    m_close = button(bar, "cmdClose", "Salir");
    for (QPushButton* b : {m_save, m_cancel, m_preview, m_facturar, m_close})
        barRow->addWidget(b);
    barRow->addSpacing(twips(300));
    barRow->addWidget(new QLabel(QStringLiteral("Bodega:"), bar));
    m_bodegas = new QComboBox(bar);
    m_bodegas->setObjectName(QStringLiteral("cmbBodegas"));
    m_bodegas->setMinimumWidth(twips(2400));
    barRow->addWidget(m_bodegas);
    barRow->addWidget(new QLabel(QStringLiteral("Fecha:"), bar));
    m_fecha = new CheckedDateEdit(bar);
    m_fecha->setObjectName(QStringLiteral("dtpFecha"));
    m_fecha->setCalendarPopup(true);
    barRow->addWidget(m_fecha);
    // Opening the day takes A: B is "Abrir" of the receipts' list, as in every list.
    m_open = button(bar, "cmdOpen", "&Abrir");
    barRow->addWidget(m_open);
    barRow->addStretch(1);

    m_stock = new QTreeView(this);
    m_stock->setObjectName(QStringLiteral("grdExistencias"));
    // The view is the parent of its model, so the model is deleted with it.
    m_stockRows = new SettlementStockModel(m_stock);
    m_stock->setModel(m_stockRows);
    m_stock->setItemDelegate(new PlainTextDelegate(m_stock));
    m_stock->setRootIsDecorated(false);
    // Read by keys as well: Tab reaches it on the way to the lines, and the arrows walk its rows.
    m_stock->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stock->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stock->setFocusPolicy(Qt::StrongFocus);
    m_stock->setColumnWidth(0, 90);
    m_stock->setColumnWidth(1, 150);
    m_stock->setColumnWidth(2, 70);
    m_stock->setTextElideMode(Qt::ElideRight);
    m_stock->setMinimumWidth(330);
    // Rows of one line of text each: thousands of them are laid out by the first one's height.
    m_stock->setUniformRowHeights(true);

    m_grid = new Grid(this);

    m_cashFrame = new QGroupBox(QStringLiteral("Liquidacion de efectivo"), this);
    m_cashFrame->setObjectName(QStringLiteral("frameEfectivos"));
    auto* cashLayout = new QGridLayout(m_cashFrame);
    m_tabs = new QTabBar(m_cashFrame);
    m_tabs->setObjectName(QStringLiteral("TabStrip2"));
    m_tabs->setExpanding(false);
    m_receipts = new QTreeWidget(m_cashFrame);
    m_receipts->setObjectName(QStringLiteral("ListView1"));
    m_receipts->setItemDelegate(new PlainTextDelegate(m_receipts));
    m_receipts->setRootIsDecorated(false);
    m_receipts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_receipts->setMinimumHeight(100);
    m_receipts->setMaximumHeight(140);
    m_receipts->setUniformRowHeights(true);
    cashLayout->addWidget(m_tabs, 0, 0, 1, 4);
    cashLayout->addWidget(m_receipts, 1, 0, 1, 4);
    // These buttons are not kept in fields: connectControls finds them by the names given here,
    // and a renamed entry would leave it with a null pointer.
    const char* cashButtons[][2] = {{"Command1", "Adicionar"}, {"Command2", "Abrir"}, {"Command3", "Eliminar"},
                                    {"Command5", "Imprimir"}};
    int place = 0;
    for (const auto& [name, text] : cashButtons)
        cashLayout->addWidget(button(m_cashFrame, name, text), 2, place++);

    auto* totals = new QGroupBox(this);
    totals->setObjectName(QStringLiteral("Frame1"));
    auto* totalsLayout = new QGridLayout(totals);
    m_valorNeto = amountBox(totals, "txtValorNeto");
    m_descuento = amountBox(totals, "txtDescuento");
    m_valorExento = amountBox(totals, "txtValorExento");
    m_valorImpuesto = amountBox(totals, "txtValorImpuesto");
    m_total = amountBox(totals, "txtTotal");
    m_documento = amountBox(totals, "txtDocumento");
    m_saldo = amountBox(totals, "txtSaldo");
    m_saldoTotal = amountBox(totals, "txtSaldoTotal");
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"Gravado:", m_valorNeto},   {"Descuento:", m_descuento},       {"Exento", m_valorExento},
        {"IVA", m_valorImpuesto},    {"Total", m_total},                {"Documento #:", m_documento},
        {"Saldo Doc.#:", m_saldo},   {"Saldo Cuenta:", m_saldoTotal}};
    // The amounts in the first pair of columns, the document's boxes beside them.
    int at = 0;
    for (const auto& [label, box] : boxes) {
        // Entries 0 to 4 fill rows 0 to 4 on the left and entry 5 starts again at row 0 on the
        // right, so entry 7 lands in row 2, columns 2 and 3.
        const int row = at < 5 ? at : at - 5;
        const int column = at < 5 ? 0 : 2;
        totalsLayout->addWidget(new QLabel(QString::fromUtf8(label), totals), row, column);
        totalsLayout->addWidget(box, row, column + 1);
        ++at;
    }

    // The lines take the height the window has; the frames below keep theirs.
    m_grid->setMinimumHeight(twips(3600));
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cashFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    totals->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_stock);
    middle->addWidget(m_grid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_cashFrame, 1);
    bottom->addWidget(totals);
    auto* page = new QVBoxLayout(this);
    page->addWidget(bar);
    page->addLayout(middle, 1);
    page->addLayout(bottom);
    resize(twips(11400) + 240, twips(7530) + 120);
}

void frmOpenLiquidacion::buildGrid()
{
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setBgColumnCount(col::Count);
    m_grid->setBgLineInit(1);
    m_grid->setFont(QFont(QStringLiteral("Arial"), 8));
    const GridColumnDesign columns[] = {
        {u"", 0, 0, u"", 0},
        {u"Codigo", 1400, 14, u"", 0},
        {u"Referencia", 800, 30, u"", 0},
        {u"            Nombre Articulo", 2400, 50, u"", 0},
        {u"Cantidad      ", 1000, 16, u"###,##0.00", 1},
        {u"%Dscto   ", 750, 0, u"##0.00", 1},
        {u"Precio          ", 1000, 16, u"###,###,##0.0000", 1},
        // Wide enough for a day's total in the hundreds of millions.
        {u"Total          ", 1400, 16, u"###,###,##0.00", 1},
        {u"", 0, 1, u"", 0},
    };
    setColumnDesign(*m_grid, columns);
    // Ref and Taxed are hidden but in use: the reference is saved with its line and the tax flag
    // feeds the totals.
    for (qint16 c : {qint16(0), col::Ref, col::Taxed})
        m_grid->setColVisible(c, false);
    m_grid->setBgRowCount(26);
    // One entry for each grid row, where 0 means that the row has no stored line. Rows index it
    // directly, so it is sized again whenever the row count is set.
    m_rowLineIndex.assign(size_t(m_grid->bgRowCount()) + 1, 0);
}

void frmOpenLiquidacion::connectControls()
{
    // The actions connected here go through runGuarded, because an exception must not travel on
    // through Qt's signal delivery.
    const auto guarded = [this](QPushButton* b, auto action) {
        connect(b, &QPushButton::clicked, this, [action] { runGuarded(Procedure, action); });
    };
    guarded(m_open, [this] { openDay(); });
    guarded(m_cancel, [this] { cancelDay(); });
    guarded(m_save, [this] { saveThroughGate(); });
    guarded(m_facturar, [this] { invoice(); });
    guarded(m_preview, [this] { print(); });
    setCloseButton(*m_close);
    guarded(m_cashFrame->findChild<QPushButton*>(QStringLiteral("Command1")), [this] { Add(); });
    guarded(m_cashFrame->findChild<QPushButton*>(QStringLiteral("Command2")), [this] { Edit(nullptr); });
    guarded(m_cashFrame->findChild<QPushButton*>(QStringLiteral("Command3")), [this] { Remove(nullptr); });
    guarded(m_cashFrame->findChild<QPushButton*>(QStringLiteral("Command5")), [this] { PrintDocument(); });
    // The receipts list has a selected row whenever it has rows, and Delete asks as "Eliminar" does.
    SelectedRow::keep(*m_receipts);
    SelectedRow::deleteKeyPresses(*m_receipts, *m_cashFrame->findChild<QPushButton*>(QStringLiteral("Command3")));
    // All three signals lead to the same refresh, so a receipt added, changed or removed through
    // this catalogue shows up while a day is open.
    for (auto event : {&clsTransacciones::NewItem, &clsTransacciones::ChangeItem, &clsTransacciones::RemoveItem})
        connect(m_documents, event, this, [this](const TransaccionPtr& document) {
            runGuarded(Procedure, [&] { followStored(document); });
        });
    connect(m_grid, &Grid::ValidCell, this, [this](qint16& row, qint16& c, bool& cancel) {
        runGuarded(Procedure, [&] { validCell(row, c, cancel); });
    });
    connect(m_grid, &Grid::ChangeCell, this, [this](qint16& row, qint16& c) {
        ChangeCell(*m_grid, row, c);
        // Changes made while a Loading guard is alive are the window's own and do not make the day
        // unsaved.
        if (!isLoading())
            markDirty();
    });
    // These two columns are normally locked. Whatever opened one of them, a shortcut or a row
    // without a price, did so for one cell, and leaving that cell locks the column again.
    connect(m_grid, &Grid::LostFocusCell, this, [this](qint16&, qint16& c) {
        if (c == col::Discount || c == col::Price)
            m_grid->setColEnabled(c, false);
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { runGuarded(Procedure, [this] { tabChosen(); }); });
    connect(m_receipts->header(), &QHeaderView::sectionClicked, this, [this](int c) { sortByHeader(c); });
    connect(m_receipts, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        runGuarded(Procedure, [&] {
            if (!item || !m_current)
                return;
            // Edit with a null item works on the selected row, so the row under the double click
            // has to be selected first.
            SelectedRow::select(*m_receipts, m_receipts->indexOfTopLevelItem(item));
            Edit(nullptr);
        });
    });
    // The year kept at load goes with its company: a change of current year
    // or company settles unsaved work and closes the window.
    if (const auto& app = basMainSystem().gNorvanta)
        connect(app.get(), &clsNorvanta::defaultChanged, this, [this] {
            runGuarded(Procedure, [this] {
                settleUnsaved();
                hideWindow();
                disposeLater();
            });
        });
}

// ---- states --------------------------------------------------------------

void frmOpenLiquidacion::SetClosedState()
{
    // m_current and m_mode keep their values after closing. What holds later work off is the
    // disabled save button, which save() tests, and this flag, which followStored() tests.
    m_dayOpen = false;
    for (QWidget* w : std::initializer_list<QWidget*>{m_bodegas, m_fecha, m_open, m_close})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_save, m_cancel, m_preview, m_facturar, m_cashFrame})
        w->setEnabled(false);
    for (qint16 c = 1; c < col::Count; ++c)
        m_grid->setColEnabled(c, false);
}

void frmOpenLiquidacion::SetOpenState()
{
    m_dayOpen = true;
    const std::initializer_list<QWidget*> closing{m_bodegas, m_fecha, m_open, m_close};
    // The day's first cell takes the focus (openDay): a box that goes off lets it go
    // rather than hand it down the chain, through the stock list's thousands of rows.
    if (QWidget* focused = QApplication::focusWidget())
        for (QWidget* w : closing)
            if (w == focused || w->isAncestorOf(focused))
                focused->clearFocus();
    // The date box must not change while a day is open: the receipts, invoicing and printing read
    // the date from it and not from the document.
    for (QWidget* w : closing)
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_save, m_cancel, m_preview, m_facturar, m_cashFrame})
        w->setEnabled(true);
    // Name, total and tax flag are filled by the code and never typed. Discount and price stay
    // locked until a shortcut, or a code without a price, opens them.
    for (qint16 c : {col::Code, col::Ref, col::Quantity})
        m_grid->setColEnabled(c, true);
    for (qint16 c : {col::Name, col::Discount, col::Price, col::Total, col::Taxed})
        m_grid->setColEnabled(c, false);
}

// ---- opening a day -------------------------------------------------------

QString frmOpenLiquidacion::warehouseCode() const
{
    // The warehouse of the open document, not the one picked in the list. The same code also finds
    // the salesperson and, through settlementAccount, the account.
    return m_current && m_current->Bodega() ? m_current->Bodega()->Bodega() : QString();
}

void frmOpenLiquidacion::openDay()
{
    const int index = m_bodegas->currentIndex();
    clsBodegas& warehouses = m_documents->Articulos().Bodegas();
    // The count is checked again because the collection may have changed since the list was filled
    // in the constructor.
    if (index < 0 || index >= warehouses.Count())
        return;
    const auto warehouse = warehouses.Item(index + 1);
    if (!warehouse)
        return;
    const Loading loading(*this);
    // The day is drawn once, when it is whole: the grid's moves to its first cell would
    // otherwise paint the window at every step.
    setUpdatesEnabled(false);
    // The guard turns painting on again on every way out, exceptions included; otherwise a failed
    // load would leave the window without updates.
    const auto drawn = qScopeGuard([this] { setUpdatesEnabled(true); });
    const QString code = warehouse->Bodega();
    const QDate day = m_fecha->date();
    m_stockRows->setRows(settlementStock(*m_documents, code, day));
    const QString number = settlementNumber(code, day);
    // A day is its type and number: the number carries the warehouse.
    const QString control = m_documents->FindVenta(SettlementTypeCode, number);
    // A blank control means that nothing is stored under this number. The document is then put
    // together in memory below, and nothing is written until save().
    m_current = control.trimmed().isEmpty() ? nullptr : m_documents->Item(control);
    m_mode = StoredSettlement;
    if (!m_current) {
        m_mode = NewSettlement;
        auto fresh = std::make_shared<clsTransaccion>();
        fresh->setBodega(warehouse);
        // Account and salesperson are both found from the warehouse's code. A missing account or
        // payment form does not stop the day from opening; save() refuses it later with a message.
        fresh->setCuenta(m_documents->Cuentas().Item(settlementAccount(code)));
        fresh->setVendedor(m_documents->Vendedores().Item(code));
        fresh->setCodigo(m_documents->TipoTransacciones().Item(SettlementTypeCode));
        fresh->setFormaPago(m_documents->FormaPagos().Item(QStringLiteral("02")));
        fresh->setFecha(day);
        fresh->setNumero(number);
        fresh->setTransaccionArticulos(std::make_shared<clsDetArticulos>());
        m_current = fresh;
    }
    m_documento->setText(number);
    // Amounts with their two decimals, as the totals beside them.
    m_saldo->setText(formatByPattern(m_current->Saldo().toString(), BoxFormat));
    m_saldoTotal->setText(
        m_current->Cuenta() ? formatByPattern(m_current->Cuenta()->SaldoCliente().toString(), BoxFormat) : QString());
    ShowArticleLines();
    RefreshCashList();
    // The columns have to be enabled before the grid is sent to its first cell, and the day counts
    // as unchanged only after all its cells are written.
    SetOpenState();
    markClean();
    m_grid->StartAtCell(1, col::Code);
}

QWidget* frmOpenLiquidacion::openingControl() const
{
    return m_fecha;
}

void frmOpenLiquidacion::cancelDay()
{
    // A day typed since "Abrir" is left only as the person answers.
    if (!settleUnsaved())
        return;
    SetClosedState();
    markClean();
    m_bodegas->setFocus();
}

void frmOpenLiquidacion::discard()
{
    SetClosedState();
}

void frmOpenLiquidacion::ShowArticleLines()
{
    const Loading loading(*this);
    const auto& lines = m_current->TransaccionArticulos();
    const int count = lines ? lines->Count() : 0;
    // Row 0 is not a line, so 200 lines need 201 rows, while a day of 3 lines gets the minimum of
    // 125.
    m_grid->setBgRowCount(qint16(count < MinimumRows ? MinimumRows : count + 1));
    m_rowLineIndex.assign(size_t(m_grid->bgRowCount()) + 1, 0);
    // The lines' rows are written whole below: only the rows after them are emptied.
    ClearGrid(*m_grid, qint16(count + 1));
    const bool accountExempt = m_current->Cuenta() && m_current->Cuenta()->Exento();
    for (int r = 1; r <= count; ++r) {
        const DetArticuloPtr line = lines->Item(r);
        const qint16 row = qint16(r);
        const auto& article = line->CodigoArticulo();
        // The price is stored as a double; it becomes a decimal once, so the price cell and the
        // row total start from the same figure.
        const ExactDecimal price = ExactDecimal::fromDouble(line->PrecioVenta());
        m_grid->setTextmatrix(row, col::Code, article ? article->CodigoArticulo() : QString());
        m_grid->setTextmatrix(row, col::Ref, line->Referencia());
        m_grid->setTextmatrix(row, col::Name, article ? article->Nombre() : QString());
        m_grid->setTextmatrix(row, col::Quantity, line->Cantidad().toString());
        m_grid->setTextmatrix(row, col::Discount, line->Descuento().toString());
        m_grid->setTextmatrix(row, col::Price, price.toString());
        // The discount is not part of this total: 3 units at 10.50 show 31.50 whatever the
        // discount, which ComputeTotals passes on separately.
        m_grid->setTextmatrix(row, col::Total, amounts::rowTotal(line->Cantidad(), price, 2).toString());
        // One exemption is enough, the article's or the account's. A line whose article is missing
        // counts as taxed unless the account is exempt.
        const bool taxed = !(article && article->Exento()) && !accountExempt;
        m_grid->setTextmatrix(row, col::Taxed, taxed ? QStringLiteral("1") : QStringLiteral("0"));
        // Line positions count from 1, so the row number serves as the position and 0 stays free
        // for rows without a stored line.
        m_rowLineIndex[size_t(r)] = r;
    }
    ComputeTotals();
}

// ---- totals --------------------------------------------------------------

void frmOpenLiquidacion::ComputeTotals()
{
    std::vector<RowwiseLine> lines;
    // A row without a code is not saved, so it counts for nothing.
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        // Each row gives its total, discount and tax flag as they stand in the cells, so those
        // cells must be up to date before this method runs.
        if (rowFilled(row))
            lines.push_back(rowwiseLine(m_grid->textmatrix(row, col::Total), m_grid->textmatrix(row, col::Discount),
                                        m_grid->textmatrix(row, col::Taxed)));
    }
    RowwiseRules rules;
    clsEmpresa& owner = company();
    rules.taxRate = owner.TazaImpuesto();
    rules.companyClass = owner.Attrib(14);
    if (const auto& account = m_current->Cuenta()) {
        // Either flag frees the party from tax. Without an account the rules keep their default
        // values.
        rules.partyTaxFree = account->Exento() || account->TazaCero();
        rules.customerClass = account->Clasificacion();
    }
    if (const auto& type = m_current->Codigo())
        rules.perceptionSubject = rowwisePerceptionSubject(type->LibroImpuesto(), type->AppPercepcion(), type->IsRetencion());
    const RowwiseTotals totals = computeRowwiseTotals(lines, rules);
    // ReadDocument takes the stored amounts from these boxes, so the format has to stay one that
    // Convert can read back.
    const auto show = [](QLineEdit* box, const Currency& value) {
        box->setText(formatByPattern(value.toString(), BoxFormat));
    };
    show(m_valorNeto, totals.gravado);
    show(m_descuento, totals.descuento);
    show(m_valorExento, totals.exento);
    show(m_valorImpuesto, totals.impuesto);
    show(m_total, totals.total());
}

// ---- line grid -----------------------------------------------------------

bool frmOpenLiquidacion::rowFilled(qint16 row) const
{
    // The single test of whether a row counts, shared by the totals, saving and invoicing. A code
    // made only of blanks is an empty row.
    return !m_grid->textmatrix(row, col::Code).trimmed().isEmpty();
}

// The code goes out with its padding; quantitiesToInvoice trims it when it matches rows with
// invoices.
SettledRow frmOpenLiquidacion::settledRow(qint16 row) const
{
    return {m_grid->textmatrix(row, col::Code), clsLibraryString::Convert(m_grid->textmatrix(row, col::Discount)),
            clsLibraryString::Convert(m_grid->textmatrix(row, col::Quantity))};
}

void frmOpenLiquidacion::validCell(qint16 row, qint16 c, bool& cancel)
{
    // The handlers below use m_current without testing it again.
    if (!m_current || m_mode == NoDay)
        return;
    // Only an unknown code holds the user in the cell, through cancel. The other columns correct a
    // bad value and let the user go on.
    switch (c) {
    case col::Code: codeLeft(row, cancel); break;
    case col::Quantity: quantityLeft(row); break;
    case col::Discount: discountLeft(row); break;
    case col::Price: priceLeft(row); break;
    default: break;
    }
}

// Completes a row from its code: the name, the account's discount, the tax flag and a list price.
// A discount or price that is already there and is not zero is kept.
void frmOpenLiquidacion::codeLeft(qint16 row, bool& cancel)
{
    // A row without a code counts for nothing and is not saved: it shows nothing either.
    const auto emptyRow = [this, row] {
        // The tax flag may stay behind: ComputeTotals skips a row without a code, and the next
        // valid code sets the flag again.
        for (qint16 c = col::Code; c <= col::Total; ++c)
            m_grid->setTextmatrix(row, c, QString());
        ComputeTotals();
    };
    if (!rowFilled(row)) {
        emptyRow();
        return;
    }
    // A code of 0 opens the lookup list, and what it returns goes through the same check as a
    // typed code.
    if (m_grid->textmatrix(row, col::Code).trimmed() == QStringLiteral("0"))
        m_grid->setTextmatrix(row, col::Code, lookupLists().showLookupList(QStringLiteral("Articulos"), {}, this));
    // Codes are padded on the left to 14 characters, so "SER" gets 11 blanks in front. The padded
    // form is written back because later lookups and the comparison in SaveArticleLines read the
    // cell.
    const QString code = clsLibraryString::padl(m_grid->textmatrix(row, col::Code), CodeWidth);
    m_grid->setTextmatrix(row, col::Code, code);
    clsArticulos& articles = m_documents->Articulos();
    if (!articles.Find(code)) {
        tell(QStringLiteral("El Codigo de articulos no existe"), Prompter::Icon::Warning);
        emptyRow();
        cancel = true;
        return;
    }
    const auto article = articles.Item(code);
    const auto& account = m_current->Cuenta();
    m_grid->setTextmatrix(row, col::Name, article->Nombre());
    // Zero counts as no discount typed, so the account's own discount is filled in; any other
    // value stands.
    if (clsLibraryString::Convert(m_grid->textmatrix(row, col::Discount)).isZero() && account)
        m_grid->setTextmatrix(row, col::Discount, account->Descuento().toString());
    const bool taxed = !article->Exento() && !(account && account->Exento());
    m_grid->setTextmatrix(row, col::Taxed, taxed ? QStringLiteral("1") : QStringLiteral("0"));
    // The list is chosen by the account, or is list 0 without one. The price stays as it is when
    // the article has no price in that list.
    if (amounts::priceOf(m_grid->textmatrix(row, col::Price)).isZero()) {
        if (const auto listed = salesListPrice(account ? account->ListaPrecios() : 0, listPrices(*article)))
            m_grid->setTextmatrix(row, col::Price, ExactDecimal::fromDouble(*listed).toString());
    }
    // Tested a second time on purpose: if the list gave no price either, the user must be able to
    // type one.
    if (amounts::priceOf(m_grid->textmatrix(row, col::Price)).isZero())
        m_grid->setColEnabled(col::Price, true);
    ComputeTotals();
}

// Corrects the quantity of a row: a negative one becomes 0, and one that the stock does not cover
// is cut to what it allows.
void frmOpenLiquidacion::quantityLeft(qint16 row)
{
    if (!rowFilled(row))
        return;
    Currency quantity = clsLibraryString::Convert(m_grid->textmatrix(row, col::Quantity));
    if (quantity < Currency())
        quantity = Currency();
    // The stock is checked only when the company's attribute 6 is 1 and something was typed. An
    // emptied cell skips the check and becomes a zero quantity.
    if (company().Attrib(6) == 1 && !m_grid->textmatrix(row, col::Quantity).trimmed().isEmpty()) {
        const QString code = m_grid->textmatrix(row, col::Code);
        // Rows of the same article count together whatever their discount, because the stock is
        // held for the article. Codes are compared without their padding.
        Currency otherRows;
        for (qint16 other = 1; other < m_grid->bgRowCount(); ++other) {
            if (other != row && m_grid->textmatrix(other, col::Code).trimmed() == code.trimmed())
                otherRows += clsLibraryString::Convert(m_grid->textmatrix(other, col::Quantity));
        }
        Currency invoiced;
        for (const InvoicedQuantity& sold : settlementInvoiced(*m_documents, warehouseCode(), m_current->Fecha()))
            if (sold.codigoArticulo.trimmed() == code.trimmed())
                invoiced += sold.cantidad;
        // With 20 in stock, 5 already invoiced and 15 on the other rows, 10 still fit: a typed 12
        // is cut to 10 and the user is told.
        const StockClamp clamp = clampToStock(quantity, otherRows, invoiced,
                                              m_documents->Articulos().GetExistenciaBodega(code, warehouseCode()));
        if (clamp.cut)
            tell(QStringLiteral("Las unidades son mayor a la existencia"), Prompter::Icon::Information);
        quantity = clamp.cantidad;
    }
    // The corrected quantity must be in its cell before the row total is worked out, and the row
    // total before the day's totals.
    m_grid->setTextmatrix(row, col::Quantity, quantity.toString());
    RowTotal(*m_grid, row, 2);
    ComputeTotals();
}

void frmOpenLiquidacion::discountLeft(qint16 row)
{
    if (!rowFilled(row))
        return;
    // A negative discount would raise the amount instead of lowering it, so it is set to 0.
    if (clsLibraryString::Convert(m_grid->textmatrix(row, col::Discount)) < Currency())
        m_grid->setTextmatrix(row, col::Discount, QStringLiteral("0"));
    RowTotal(*m_grid, row, 2);
    ComputeTotals();
    m_grid->setColEnabled(col::Discount, false);
}

// The steps build on each other: a negative price becomes 0, then the tax is taken out, and only
// the resulting price is compared with the article's average cost and used for the row total.
void frmOpenLiquidacion::priceLeft(qint16 row)
{
    if (!rowFilled(row))
        return;
    ExactDecimal price = amounts::priceOf(m_grid->textmatrix(row, col::Price));
    if (price.digits() < 0) {
        price = ExactDecimal();
        m_grid->setTextmatrix(row, col::Price, QStringLiteral("0"));
    }
    const auto article = m_documents->Articulos().Item(m_grid->textmatrix(row, col::Code));
    if (!article || article->CodigoArticulo().isEmpty())
        return;
    clsEmpresa& owner = company();
    // With attribute 9 at 1 the price is taken as typed with tax included: at a tax of 15 percent,
    // 115 becomes 100.
    if (owner.Attrib(9) == 1) {
        price = amounts::priceWithoutTax(price, owner.TazaImpuesto(), 4);
        m_grid->setTextmatrix(row, col::Price, price.toString());
    }
    // With attribute 5 at 1, a price below the average cost brings a message and is replaced by
    // the account's list price. If the list has none, the cell keeps its value.
    if (owner.Attrib(5) == 1 && price.toDouble() < ExactDecimal::fromDouble(article->CostoPromedio()).toDouble()) {
        tell(QStringLiteral("El precio esta fuera de los rangos"), Prompter::Icon::Information);
        const auto& account = m_current->Cuenta();
        if (const auto listed = salesListPrice(account ? account->ListaPrecios() : 0, listPrices(*article)))
            m_grid->setTextmatrix(row, col::Price, ExactDecimal::fromDouble(*listed).toString());
    }
    RowTotal(*m_grid, row, 2);
    ComputeTotals();
    m_grid->setColEnabled(col::Price, false);
}

// Puts the article's price of the given level into the row the grid is on. A row without an
// article, or a level without a price, changes nothing.
void frmOpenLiquidacion::PutPriceLevel(int level)
{
    const qint16 row = m_grid->Row();
    const auto article = m_documents->Articulos().Item(m_grid->textmatrix(row, col::Code));
    if (!article || article->CodigoArticulo().trimmed().isEmpty())
        return;
    if (const auto listed = salesListPrice(level, listPrices(*article)))
        m_grid->setTextmatrix(row, col::Price, ExactDecimal::fromDouble(*listed).toString());
}

bool frmOpenLiquidacion::isWindowKey(const QKeyEvent* event) const
{
    // isAncestorOf is true only for a widget inside the grid, so these shortcuts are claimed while
    // a cell has the focus and keep their usual meaning elsewhere in the window.
    if (m_mode == NoDay || !m_grid->isEnabled() || !m_grid->isAncestorOf(QApplication::focusWidget()))
        return false;
    if (isCtrlKey(event, Qt::Key_D) || isCtrlKey(event, Qt::Key_P))
        return true;
    // Only the main keyboard's digits choose a price level.
    return event->key() >= Qt::Key_1 && event->key() <= Qt::Key_5 && event->modifiers() == Qt::ControlModifier;
}

void frmOpenLiquidacion::windowKey(QKeyEvent* event)
{
    runGuarded(Procedure, [&] {
        if (event->key() == Qt::Key_D) {
            m_grid->setColEnabled(col::Discount, true);
        } else if (event->key() == Qt::Key_P) {
            if (restricted(company(), PriceChangeTask))
                tell(QStringLiteral("No esta autorizado para cambiar precios"), Prompter::Icon::Critical);
            else
                m_grid->setColEnabled(col::Price, true);
        } else {
            // Relies on isWindowKey having accepted the key: what is neither D nor P is a digit
            // from 1 to 5, so Ctrl+3 gives level 3.
            PutPriceLevel(event->key() - Qt::Key_0);
        }
    });
    // Accepted whatever the outcome, so that the key does not travel on to a parent widget.
    event->accept();
}

// ---- save ----------------------------------------------------------------

void frmOpenLiquidacion::ReadDocument(clsTransaccion& document) const
{
    // The document gets the amounts the user sees in the boxes, so ComputeTotals must have run
    // after the last change in the grid.
    document.setValorBruto(clsLibraryString::Convert(m_valorNeto->text()));
    document.setValorDescuento(clsLibraryString::Convert(m_descuento->text()));
    document.setValorExento(clsLibraryString::Convert(m_valorExento->text()));
    document.setValorImpuesto(clsLibraryString::Convert(m_valorImpuesto->text()));
}

// The codes as they stand in the cells, padding included; a code used on two rows comes twice.
QStringList frmOpenLiquidacion::filledCodes() const
{
    QStringList codes;
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        if (rowFilled(row))
            codes << m_grid->textmatrix(row, col::Code);
    }
    return codes;
}

// Finds the articles of many codes with one read and asks one by one only for those left over. The
// result is keyed by the code as typed, which may differ from the article's own, and callers test
// each article for null.
QHash<QString, ArticuloPtr> frmOpenLiquidacion::articlesOf(const QStringList& codes) const
{
    clsArticulos& catalog = m_documents->Articulos();
    QHash<QString, ArticuloPtr> found = catalog.Items(codes);
    // A code typed in other letter case than stored is found by the one-article read.
    for (const QString& code : codes) {
        if (!found.contains(code))
            found.insert(code, catalog.Item(code));
    }
    return found;
}

// Carries the grid into the document's lines in two passes. The first gathers the articles and
// their current costs, so that they are read together and not line by line; the second writes the
// rows into the lines.
void frmOpenLiquidacion::SaveArticleLines(clsTransaccion& document) const
{
    const auto& lines = document.TransaccionArticulos();
    // A row still on its stored article keeps that article; only codes typed
    // since "Abrir" are read whole.
    QHash<QString, ArticuloPtr> articles;
    QStringList typed;
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        if (!rowFilled(row))
            continue;
        const QString code = m_grid->textmatrix(row, col::Code);
        const int stored = m_rowLineIndex[size_t(row)];
        const DetArticuloPtr line = stored > 0 ? lines->Item(stored) : nullptr;
        // The comparison is exact, padding included: a stored line lends its article only while
        // the cell still holds that article's own code.
        if (line && line->CodigoArticulo() && line->CodigoArticulo()->CodigoArticulo() == code)
            articles.insert(code, line->CodigoArticulo());
        else if (!articles.contains(code))
            typed << code;
    }
    articles.insert(articlesOf(typed));
    // Every line carries its article's average cost as it is now.
    QStringList storedCodes;
    // An entry can be null when a code found no article. The codes are taken from the articles and
    // not from the cells, since the two can differ in letter case.
    for (const ArticuloPtr& article : std::as_const(articles)) {
        if (article)
            storedCodes << article->CodigoArticulo();
    }
    const QHash<QString, double> costs = articleCosts(*m_documents, storedCodes);
    const qint16 nature = document.Codigo() ? document.Codigo()->Naturaleza() : qint16(0);
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        const int stored = m_rowLineIndex[size_t(row)];
        if (!rowFilled(row)) {
            if (stored > 0)
                lines->Remove(stored);
            continue;
        }
        DetArticuloPtr line = stored > 0 ? lines->Item(stored) : std::make_shared<clsDetArticulo>();
        const ArticuloPtr article = articles.value(m_grid->textmatrix(row, col::Code));
        line->setBodega(document.Bodega());
        line->setCantidad(clsLibraryString::Convert(m_grid->textmatrix(row, col::Quantity)));
        line->setCodigoArticulo(article);
        line->setCONTROL(document.CONTROL());
        line->setDescuento(clsLibraryString::Convert(m_grid->textmatrix(row, col::Discount)));
        // An article absent from the costs just read falls back to the average cost it was loaded
        // with; a row without an article costs 0.
        line->setPrecioCosto(article ? costs.value(article->CodigoArticulo(), article->CostoPromedio()) : 0.0);
        line->setPrecioVenta(amounts::priceOf(m_grid->textmatrix(row, col::Price)).toDouble());
        line->setReferencia(m_grid->textmatrix(row, col::Ref));
        line->setNaturaleza(nature);
        // A stored line was changed in place and is in the collection already; adding it again
        // would store it twice.
        if (stored == 0)
            lines->add(line);
    }
}

// Stores the open day and closes it. A result of false leaves the day open with the grid as typed.
// The checks that need no writing come first, and from then on every failure puts the document's
// lines and control back.
bool frmOpenLiquidacion::save()
{
    // The state of the save button stands for an open day, since m_current and m_mode outlive the
    // closing.
    if (!m_current || m_mode == NoDay || !m_save->isEnabled())
        return false;
    if (!m_current->Cuenta()) {
        tell(QStringLiteral("No existe la cuenta del vendedor"), Prompter::Icon::Warning);
        return false;
    }
    if (!m_current->FormaPago()) {
        tell(QStringLiteral("No existe la forma de pago 02"), Prompter::Icon::Warning);
        return false;
    }
    const qint16 mode = m_mode;
    // The same warehouse and day may have been stored elsewhere since it was opened here as new; a
    // second document under that number is refused.
    if (mode == NewSettlement && m_documents->MidFind(SettlementTypeCode, m_current->Numero())) {
        tell(QStringLiteral("El documento ya existe, desea utilizar el correlativo"), Prompter::Icon::Warning);
        return false;
    }
    // The attempt writes a copy of the day's lines: a refused save leaves the
    // day as it was read, so a retry stores every line once.
    const std::shared_ptr<clsDetArticulos> kept = m_current->TransaccionArticulos();
    const QString keptControl = m_current->CONTROL();
    // The lines are copied one by one because SaveArticleLines changes them in place: sharing the
    // objects would alter the kept lines as well.
    auto attempt = std::make_shared<clsDetArticulos>();
    if (kept) {
        for (const DetArticuloPtr& line : *kept)
            attempt->add(std::make_shared<clsDetArticulo>(*line));
    }
    // The amounts set by ReadDocument are not put back; the next attempt writes them again from
    // the boxes.
    const auto forgetAttempt = [&] {
        m_current->setTransaccionArticulos(kept);
        m_current->setCONTROL(keptControl);
    };
    try {
        m_current->setTransaccionArticulos(attempt);
        // A new day needs its control number before SaveArticleLines runs, because each line takes
        // over the document's number. A stored day keeps the one it has.
        if (mode == NewSettlement)
            m_current->setCONTROL(m_documents->GetCorrel());
        ReadDocument(*m_current);
        SaveArticleLines(*m_current);
        const bool stored =
            mode == NewSettlement ? m_documents->add(m_current) != nullptr : m_documents->Update(m_current);
        if (!stored) {
            forgetAttempt();
            return false;
        }
    } catch (const NvError& error) {
        // Put back before any message appears, so that all the ways out of this block leave the
        // same state.
        forgetAttempt();
        // The two expected causes have a message of their own, and only what is left is reported
        // as an error. A deletion elsewhere can only concern a day that was stored before.
        if (mode == StoredSettlement && tellDeletedElsewhere(error, *m_documents, keptControl))
            return false;
        if (tellClosedDate(error, m_current->Fecha()))
            return false;
        errorReporter()->report(error, Procedure + QStringLiteral(".cmdSave"), false);
        return false;
    }
    SetClosedState();
    markClean();
    // The list can take the focus only because SetClosedState has enabled it again.
    m_bodegas->setFocus();
    return true;
}

// ---- invoicing -----------------------------------------------------------

void frmOpenLiquidacion::invoice()
{
    // The field in focus may hold an unfinished entry, so nothing is invoiced unless that field
    // can be left.
    if (!focusedFieldAllowsDeparture() || !m_current)
        return;
    const QString code = warehouseCode();
    const QList<InvoicedQuantity> invoiced = settlementInvoiced(*m_documents, code, m_fecha->date());
    // Created at the first use and kept for the next ones; this window is its parent and deletes
    // it.
    if (!m_salesChooser)
        m_salesChooser = new frmModuloVentas(this);
    // Nothing of an earlier choice may stand for this one.
    OptionResults& chosen = m_salesChooser->results;
    chosen = {};
    // Salir stands as the answer until the chooser sets another, so leaving it without a choice
    // builds no sale.
    chosen.choice = OptionResults::Salir;
    chosen.iBodega = m_current->Bodega();
    // The warehouse is locked only while the chooser is up, since the sale must leave the
    // warehouse of the settled day.
    m_salesChooser->setWarehouseFixed(true);
    m_salesChooser->setBranchMasters(branchCashAccounts(*m_documents), branchTypes(*m_documents));
    m_salesChooser->ShowOptions(m_documents->Efectivos(), m_documents->Bodegas(), m_documents->TipoTransacciones());
    m_salesChooser->setWarehouseFixed(false);
    if (!chosen.iBodega || !chosen.iEfectivo || !chosen.iTipoT || chosen.choice != OptionResults::Continuar)
        return;
    if (!chosen.iTipoT->DefFlujoEfectivo()) {
        tellMissingFlow(FlowBox::InTheType);
        return;
    }
    // The sale is put together in memory and handed to the editor; nothing is stored here. It
    // takes the date and payment form of the settlement, not those of the moment.
    auto sale = std::make_shared<clsTransaccion>();
    sale->setCodigo(chosen.iTipoT);
    sale->setBodega(m_current->Bodega());
    sale->setCuentaEfectivo(chosen.iEfectivo);
    sale->setCuenta(m_documents->Cuentas().Item(settlementAccount(code)));
    sale->setVendedor(m_documents->Vendedores().Item(code));
    sale->setFecha(m_current->Fecha());
    sale->setFormaPago(m_current->FormaPago());
    sale->setTransaccionArticulos(std::make_shared<clsDetArticulos>());
    // Blank rows are left out, so positions differ from grid rows: gridRows[i] tells which grid
    // row rows[i], and later quantities[i], belongs to.
    QList<SettledRow> rows;
    QList<qint16> gridRows;
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        if (rowFilled(row)) {
            rows << settledRow(row);
            gridRows << row;
        }
    }
    // What the day already invoiced is taken off by article and discount: a row that settled 10,
    // with 4 invoiced at the same discount, goes into the sale with 6.
    const QList<Currency> quantities = quantitiesToInvoice(rows, invoiced);
    const qint16 nature = m_current->Codigo() ? m_current->Codigo()->Naturaleza() : qint16(0);
    const QHash<QString, ArticuloPtr> articles = articlesOf(filledCodes());
    for (qsizetype i = 0; i < gridRows.size(); ++i) {
        const qint16 row = gridRows[i];
        const ArticuloPtr article = articles.value(m_grid->textmatrix(row, col::Code));
        auto line = std::make_shared<clsDetArticulo>();
        line->setBodega(m_current->Bodega());
        line->setCodigoArticulo(article);
        line->setDescuento(rows[i].descuento);
        line->setNaturaleza(nature);
        line->setPrecioVenta(amounts::priceOf(m_grid->textmatrix(row, col::Price)).toDouble());
        line->setPrecioCosto(article ? article->CostoPromedio() : 0.0);
        line->setReferencia(QStringLiteral(" "));
        // A row already invoiced in full is added as well, with a quantity of 0.
        line->setCantidad(quantities[i]);
        sale->TransaccionArticulos()->add(line);
    }
    // An editor of its own: an unsaved sale in the shared editor stays as it is.
    if (!m_salesEditor)
        m_salesEditor = DocumentEditors::make(DocumentView::Sales);
    // The cast gives null both when there is no editor and when it is of another kind; either way
    // the command ends here.
    auto* editor = dynamic_cast<SalesEditor*>(m_salesEditor.get());
    if (!editor) {
        DocumentEditors::notAvailable();
        return;
    }
    // The catalogue is set before the sale is handed over, so that the editor works on this
    // window's year.
    editor->setMainCatalog(m_documents);
    editor->AddThisItem(sale);
}

void frmOpenLiquidacion::print()
{
    if (!focusedFieldAllowsDeparture() || !m_current)
        return;
    // The stored day prints, not the grid's edits.
    previewSettlement(*m_year, warehouseCode(), m_fecha->date());
}

// ---- cash receipts -------------------------------------------------------

void frmOpenLiquidacion::ListEfectivos()
{
    m_receipts->clear();
    m_receipts->setColumnCount(4);
    m_receipts->setHeaderLabels(
        {QStringLiteral("Cuenta"), QStringLiteral("# Doc."), QStringLiteral("Valor"), QStringLiteral("Concepto")});
    // The constructor calls this before the list has its final size, hence the lower bound: a
    // width of 420 gives columns of 70, 70, 105 and 189, the first two raised from 63.
    const int width = std::max(m_receipts->width(), 420);
    const double shares[] = {0.15, 0.15, 0.25, 0.45};
    for (int c = 0; c < 4; ++c)
        m_receipts->setColumnWidth(c, std::max(70, int(width * shares[c])));
    // The least width of the name column: RefreshCashList fits it to its contents but never makes
    // it narrower than this.
    m_nameWidth = m_receipts->columnWidth(0);
    m_receipts->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_receipts->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // Removing and adding tabs moves the current one, and each move would run tabChosen. The
    // signals stay blocked and it is called once at the end.
    const QSignalBlocker quiet(m_tabs);
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_tabs->setTabData(m_tabs->addTab(QStringLiteral("Todos")), AllAccounts);
    // The "i" in front of the account's code keeps these keys apart from the one for all accounts.
    for (const auto& account : m_documents->Efectivos())
        m_tabs->setTabData(m_tabs->addTab(account->Nombre().trimmed()), QStringLiteral("i") + account->Efectivo());
    // If the remembered account has no tab now, none matches and the first tab, with all receipts,
    // stays current.
    const QString remembered =
        SettingsStore(installPaths()).value(QStringLiteral("Preferences"), QStringLiteral("TabEfectivos"), AllAccounts);
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->tabData(i).toString() == remembered)
            m_tabs->setCurrentIndex(i);
    }
    tabChosen();
}

void frmOpenLiquidacion::tabChosen()
{
    const QString key = m_tabs->tabData(m_tabs->currentIndex()).toString();
    // An empty account stands for all of them; otherwise the leading "i" is dropped, so "i01"
    // gives "01".
    m_cashTabAccount = key == AllAccounts ? QString() : key.mid(1);
    publishCashTab();
    // Without a day there is nothing to list yet; the account chosen here takes effect when
    // openDay fills the list.
    if (m_mode != NoDay)
        RefreshCashList();
}

void frmOpenLiquidacion::publishCashTab()
{
    // Visibility is published together with the tab, so this has to run when the window is shown
    // as well as when the tab changes.
    const int at = m_tabs->currentIndex();
    BrowserSelection::setSettlement(
        {isVisible(), DocumentView::Cash, m_tabs->tabData(at).toString(), m_tabs->tabText(at)});
}

void frmOpenLiquidacion::showEvent(QShowEvent* event)
{
    EditorFrame::showEvent(event);
    publishCashTab();
}

void frmOpenLiquidacion::hideEvent(QHideEvent* event)
{
    EditorFrame::hideEvent(event);
    BrowserSelection::setSettlement({});
}

// Reads the day's receipts again and rebuilds the list. The selection goes to the receipt with the
// given control if it is listed, otherwise to the one selected before, otherwise to the row at the
// same position.
void frmOpenLiquidacion::RefreshCashList(const QString& control)
{
    if (!m_current)
        return;
    // Position and control of the selected row are taken now, because clearing the list below
    // deletes its items.
    const int selectedAt = SelectedRow::of(*m_receipts);
    const QTreeWidgetItem* selected = m_receipts->topLevelItem(selectedAt);
    const QString kept = selected ? selected->data(0, Qt::UserRole).toString().mid(1) : QString();
    // The print lists the same receipts: one condition, narrowed to the tab's account.
    ListFilter filter = dayReceipts(warehouseCode(), m_fecha->date());
    if (!m_cashTabAccount.trimmed().isEmpty())
        filter.where(QStringLiteral("CuentaEfectivo"), ListFilter::Equal, Value(m_cashTabAccount));
    QList<DocumentListRow> rows;
    // Each row's version is read with its cells.
    readTogether(*m_year, [&] {
        rows = documentListRows(*m_documents, filter);
        QStringList controls;
        for (const DocumentListRow& row : std::as_const(rows))
            controls << row.control;
        m_versions.setSource(m_documents->Connection(), clsTransacciones::records());
        m_versions.show(controls);
    });
    m_receipts->clear();
    // Creating the item with the list as its parent adds it there and makes the list its owner.
    for (const DocumentListRow& row : std::as_const(rows))
        showReceipt(*new ReceiptItem(m_receipts), row);
    // Until a header is clicked no indicator is shown and the rows stay in the order they were
    // read.
    if (m_receipts->header()->isSortIndicatorShown())
        m_receipts->sortItems(m_receipts->header()->sortIndicatorSection(),
                              m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Cut names would not tell one cash box from another.
    m_receipts->resizeColumnToContents(0);
    m_receipts->setColumnWidth(0, std::max(m_receipts->columnWidth(0), m_nameWidth));
    QTreeWidgetItem* take = receiptRow(control);
    if (!take)
        take = receiptRow(kept);
    // If neither receipt is listed any more, the old position is brought into range: position 5
    // with 3 rows left becomes 2, and no selection (-1) becomes 0.
    if (take)
        SelectedRow::select(*m_receipts, m_receipts->indexOfTopLevelItem(take));
    else if (m_receipts->topLevelItemCount() > 0)
        SelectedRow::select(*m_receipts, std::clamp(selectedAt, 0, m_receipts->topLevelItemCount() - 1));
}

void frmOpenLiquidacion::showReceipt(QTreeWidgetItem& item, const DocumentListRow& row)
{
    const QStringList cells = receiptCells(row);
    for (int c = 0; c < cells.size(); ++c)
        item.setText(c, cells[c]);
    // The first cell carries the receipt's control behind a "T", and whoever reads it drops that
    // character with mid(1).
    item.setData(0, Qt::UserRole, QStringLiteral("T") + row.control);
    item.setData(ValueColumn, AmountRole, receiptValue(row).raw());
    item.setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item.setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

// An empty control matches no row, so callers can pass on what they have without testing it.
QTreeWidgetItem* frmOpenLiquidacion::receiptRow(const QString& control) const
{
    if (control.isEmpty())
        return nullptr;
    for (int i = 0; i < m_receipts->topLevelItemCount(); ++i)
        if (m_receipts->topLevelItem(i)->data(0, Qt::UserRole).toString().mid(1) == control)
            return m_receipts->topLevelItem(i);
    return nullptr;
}

// Reacts to a change of any document in the catalogue, not just a receipt. If its control is not
// in the list, RefreshCashList keeps the earlier selection.
void frmOpenLiquidacion::followStored(const TransaccionPtr& document)
{
    if (!m_dayOpen || !m_current)
        return;
    RefreshCashList(document ? document->CONTROL() : QString());
    showBalances();
}

// Both balances are read again through the catalogue and not from m_current, which still holds the
// figures of the moment the day was opened.
void frmOpenLiquidacion::showBalances()
{
    const CuentaClientePtr account = m_documents->Cuentas().Item(settlementAccount(warehouseCode()));
    m_saldoTotal->setText(account ? formatByPattern(account->SaldoCliente().toString(), BoxFormat) : QString());
    // A day that was never stored has no balance to read; its box stays as openDay filled it.
    if (!isStored(*m_current))
        return;
    if (const TransaccionPtr stored = m_documents->Item(m_current->CONTROL()))
        m_saldo->setText(formatByPattern(stored->Saldo().toString(), BoxFormat));
}

void frmOpenLiquidacion::sortByHeader(int column)
{
    // The direction flips on every click, whichever column; the first sorts descending.
    m_descending = !m_descending;
    // The visible indicator is also what tells RefreshCashList to apply this order again after
    // each reload.
    m_receipts->header()->setSortIndicatorShown(true);
    m_receipts->header()->setSortIndicator(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_receipts->sortItems(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Gives null when there is no cash editor, after calling notAvailable, so callers simply stop.
DocumentEditor* frmOpenLiquidacion::cashEditor() const
{
    DocumentEditor* editor = DocumentEditors::of(DocumentView::Cash);
    if (!editor) {
        DocumentEditors::notAvailable();
        return nullptr;
    }
    // The editor is shared, so its catalogues are pointed at this window's year before each use;
    // another user of it may have left them on something else.
    editor->setMainCatalog(m_documents);
    editor->setContabCatalog(&clsPartidas::of(*m_year));
    return editor;
}

// Gives the selected receipt only if it is still stored as the list shows it. Otherwise the row is
// brought up to date or removed and null is returned, so that no command runs on something the
// user has not seen.
TransaccionPtr frmOpenLiquidacion::receiptAsShown()
{
    QTreeWidgetItem* item = m_receipts->topLevelItem(SelectedRow::of(*m_receipts));
    if (!item) {
        SelectedRow::tellNoRow();
        return nullptr;
    }
    const QString control = item->data(0, Qt::UserRole).toString().mid(1);
    QStringList shown;
    for (int c = 0; c < m_receipts->columnCount(); ++c)
        shown << item->text(c);
    std::optional<DocumentListRow> now;
    bool moved = false;
    // The row and its version are read together, so that both describe the same state.
    readTogether(*m_year, [&] {
        const QList<DocumentListRow> stored = documentListRows(*m_documents, QStringList{control});
        if (!stored.isEmpty())
            now = stored.front();
        moved = m_versions.moved(control);
    });
    // Comparing the texts alone would miss a change in a field the list does not show; the version
    // covers that.
    if (!SelectedRow::stillAsShown(shown, now ? std::optional(receiptCells(*now)) : std::nullopt, now && moved)) {
        if (now) {
            showReceipt(*item, *now);
            m_versions.show({control});
        } else {
            // Deleting a tree item also takes it out of the list.
            delete item;
        }
        return nullptr;
    }
    TransaccionPtr document = m_documents->Item(control);
    // The document takes along the version that was on the screen, not one read at this moment.
    if (document)
        document->setShownVersion(m_versions.version(control));
    return document;
}

// Brings one row up to date without reloading the list. An unchanged version spares the read.
void frmOpenLiquidacion::refreshReceiptRow(const QString& control)
{
    // Searched by control and not kept as a pointer: the command may have rebuilt the list through
    // followStored, which deletes the earlier items.
    QTreeWidgetItem* item = receiptRow(control);
    if (!item || !m_versions.moved(control))
        return;
    const QList<DocumentListRow> stored = documentListRows(*m_documents, QStringList{control});
    if (stored.isEmpty()) {
        delete item;
        return;
    }
    showReceipt(*item, stored.front());
    m_versions.show({control});
}

void frmOpenLiquidacion::onReceipt(const TransaccionPtr& document, const std::function<void()>& command)
{
    // Copied before the command runs, since the command may change or remove the document.
    const QString control = document->CONTROL();
    try {
        command();
    } catch (...) {
        // A failed command may still have met a changed receipt, so the row is refreshed here too
        // before the error goes on to the caller.
        refreshReceiptRow(control);
        throw;
    }
    refreshReceiptRow(control);
}

// A numeric bookmark other than 0 marks a stored document. Receipts and the document's balance
// depend on this and not on m_mode, which only says how the day was opened.
bool frmOpenLiquidacion::isStored(const clsTransaccion& document)
{
    const Value& bookmark = document.Bookmark();
    return bookmark.isNumeric() && bookmark.toInt64() != 0;
}

void frmOpenLiquidacion::Add()
{
    if (!m_current)
        return;
    if (!isStored(*m_current)) {
        tell(QStringLiteral("Debe guardar la liquidacion antes de ingresar cobros"), Prompter::Icon::None);
        return;
    }
    DocumentEditor* editor = cashEditor();
    if (!editor)
        return;
    // The day's takings are collected against the route's invoices.
    auto* cash = dynamic_cast<frmEfectivo*>(editor);
    if (cash)
        cash->addCollection();
    else
        editor->Add();
    // The form may not have opened, so the salesperson is filled in as collector only when it is
    // on screen.
    if (cash && cash->isShown() && m_current->Vendedor())
        cash->selectCollector(m_current->Vendedor()->Nombre());
}

// A null item stands for the selected row, which is first checked against what is stored; an item
// passed in is used as it is.
void frmOpenLiquidacion::Edit(TransaccionPtr item)
{
    if (!item)
        item = receiptAsShown();
    if (!item)
        return;
    if (DocumentEditor* editor = cashEditor())
        onReceipt(item, [&] { editor->Edit(item); });
}

// Follows the same path as Edit. If the receipt is gone afterwards, onReceipt drops its row; if it
// was left unchanged, the row stays.
void frmOpenLiquidacion::Remove(TransaccionPtr item)
{
    if (!item)
        item = receiptAsShown();
    if (!item)
        return;
    if (DocumentEditor* editor = cashEditor())
        onReceipt(item, [&] { editor->Remove(item); });
}

void frmOpenLiquidacion::PrintDocument()
{
    if (!prompter()->askYesNo(QStringLiteral("Esta seguro de imprimir"), QString()))
        return;
    DocumentEditor* editor = cashEditor();
    if (!editor)
        return;
    // Several receipts can be selected at once; they print from top to bottom in the order on
    // screen, after a single question.
    for (int i = 0; i < m_receipts->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_receipts->topLevelItem(i);
        if (!item->isSelected())
            continue;
        // A receipt that no longer gives a document is passed over and the rest still print.
        if (const auto document = m_documents->Item(item->data(0, Qt::UserRole).toString().mid(1)))
            editor->PrintItem(document);
    }
}

}  // namespace nv
