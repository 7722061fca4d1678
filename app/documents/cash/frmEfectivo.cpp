#include "app/documents/cash/frmEfectivo.h"
#include "app/documents/common/BranchMasters.h"
#include "app/documents/common/FlowNotice.h"

#include "app/documents/cash/AppliedLines.h"
#include "app/documents/cash/CashDocumentRules.h"
#include "app/documents/cash/CashLookups.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/PrintBag.h"
#include "app/documents/common/SaveNotices.h"
#include "app/ledger/DocumentEntryReview.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "controls/grid/Grid.h"
#include "controls/grid/GridColumnDesign.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/FigureWidth.h"
#include "controls/widgets/OleColor.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/StoProcPartidaContable.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUser.h"
#include "controls/widgets/WindowHelpers.h"
#include "app/documents/common/DocumentSubject.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmEfectivo");
const QString TotalPattern = QStringLiteral("###,###,##0.00");
const QString CashType = QStringLiteral("00");

using Col = AppliedLinesValidator::Column;

Prompter::Icon iconOf(CellOutcome::Icon icon)
{
    switch (icon) {
    case CellOutcome::Icon::Warning: return Prompter::Icon::Warning;
    case CellOutcome::Icon::Information: return Prompter::Icon::Information;
    default: return Prompter::Icon::None;
    }
}

void place(QWidget* widget, int left, int top, int width = -1, int height = -1)
{
    widget->move(twips(left), twips(top));
    if (width >= 0 || height >= 0)
        widget->resize(width >= 0 ? twips(width) : widget->width(), height >= 0 ? twips(height) : widget->height());
}

// The grid's cells as the row rules see them.
class GridCells : public AppliedCells {
public:
    explicit GridCells(Grid& grid) : m_grid(grid) {}
    int rowCount() const override { return m_grid.bgRowCount(); }
    QString cell(int row, int col) const override { return m_grid.textmatrix(qint16(row), qint16(col)); }
    void setCell(int row, int col, const QString& text) override
    {
        if (cell(row, col) != text)
            m_grid.setTextmatrix(qint16(row), qint16(col), text);
    }

private:
    Grid& m_grid;
};

QString currencyWord(const clsEmpresa& company)
{
    const auto& tavex = basMainSystem().gNorvanta;
    if (!tavex || !tavex->Monedas())
        return {};
    const clsMonedas& list = *tavex->Monedas();
    const int position = company.Moneda();
    return position >= 1 && position <= list.Count() ? list.Item(position)->Description() : QString();
}

}  // namespace

frmEfectivo::frmEfectivo(QWidget* parent)
    : DocumentEditorFrame(parent),
      m_frame1(new QGroupBox(this)),
      m_frame2(new QGroupBox(this)),
      m_frameDocumentos(new QFrame(this)),
      m_tipo(new QComboBox(m_frame1)),
      m_documento(new AutoText(m_frame1)),
      m_fecha(new CheckedDateEdit(m_frame1)),
      m_vendedor(new QComboBox(m_frame1)),
      m_nombre(new AutoText(m_frame2)),
      m_concepto(new AutoText(m_frame2)),
      m_totalAbono(new AutoText(m_frame2)),
      m_guardar(new QPushButton(QStringLiteral("Guardar"), this)),
      m_cerrar(new QPushButton(QStringLiteral("Cerrar"), this)),
      m_imprimir(new QPushButton(QStringLiteral("Imprimir"), this)),
      m_partida(new QPushButton(QStringLiteral("Partida"), this)),
      m_grid(new Grid(m_frameDocumentos))
{
    setObjectName(Procedure);
    setWindowTitle(QStringLiteral("Control del Efectivo"));
    buildWindow();
    buildGrid();
    connectControls();
    StoreLayout();
    trackChanges();
    // The editor follows a change of company or year itself, shown or not.
    if (const auto& tavex = basMainSystem().gNorvanta)
        connect(tavex.get(), &clsNorvanta::defaultChanged, this,
                [this](const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno) {
                    if (anno)
                        runGuarded(Procedure, [&] { yearChanged(&clsTransacciones::of(*anno), nullptr); });
                });
}

frmEfectivo::~frmEfectivo()
{
    if (m_entryWindow)
        m_entryWindow->disposeLater();
}

QSize frmEfectivo::sizeHint() const
{
    // The window is of fixed size in either layout.
    return minimumSize();
}

void frmEfectivo::buildWindow()
{
    QFont font = this->font();
    font.setPointSizeF(8);
    setFont(font);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frameDocumentos->setObjectName(QStringLiteral("FrameDocumentos"));
    const std::pair<const char16_t*, QGroupBox*> captions[] = {
        {u"Tipo Documento:", m_frame1}, {u"Numero:", m_frame1},  {u"Fecha:", m_frame1},      {u"Cobrador:", m_frame1},
        {u"Nombre:", m_frame2},         {u"Concepto:", m_frame2}, {u"Total Abono:", m_frame2}};
    for (const auto& [text, frame] : captions) {
        auto* label = new QLabel(QString::fromUtf16(text), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(m_labels.size() + 1));
        label->adjustSize();
        m_labels.append(label);
    }
    m_tipo->setObjectName(QStringLiteral("cmbTipo"));
    m_documento->setObjectName(QStringLiteral("txtDocumento"));
    m_documento->setMaxLength(8);
    fitNumberWidth(*m_documento->editBox(), 8);
    m_fecha->setObjectName(QStringLiteral("txtFecha"));
    m_fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_fecha->setCalendarPopup(true);
    m_vendedor->setObjectName(QStringLiteral("cmbVendedor"));
    m_nombre->setObjectName(QStringLiteral("txtNombre"));
    m_nombre->setMaxLength(50);
    m_concepto->setObjectName(QStringLiteral("txtConcepto"));
    m_concepto->setMaxLength(100);
    m_totalAbono->setObjectName(QStringLiteral("txtTotalAbono"));
    m_totalAbono->setAlignment(1);
    m_totalAbono->setMask(QStringLiteral("#,##0.00"));
    m_totalAbono->setBackColor(olecolor::LightGrey);
    m_guardar->setObjectName(QStringLiteral("Command1"));
    m_cerrar->setObjectName(QStringLiteral("Command2"));
    m_imprimir->setObjectName(QStringLiteral("Command3"));
    m_partida->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* button : {m_guardar, m_cerrar, m_imprimir, m_partida}) {
        button->setAutoDefault(true);
        button->resize(twips(1275), twips(420));
    }
    m_partida->hide();

    // The load-time places, which the snapshot keeps for the grid layout.
    place(m_frame1, 75, 45, 8385, 975);
    place(m_frameDocumentos, 75, 1080, 8385, 2445);
    place(m_frame2, 90, 3585, 8325, 1350);
    // The places of the design, with room for captions in the platform's font.
    const int labelPlaces[7][2] = {{150, 240}, {135, 585}, {4185, 225}, {3960, 630},
                                   {120, 210}, {120, 615}, {5625, 195}};
    for (int i = 0; i < 7; ++i)
        place(m_labels[i], labelPlaces[i][0], labelPlaces[i][1]);
    place(m_tipo, 1650, 210, 2040, 315);
    place(m_documento, 1050, 585, 1200, 285);
    place(m_fecha, 4920, 210, 1500, 315);
    place(m_vendedor, 4920, 570, 2100, 315);
    place(m_nombre, 1050, 180, 4335, 285);
    place(m_concepto, 1050, 585, 7005, 285);
    place(m_totalAbono, 6795, 135, 1275, 285);
    place(m_partida, 3045, 5085);
    place(m_imprimir, 4395, 5070);
    place(m_guardar, 5745, 5070);
    place(m_cerrar, 7110, 5070);
    m_grid->setGeometry(m_frameDocumentos->rect());
    m_loadSize = QSize(twips(8490), twips(5775));
    setFixedSize(m_loadSize);

    setTabOrder(m_tipo, m_documento);
    setTabOrder(m_documento, m_fecha);
    setTabOrder(m_fecha, m_vendedor);
    setTabOrder(m_vendedor, m_grid);
    // As the boxes stand: "Total Abono:" beside the name, the concept below both.
    setTabOrder(m_grid, m_nombre);
    setTabOrder(m_nombre, m_totalAbono);
    setTabOrder(m_totalAbono, m_concepto);
    setTabOrder(m_concepto, m_partida);
    setTabOrder(m_partida, m_imprimir);
    setTabOrder(m_imprimir, m_guardar);
    setTabOrder(m_guardar, m_cerrar);
}

void frmEfectivo::buildGrid()
{
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setBgColumnCount(8);
    m_grid->setBgLineInit(1);
    m_grid->setFont(QFont(QStringLiteral("Arial"), 8));
    const GridColumnDesign columns[] = {
        {u"", 0, 0, u"", 0},
        {u"TI", 300, 2, u">", 0},
        {u"Documento", 1000, 8, u">", 0},
        {u"     Cuenta", 1000, 10, u">", 0},
        {u"               Nombre", 3000, 50, u"", 0},  // names as stored, not in capitals
        {u"Saldo     ", 1200, 16, u"###,###,##0.00", 1},
        {u"Abono     ", 1200, 16, u"###,###,##0.00", 1},
        {u"", 0, 20, u">", 0},
    };
    setColumnDesign(*m_grid, columns);
    for (qint16 col : {qint16(0), qint16(7)}) {
        m_grid->setColEnabled(col, false);
        m_grid->setColVisible(col, false);
    }
    m_grid->setColEnabled(Col::Name, false);
    m_grid->setBgRowCount(qint16(appliedRowCount(0)));
    m_rowKeys = QVector<int>(m_grid->bgRowCount() + 1, 0);
}

void frmEfectivo::connectControls()
{
    connect(m_guardar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { DocumentAction(SaveMode); }); });
    connect(m_imprimir, &QPushButton::clicked, this,
            [this] { runGuarded(Procedure, [this] { DocumentAction(PrintMode); }); });
    connect(m_cerrar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { DocumentAction(CloseMode); }); });
    connect(m_partida, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { openEntry(); }); });
    connect(m_documento, &AutoText::valid, this, [this](bool& cancel) {
        runGuarded(Procedure, [&] { cancel = !numberDeparture(); });
    });
    m_fecha->setDepartureCheck([this] {
        runGuarded(Procedure, [this] { dateDeparture(); });
        return true;
    });
    setEnterAsTab(m_fecha);
    connect(m_grid, &Grid::ValidCell, this, [this](qint16& row, qint16& col, bool& cancel) {
        runGuarded(Procedure, [&] { gridCellLeft(row, col, cancel); });
    });
    connect(m_grid, &Grid::ChangeCell, this, [this](qint16& row, qint16& col) {
        ChangeCell(*m_grid, row, col);
        markDirty();
    });
    // Past the lines the next box to fill: the payee's name where it is typed, else the concept.
    connect(m_grid, &Grid::KeyExit, this, [this](qint16&, qint16&) {
        KeyExit(m_nombre->isEnabled() ? static_cast<QWidget*>(m_nombre) : m_concepto);
    });
}

clsEmpresa& frmEfectivo::company() const
{
    const auto* anno = m_documents ? dynamic_cast<const clsAnno*>(&m_documents->yearContext()) : nullptr;
    clsAnnos* years = anno ? anno->Annos() : nullptr;
    if (!years || !years->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    return *years->Empresa();
}

bool frmEfectivo::mayOpen(const QString& right)
{
    if (CheckRight(right, company().User()))
        return true;
    hideWindow();
    return false;
}

void frmEfectivo::setDialogs(OpeningDialog opening, RecodeDialog recode)
{
    m_opening = std::move(opening);
    m_recode = std::move(recode);
}

void frmEfectivo::setMainCatalog(clsTransacciones* documents)
{
    m_documents = documents;
    // The journal, company and rights are those of the collection's own year.
    m_journal = documents ? &clsPartidas::of(documents->yearContext()) : nullptr;
}

void frmEfectivo::yearChanged(clsTransacciones* documents, clsPartidas*)
{
    if (isShown() && !EditorFrame::settleUnsaved())
        markClean();
    hideWindow();
    m_document.reset();
    m_mode = 0;
    m_addCycle = false;
    m_lastChoice = {};
    setMainCatalog(documents);
}

QString frmEfectivo::documentControl() const
{
    return m_document ? m_document->CONTROL() : QString();
}

void frmEfectivo::Add()
{
    openNew(QString());
}

void frmEfectivo::addCollection()
{
    if (!m_documents)
        return;
    for (const auto& flujo : m_documents->Flujos())
        if (flujo->TipoMovimiento() == 1 && flujo->Enlace() == 1) {
            openNew(flujo->Flujo());
            return;
        }
    tellUser(missingMaster(QStringLiteral("No hay un flujo de ingreso con \"Enlazar\" para los cobros aplicados a "
                                          "facturas"),
                           QStringLiteral("Flujos")),
             Prompter::Icon::Warning);
}

void frmEfectivo::openNew(const QString& proposedFlow)
{
    if (!m_documents || !mayOpen(QStringLiteral("Add")))
        return;
    m_partida->hide();
    if (!m_addCycle) {
        m_lastChoice = {};
        if (!m_opening)
            return;
        m_lastChoice = m_opening(m_documents->Efectivos(), m_documents->Flujos(), branchCashAccounts(*m_documents),
                                 proposedFlow);
    }
    if (!m_lastChoice.iEfectivo || !m_lastChoice.iFlujo || !m_lastChoice.continued())
        return;
    const Loading loading(*this);
    m_mode = 1;
    m_type = m_documents->TipoTransacciones().Item(CashType);
    m_efectivo = m_lastChoice.iEfectivo;
    m_flujo = m_lastChoice.iFlujo;
    ClearGrid(*m_grid);
    NewDocument();
    FillCombos();
    ShowDocument(*m_document);
    m_documento->setText(m_offered.offer(proposedNumber()));
    ApplyLayout();
    showWindow();
}

void frmEfectivo::NewDocument()
{
    if (m_document && !m_document->CONTROL().isEmpty()) {
        m_lastVendedor = m_document->Vendedor();
        m_lastFecha = m_document->Fecha();
        m_lastTipo = m_document->Tipo();
    }
    m_document = std::make_shared<clsTransaccion>();
    m_document->setCodigo(m_type);
    m_document->setCuentaEfectivo(m_efectivo);
    m_document->setCodigoFlujo(m_flujo);
    if (m_addCycle) {
        m_document->setVendedor(m_lastVendedor);
        m_document->setFecha(m_lastFecha);
        m_document->setTipo(m_lastTipo);
        return;
    }
    m_document->setTipo(1);
    clsVendedores& vendedores = m_documents->Vendedores();
    m_lastVendedor = vendedores.Count() > 0 ? vendedores.Item(1) : nullptr;
    if (m_lastVendedor)
        m_document->setVendedor(m_lastVendedor);
    m_document->setFecha(workingPeriod().workingDate());
}

void frmEfectivo::Edit(const TransaccionPtr& document)
{
    if (!m_documents || !document || !mayOpen(QStringLiteral("Edit")))
        return;
    const Loading loading(*this);
    m_mode = 2;
    m_partida->show();
    m_document = document;
    m_type = document->Codigo();
    m_efectivo = document->CuentaEfectivo();
    m_flujo = document->CodigoFlujo();
    FillCombos();
    ClearGrid(*m_grid);
    ShowDocument(*document);
    ApplyLayout();
    showWindow();
}

void frmEfectivo::showWindow()
{
    // A voided document is shown, never stored again; one of a closed day until the day is reopened.
    const bool voided = isVoided();
    const bool closedDay = m_document && m_mode == 2 && m_documents && onClosedDay(*m_documents, *m_document);
    m_guardar->setEnabled(!voided && !closedDay);
    m_imprimir->setEnabled(!voided);
    setWindowTitle(QStringLiteral("[Cuenta Efectivo: ") + (m_efectivo ? m_efectivo->Nombre() : QString())
                   + QStringLiteral("]. [Flujo Efectivo: ") + (m_flujo ? m_flujo->Nombre() : QString())
                   + QStringLiteral("].") + (closedDay ? readOnlyMark(true) : QString()));
    if (QWidget* main = basMainSystem().gMainWindow; main && !subWindow())
        attachTo(main->findChild<QMdiArea*>());
    m_grid->StartAtCell(1, 1);
    markClean();
    showCentred();
    focusFirst();
    // A dialog that just closed gives the focus back to its owner after this.
    QTimer::singleShot(0, this, [this] {
        if (isShown() && !isAncestorOf(QApplication::focusWidget()))
            focusFirst();
    });
}

void frmEfectivo::focusFirst()
{
    if (m_tipo->isEnabled())
        m_tipo->setFocus();
    else if (m_fecha->isEnabled())
        m_fecha->setFocus();
}

bool frmEfectivo::isVoided() const
{
    return m_document && m_mode == 2 && clsTransacciones::IsVoided(*m_document);
}

QString frmEfectivo::proposedNumber() const
{
    if (!m_type)
        return {};
    QString number;
    if (m_type->CRLO() == 1)
        number = m_documents->Correlativos().GetCorrelativo(
            cashCounterKey(selectedKind(), m_efectivo ? m_efectivo->Efectivo() : QString(), m_type->Codigo()));
    else
        number = m_documents->TipoTransacciones().Correlativo(m_type->Codigo());
    return clsLibraryString::padl(number, 8);
}

qint16 frmEfectivo::selectedKind() const
{
    return m_tipo->currentIndex() < 0 ? (m_document ? m_document->Tipo() : qint16(1))
                                      : qint16(m_tipo->currentData().toInt());
}

qint16 frmEfectivo::direction() const
{
    return m_flujo ? m_flujo->TipoMovimiento() : 0;
}

bool frmEfectivo::linked() const
{
    return m_flujo && m_flujo->Enlace() == 1;
}

void frmEfectivo::FillCombos()
{
    m_fillingCombos = true;
    m_vendedor->clear();
    m_tipo->clear();
    for (const CashKind& kind : cashKinds(m_efectivo ? m_efectivo->Tipo() : 0, direction()))
        m_tipo->addItem(kind.name, kind.kind);
    m_fillingCombos = false;
    for (const auto& vendedor : m_documents->Vendedores())
        m_vendedor->addItem(vendedor->Nombre());
}

void frmEfectivo::ShowDocument(const clsTransaccion& document)
{
    m_tipo->setCurrentIndex(m_tipo->count() > 0 ? 0 : -1);
    if (const int kind = m_tipo->findData(document.Tipo()); kind >= 0)
        m_tipo->setCurrentIndex(kind);
    m_documento->setText(document.Numero());
    const int year = m_documents->yearContext().workingYear();
    m_fecha->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    m_fecha->setDate(document.Fecha().isValid() ? document.Fecha() : QDate(year, 1, 1));
    const auto& vendedor = document.Vendedor();
    m_vendedor->setCurrentIndex(vendedor ? m_vendedor->findText(vendedor->Nombre(), Qt::MatchExactly) : -1);
    m_concepto->setText(document.Concepto().trimmed());
    m_nombre->setText(document.Nombre());
    m_totalAbono->setText(document.ValorBruto().toString());
    if (linked()) {
        const auto& lines = document.TransaccionDocumentos();
        m_grid->setBgRowCount(qint16(appliedRowCount(lines ? lines->Count() : 0)));
        GridCells cells(*m_grid);
        if (lines)
            showAppliedLines(*lines, cells, m_rowKeys);
        ComputeTotals();
    } else {
        m_rowKeys = QVector<int>(m_grid->bgRowCount() + 1, 0);
    }
}

void frmEfectivo::ReadDocument(clsTransaccion& document)
{
    document.setTipo(selectedKind());
    document.setNumero(m_documento->text());
    document.setFecha(m_fecha->date());
    // The books list a cash document by its own date.
    document.setFechaLibro(document.Fecha());
    if (const int index = m_vendedor->currentIndex(); index >= 0)
        document.setVendedor(m_documents->Vendedores().Item(index + 1));
    document.setNombre(m_nombre->text());
    document.setConcepto(m_concepto->text());
    // A linked concept's total is the sum of the rows that become applications.
    document.setValorBruto(linked() ? AppliedLinesValidator::total(GridCells(*m_grid))
                                    : clsLibraryString::Convert(m_totalAbono->text()));
}

void frmEfectivo::ComputeTotals()
{
    const Currency total = AppliedLinesValidator::total(GridCells(*m_grid));
    m_totalAbono->setText(formatByPattern(total.toString(), TotalPattern));
}

void frmEfectivo::StoreLayout()
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->parentWidget() == this || widget->parentWidget() == m_frame1 || widget->parentWidget() == m_frame2)
            m_snapshot.insert(widget, widget->geometry());
    }
}

void frmEfectivo::RestoreLayout()
{
    for (auto it = m_snapshot.cbegin(); it != m_snapshot.cend(); ++it)
        it.key()->setGeometry(it.value());
    setFixedSize(m_loadSize);
    m_totalAbono->setBackColor(olecolor::LightGrey);
}

void frmEfectivo::ApplyCompactLayout()
{
    place(m_frame1, 75, 45, 6525, 1080);
    place(m_frame2, 75, 1185, 6540, 1350);
    place(m_concepto, 1050, 585, 5000, -1);
    place(m_nombre, 1050, 180, 2900, -1);
    const int labelPlaces[7][2] = {{150, 240}, {150, 585}, {3585, 240}, {3380, 645},
                                   {120, 210}, {120, 615}, {4050, 210}};
    for (int i = 0; i < 7; ++i)
        place(m_labels[i], labelPlaces[i][0], labelPlaces[i][1]);
    place(m_tipo, 1650, 210, 1500, -1);
    place(m_fecha, 4290, 210);
    place(m_documento, 1050, 585);
    place(m_vendedor, 4305, 585);
    place(m_totalAbono, 5205, 180);
    place(m_partida, 1215, 2715);
    place(m_imprimir, 2565, 2715);
    place(m_guardar, 3915, 2715);
    place(m_cerrar, 5265, 2715);
    setFixedSize(twips(6720), twips(3435));
    m_totalAbono->setEnabled(true);
    m_totalAbono->setVisible(true);
    m_totalAbono->setBackColor(olecolor::WindowBackground);
}

void frmEfectivo::ApplyLayout()
{
    const CashLayoutState state =
        cashLayout(m_efectivo ? m_efectivo->Tipo() : 0, m_flujo ? m_flujo->Enlace() : 0, direction(), m_mode == 1);
    m_grid->setColEnabled(Col::Name, false);
    m_grid->setColEnabled(Col::Balance, false);
    m_tipo->setEnabled(state.kindEnabled);
    if (state.grid) {
        RestoreLayout();
        for (qint16 col : {qint16(Col::Type), qint16(Col::Number), qint16(Col::Account), qint16(Col::Amount)})
            m_grid->setColEnabled(col, state.gridEditable);
        m_frameDocumentos->show();
    } else {
        m_frameDocumentos->hide();
        ApplyCompactLayout();
    }
    m_labels[3]->setVisible(state.collectorShown);
    m_vendedor->setVisible(state.collectorShown);
    m_nombre->setEnabled(state.nameEnabled);
    m_totalAbono->setEnabled(state.totalEnabled);
}

bool frmEfectivo::selectCollector(const QString& name)
{
    const int index = m_vendedor->findText(name, Qt::MatchExactly);
    if (index >= 0)
        m_vendedor->setCurrentIndex(index);
    return index >= 0;
}

bool frmEfectivo::numberDeparture()
{
    if (!m_document)
        return true;
    m_documento->setText(departedNumber(m_documento->text(), 8, m_fecha));
    if (m_documento->text().trimmed().isEmpty())
        return true;
    if (m_documento->text() == m_document->Numero() && m_mode == 2)
        return true;
    // An untouched proposal gives way to the next free number inside the write.
    if (m_mode == 1 && m_offered.policyFor(m_documento->text()) == clsTransacciones::NumberPolicy::Proposed)
        return true;
    clsTransaccion probe;
    probe.setCodigo(m_type);
    probe.setTipo(selectedKind());
    probe.setCuentaEfectivo(m_efectivo);
    probe.setNumero(m_documento->text());
    probe.setCONTROL(m_document->CONTROL());
    if (!m_documents->NumberTaken(probe))
        return true;
    tellUser(QStringLiteral("El documento ya existe"), Prompter::Icon::Warning);
    m_documento->setText(QString());
    return false;
}

void frmEfectivo::dateDeparture()
{
    if (!m_fecha->date().isValid())
        m_fecha->setDate(QDate::currentDate());
}

void frmEfectivo::gridCellLeft(qint16 row, qint16 col, bool& cancel)
{
    // A cell left as the window closes belongs to a document given up: nothing to tell.
    if (!m_grid->ColEnabled(col) || !m_documents || !isShown())
        return;
    CashLookups lookups(*m_documents);
    AppliedLinesValidator validator(direction() == 1 ? CashDirection::Income : CashDirection::Expense, lookups);
    GridCells cells(*m_grid);
    const CellOutcome outcome = validator.leaveCell(cells, row, col);
    ComputeTotals();
    if (!outcome.message.isEmpty())
        tellUser(outcome.message, iconOf(outcome.icon));
    cancel = outcome.cancel;
    if (!outcome.accountName.isEmpty() && m_nombre->text().trimmed().isEmpty())
        m_nombre->setText(outcome.accountName);
    if (outcome.focusNumber)
        QTimer::singleShot(0, m_grid, [this, row] {
            if (isShown())
                m_grid->SetFocusCell(row, Col::Number);
        });
}

bool frmEfectivo::mayStore()
{
    if (!m_document || isVoided())
        return false;
    if (m_documento->text().trimmed().isEmpty()) {
        tellUser(QStringLiteral("El documento no puede quedar en blanco"), Prompter::Icon::Warning);
        m_documento->setFocus();
        return false;
    }
    if (!numberDeparture()) {
        m_documento->setFocus();
        return false;
    }
    GridCells cells(*m_grid);
    const Currency total = linked() ? AppliedLinesValidator::total(cells)
                                    : clsLibraryString::Convert(m_totalAbono->text());
    if (total.isNegative()) {
        tellUser(cashtext::Negative, Prompter::Icon::Warning);
        return false;
    }
    // A receipt of nothing would read as a payment recorded. The message says
    // what to fill; the focus goes back where the person was typing.
    if (total.isZero() && (!linked() || AppliedLinesValidator::lines(cells).isEmpty())) {
        tellUser(linked() ? cashtext::NothingApplied : cashtext::NoAmount, Prompter::Icon::Warning);
        return false;
    }
    return !linked() || m_mode != 1 || balancesHold();
}

bool frmEfectivo::balancesHold()
{
    CashLookups lookups(*m_documents);
    AppliedLinesValidator validator(direction() == 1 ? CashDirection::Income : CashDirection::Expense, lookups);
    GridCells cells(*m_grid);
    const QString refusal = validator.checkForSave(cells, [](const QString&) { return Currency(); });
    if (refusal.isEmpty())
        return true;
    tellUser(refusal, Prompter::Icon::Warning);
    return false;
}

bool frmEfectivo::save()
{
    return SaveDocument(SaveMode);
}

bool frmEfectivo::SaveDocument(qint16 printRequest)
{
    if (!mayStore())
        return false;
    const auto header = [this](const QString& control) { return m_documents->GetHeader(control); };
    if (m_mode == 1) {
        // Given without a key, the document takes it in its own transaction, its applied
        // lines with it: one durable write, and a refused one leaves the document new.
        m_document->setCONTROL(QString());
        ReadDocument(*m_document);
        if (linked())
            writeAppliedLines(GridCells(*m_grid), m_rowKeys, *m_document->TransaccionDocumentos(),
                              m_document->CONTROL(), m_document->Fecha(), header);
        const QString shown = m_document->Numero();
        try {
            m_documents->add(m_document, m_offered.policyFor(shown));
        } catch (const NvError& error) {
            // A document paid elsewhere between the check and the write is told as the check tells it.
            if (tellClosedDate(error, m_document->Fecha()) || (linked() && !balancesHold()))
                return false;
            throw;
        }
        tellStoredNumber(shown, m_document->Numero());
    } else {
        ReadDocument(*m_document);
        if (linked())
            writeAppliedLines(GridCells(*m_grid), m_rowKeys, *m_document->TransaccionDocumentos(),
                              m_document->CONTROL(), m_document->Fecha(), header);
        try {
            if (!m_documents->Update(m_document))
                return false;
        } catch (const NvError& error) {
            if (tellDeletedElsewhere(error, *m_documents, m_document->CONTROL()) ||
                tellClosedDate(error, m_document->Fecha()))
                return false;
            throw;
        }
    }
    markClean();
    if (m_type && m_type->AppContabilidad() && MustShowEntry())
        reviewEntry();
    if (printRequest == 1)
        PrintItem(m_document);
    closeDocument();
    return true;
}

bool frmEfectivo::MustShowEntry() const
{
    return DocumentEntry::mustShow(company(), *m_document);
}

void frmEfectivo::reviewEntry()
{
    const auto entry = m_journal ? m_journal->Item(m_document->CONTROL()) : nullptr;
    if (!entry)
        return;
    // Modal, so that nothing can store the document again while its entry is reviewed.
    DocumentEntry::review(*m_journal, [&entry](frmOpenPartida& review) { review.Edit(entry, false, true); });
}

void frmEfectivo::closeDocument()
{
    if (company().Attrib(8) == 1 && m_mode == 1) {
        m_addCycle = true;
        m_lastVendedor = m_document->Vendedor();
        m_lastFecha = m_document->Fecha();
        m_lastTipo = m_document->Tipo();
        m_document.reset();
        Add();
        return;
    }
    m_document.reset();
    hideWindow();
}

void frmEfectivo::cerrar()
{
    if (!mayLeave(QStringLiteral("Desea salir de efectivos")))
        return;
    m_document.reset();
    m_addCycle = false;
    markClean();
    hideWindow();
}

void frmEfectivo::openEntry()
{
    if (!m_journal || !m_document)
        return;
    const auto entry = m_journal->Item(m_document->CONTROL());
    if (!entry)
        return;
    // The editor's own entry window; it does not block the editor.
    DocumentEntry::show(m_entryWindow, this, *m_journal,
                        [&entry](frmOpenPartida& window) { window.Edit(entry, true, true); });
}

void frmEfectivo::exchange(bool toDollars)
{
    if (!m_flujo || m_flujo->Enlace() != 0)
        return;
    const Currency total = clsLibraryString::Convert(m_totalAbono->text());
    m_totalAbono->setText((toDollars ? cashToDollars(total) : cashFromDollars(total)).toString());
    markDirty();
}

bool frmEfectivo::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the kind list of a new document proposes the number of the kind's counter again.
    if (watched == m_tipo && event->type() == QEvent::FocusOut && !m_fillingCombos && m_mode == 1 && m_type
        && m_type->CRLO() == 1 && isShown())
        runGuarded(Procedure, [this] { m_documento->setText(m_offered.offer(proposedNumber())); });
    return DocumentEditorFrame::eventFilter(watched, event);
}

void frmEfectivo::DocumentAction(qint16 mode)
{
    switch (mode) {
    case PrintMode:
        if (prompter()->askYesNo(QStringLiteral("Desea Imprimir la transacción"), QString())
            && focusedFieldAllowsDeparture() && SaveDocument(PrintMode))
            markClean();
        break;
    case SaveMode:
        if (prompter()->askYesNo(QStringLiteral("Desea guardar la transacción"), QString()))
            saveThroughGate();
        break;
    default: cerrar(); break;
    }
}

bool frmEfectivo::isEditorKey(const QKeyEvent* event) const
{
    return isCtrlKey(event, Qt::Key_D) || isCtrlKey(event, Qt::Key_Y) || isCtrlKey(event, Qt::Key_P)
           || (isCtrlKey(event, Qt::Key_G) && !m_guardar->isEnabled());
}

void frmEfectivo::editorKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_D: exchange(true); break;
    case Qt::Key_Y: exchange(false); break;
    case Qt::Key_P: openEntry(); break;
    default: break;  // Ctrl+G on a voided document does nothing
    }
}

void frmEfectivo::Remove(const TransaccionPtr& document)
{
    if (!m_documents || !document || !mayOpen(QStringLiteral("Del")))
        return;
    if (prompter()->message(questionAbout(QStringLiteral("Desea Eliminar la transaccion"), documentSubject(*document)),
                            QStringLiteral("Eliminar Transacción"),
                            Prompter::Icon::Question, Prompter::Buttons::CancelOk)
        != Prompter::Answer::Ok)
        return;
    // The collection removes the entry with the document, in one transaction.
    try {
        m_documents->Remove(document);
    } catch (const NvError& error) {
        if (!tellClosedDate(error, document->Fecha(), RefusedWrite::Change))
            throw;
    }
}

void frmEfectivo::Anular(const TransaccionPtr& document)
{
    if (!m_documents || !document)
        return;
    if (!mayOpen(voidRight(m_documents->yearContext())) || !voidConfirmed(*document))
        return;
    // The collection rebuilds the entry of the voided document itself.
    try {
        m_documents->Anular(document);
    } catch (const NvError& error) {
        if (!tellClosedDate(error, document->Fecha(), RefusedWrite::Change))
            throw;
    }
}

void frmEfectivo::ChangeHeader(const TransaccionPtr& document)
{
    if (!m_documents || !document || !mayOpen(QStringLiteral("Edit")))
        return;
    if (m_documents->Flujos().Count() < 1) {
        tellUser(missingMaster(QStringLiteral("No hay definidos movimientos de flujo"), QStringLiteral("Flujos")),
                 Prompter::Icon::Critical);
        return;
    }
    const auto& present = document->CodigoFlujo();
    const OptionResults chosen =
        m_recode ? m_recode(m_documents->Efectivos(), m_documents->Flujos(),
                            document->CuentaEfectivo() ? document->CuentaEfectivo()->Nombre() : QString(),
                            present ? present->Nombre() : QString())
                 : OptionResults{};
    if (!chosen.iFlujo || !chosen.iEfectivo || !chosen.continued())
        return;
    // A concept of the other link or direction would re-post the applications on the other side.
    if (!present || chosen.iFlujo->Enlace() != present->Enlace()
        || chosen.iFlujo->TipoMovimiento() != present->TipoMovimiento()) {
        tellUser(QStringLiteral("El movimiento de flujo debe ser del mismo tipo"), Prompter::Icon::None);
        return;
    }
    if (!prompter()->askNoFirst(QStringLiteral("Esta seguro de recodificar este documento?"), QString()))
        return;
    const auto formerEfectivo = document->CuentaEfectivo();
    const auto formerFlujo = document->CodigoFlujo();
    document->setCuentaEfectivo(chosen.iEfectivo);
    document->setCodigoFlujo(chosen.iFlujo);
    bool stored = false;
    try {
        stored = m_documents->Update(document, document->shownVersion());
    } catch (const NvError& error) {
        document->setCuentaEfectivo(formerEfectivo);
        document->setCodigoFlujo(formerFlujo);
        if (tellClosedDate(error, document->Fecha(), RefusedWrite::Change))
            return;
        throw;
    } catch (...) {
        document->setCuentaEfectivo(formerEfectivo);
        document->setCodigoFlujo(formerFlujo);
        throw;
    }
    if (!stored) {
        document->setCuentaEfectivo(formerEfectivo);
        document->setCodigoFlujo(formerFlujo);
    }
}

void frmEfectivo::PrintItem(const TransaccionPtr& document)
{
    if (!m_documents || !document || !document->Codigo() || document->Codigo()->Codigo().isEmpty())
        return;
    clsEmpresa& owner = company();
    const auto& user = owner.User();
    const CashPrintCompany printCompany{owner.Municipio(), owner.Nombre(), user ? user->User() : QString(),
                                        currencyWord(owner), QTime::currentTime()};
    const auto& vendedor = document->Vendedor();
    const auto& efectivo = document->CuentaEfectivo();
    CashPrintDocument printed{document->Fecha(),
                              document->Numero(),
                              std::nullopt,
                              document->Nombre(),
                              document->ValorBruto(),
                              document->Concepto(),
                              efectivo ? efectivo->Cuenta() : QString(15, QLatin1Char(' '))};
    if (vendedor && !vendedor->Vendedor().trimmed().isEmpty())
        printed.cobrador = vendedor->Nombre();
    std::optional<CashPrintEntry> entry;
    if (m_journal && !m_journal->FindLink(document->CONTROL()).isEmpty()) {
        if (const auto stored = m_journal->Item(document->CONTROL()))
            entry = CashPrintEntry{stored->Partida(),
                                   StoProcPartidaContable::GenerateDataforReport(
                                       *m_documents->Connection(), owner.FormatoCuenta(), document->CONTROL())};
    }
    QList<CashPrintApplied> applied;
    if (const auto& lines = document->TransaccionDocumentos()) {
        for (const DetDocumentoPtr& line : *lines) {
            if (!line || line->isRemoved())
                continue;
            const TransaccionPtr paid = m_documents->Item(line->Numero()->CONTROL());
            if (!paid)
                continue;
            const auto& cuenta = paid->Cuenta();
            applied.append({paid->Codigo() ? paid->Codigo()->Codigo() : QString(), paid->Numero(), paid->Fecha(),
                            cuenta ? cuenta->Cuenta() : QString(), cuenta ? cuenta->Nombre() : QString(),
                            line->Valor(), line->Saldo()});
        }
    }
    PrintBag headerBag;
    PrintBag detailBag;
    fillCashPrint(headerBag, detailBag, printCompany, printed, entry, applied);
    printForm({owner.Database(),
               cashPrintLayoutName(owner.Attrib(11) != 0, document->Codigo()->Codigo(),
                                   efectivo ? efectivo->Efectivo() : QString()),
               headerBag.parameters(), detailBag.parameters(), printedDocumentName(*document)});
}

}  // namespace nv
