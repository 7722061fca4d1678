/*
 * Edits one journal entry: header boxes, a grid of account lines, running totals and the button
 * that stores it. Add, Edit and EditAsLink set the mode and the current entry, copy it into the
 * widgets through showItem and finish in endOpening, all under a Loading guard so that filling is
 * not taken for typing. While the user works, grid signals lead to the cell handlers, SumTotals
 * adds the columns afresh and ShowBalance decides whether Guardar is enabled. save repeats the
 * checks, readItem copies the widgets back into the entry, and the journal writes it. The journal
 * must be given through setMainCatalog before any of these openings, and m_lineRefs ties grid rows
 * to the entry's stored lines.
 */
#include "app/ledger/frmOpenPartida.h"

#include "controls/widgets/FigureWidth.h"

#include "app/documents/common/SaveNotices.h"
#include "app/ledger/LedgerWindows.h"
#include "app/ledger/frmOpenCuenta.h"
#include "app/shell/WorkingPeriod.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/FigureWidth.h"
#include "controls/widgets/LookupLists.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/ShownText.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/DocumentKeys.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerListings.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "platform/prompts/Prompter.h"
#include "controls/widgets/WindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmOpenPartida");
const QString TotalsPattern = QStringLiteral("###,###,##0.00");
const QString DifferencePattern = QStringLiteral("###,##0.00");
constexpr qint16 AccountCol = 1;
constexpr qint16 ConceptCol = 2;
constexpr qint16 DebitCol = 3;
constexpr qint16 CreditCol = 4;
constexpr int ConceptWidth = 100;

// The colón and the dollar: Ctrl+D and Ctrl+Y convert an amount between them.
constexpr qint64 ExchangeRateHundredths = 875;

// The general concept: at most 100 characters, and Enter never breaks its line.
class ConceptBox : public QPlainTextEdit {
public:
    explicit ConceptBox(QWidget* parent) : QPlainTextEdit(parent)
    {
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            // setPlainText raises textChanged again; the second pass finds exactly 100 characters
            // and stops there. The excess falls off the end even when the typing was in the
            // middle: 103 characters lose their last three. Setting the text also sends the cursor
            // to the start, hence the move to the end.
            if (toPlainText().size() > ConceptWidth) {
                QString cut = toPlainText().left(ConceptWidth);
                setPlainText(cut);
                moveCursor(QTextCursor::End);
            }
        });
    }
};

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

// n / d rounded half away from zero.
qint64 divideRounded(qint64 n, qint64 d)
{
    // Integer division drops the fraction, so half the divisor is added first. That works only for
    // a dividend of zero or more, so a negative one is turned positive and back: -7 / 2 gives -((7
    // + 1) / 2) = -4. The divisor must be positive.
    const qint64 half = d / 2;
    return n >= 0 ? (n + half) / d : -((-n + half) / d);
}

quint32 cellKey(qint16 row, qint16 col)
{
    // The grid's columns run from 0 to 4, so eight places per row keep the keys apart: row 3,
    // column 4 gives 28. A ninth column would collide with the next row.
    return quint32(row) * 8 + quint32(col);
}

QString totalText(Currency amount)
{
    return formatByPattern(amount.toString(), TotalsPattern);
}

}  // namespace

frmOpenPartida::frmOpenPartida(QWidget* parent)
    : EditorFrame(parent),
      m_tipo(new QComboBox(this)),
      m_conGra(new ConceptBox(this)),
      m_cuentaCheque(new QLineEdit(this)),
      m_cheque(new QLineEdit(this)),
      m_fecha(new CheckedDateEdit(this)),
      m_partida(new CheckedLineEdit(this)),
      m_totalCargos(new QLineEdit(this)),
      m_totalAbonos(new QLineEdit(this)),
      m_difCargos(new QLabel(this)),
      m_difAbonos(new QLabel(this)),
      m_difCaption(new QLabel(QStringLiteral("Diferencia:"), this)),
      m_nombreCuenta(new QLineEdit(this)),
      m_guardar(new QPushButton(QStringLiteral("Guardar"), this)),
      m_cerrar(new QPushButton(QStringLiteral("Cerrar"), this)),
      m_grid(new Grid(this))
{
    setObjectName(QStringLiteral("frmOpenPartida"));
    m_tipo->setObjectName(QStringLiteral("cmbTipo"));
    m_conGra->setObjectName(QStringLiteral("TxtConGra"));
    // Without this, Tab would be typed into the concept as a character and the tab order set below
    // would stop here.
    m_conGra->setTabChangesFocus(true);
    m_conGra->setFixedHeight(48);
    m_cuentaCheque->setObjectName(QStringLiteral("txtCuentaCheque"));
    m_cuentaCheque->setMaxLength(AccountCodeWidth);
    m_cheque->setObjectName(QStringLiteral("txtCheque"));
    m_cheque->setMaxLength(EntryNumberWidth);
    // The cheque's group is the header's narrow one: its boxes keep room for a whole number and account.
    fitNumberWidth(*m_cheque, EntryNumberWidth);
    fitNumberWidth(*m_cuentaCheque, AccountCodeWidth);
    m_fecha->setObjectName(QStringLiteral("txtFecha"));
    m_fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_fecha->setCalendarPopup(true);
    // The cast holds because the initializer list creates this box as a CheckedDateEdit; the same
    // goes for the number box below. Change the class there and the cast here becomes undefined
    // behaviour.
    static_cast<CheckedDateEdit*>(m_fecha)->setDepartureCheck([this] { return dateDeparture(); });
    m_partida->setObjectName(QStringLiteral("txtPartida"));
    m_partida->setMaxLength(EntryNumberWidth);
    fitNumberWidth(*m_partida, EntryNumberWidth);
    static_cast<CheckedLineEdit*>(m_partida)->setDepartureCheck([this] { return numberDeparture(); });
    for (QLineEdit* total : {m_totalCargos, m_totalAbonos}) {
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
        total->setAlignment(Qt::AlignRight);
    }
    m_totalCargos->setObjectName(QStringLiteral("txtTotalCargos"));
    m_totalAbonos->setObjectName(QStringLiteral("TxtTotalAbonos"));
    m_difCargos->setObjectName(QStringLiteral("lblDifCargos"));
    m_difAbonos->setObjectName(QStringLiteral("lblDifAbonos"));
    for (QLabel* difference : {m_difCargos, m_difAbonos}) {
        difference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette red = difference->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        difference->setPalette(red);
    }
    m_nombreCuenta->setObjectName(QStringLiteral("txtNombreCuenta"));
    m_nombreCuenta->setReadOnly(true);
    m_nombreCuenta->setFocusPolicy(Qt::NoFocus);
    QFont italic(QStringLiteral("Times New Roman"), 9);
    italic.setItalic(true);
    m_nombreCuenta->setFont(italic);
    m_guardar->setObjectName(QStringLiteral("Command1"));
    m_cerrar->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {m_guardar, m_cerrar})
        button->setAutoDefault(false);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    buildGrid();

    auto* entryData = new QGroupBox(QStringLiteral("Datos de la partida"), this);
    auto* entryGrid = new QGridLayout(entryData);
    entryGrid->addWidget(new QLabel(QStringLiteral("Fecha:"), entryData), 0, 0);
    entryGrid->addWidget(m_fecha, 0, 1);
    entryGrid->addWidget(new QLabel(QStringLiteral("Tipo:"), entryData), 0, 2);
    entryGrid->addWidget(m_tipo, 0, 3);
    entryGrid->addWidget(new QLabel(QStringLiteral("Número:"), entryData), 0, 4);
    entryGrid->addWidget(m_partida, 0, 5);
    auto* chequeData = new QGroupBox(QStringLiteral("Datos del Cheque"), this);
    auto* chequeGrid = new QGridLayout(chequeData);
    chequeGrid->addWidget(new QLabel(QStringLiteral("# Cheque:"), chequeData), 0, 0);
    chequeGrid->addWidget(m_cheque, 0, 1);
    chequeGrid->addWidget(new QLabel(QStringLiteral("Cta. Cheque:"), chequeData), 1, 0);
    chequeGrid->addWidget(m_cuentaCheque, 1, 1);
    auto* header = new QHBoxLayout;
    header->addWidget(entryData, 2);
    header->addWidget(chequeData, 1);

    auto* totals = new QGridLayout;
    totals->addWidget(m_nombreCuenta, 0, 0);
    totals->addWidget(new QLabel(QStringLiteral("Sumas:"), this), 0, 1);
    totals->addWidget(m_totalCargos, 0, 2);
    totals->addWidget(m_totalAbonos, 0, 3);
    // Red figures of an unbalanced entry say what they are.
    m_difCaption->setObjectName(QStringLiteral("lblDiferencia"));
    totals->addWidget(m_difCaption, 1, 1);
    totals->addWidget(m_difCargos, 1, 2);
    totals->addWidget(m_difAbonos, 1, 3);
    totals->setColumnStretch(0, 1);

    auto* bottom = new QHBoxLayout;
    auto* conceptColumn = new QVBoxLayout;
    conceptColumn->addWidget(new QLabel(QStringLiteral("Concepto General:"), this));
    conceptColumn->addWidget(m_conGra);
    bottom->addLayout(conceptColumn, 1);
    bottom->addWidget(m_guardar, 0, Qt::AlignBottom);
    bottom->addWidget(m_cerrar, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_grid, 1);
    layout->addLayout(totals);
    layout->addLayout(bottom);
    // Wide enough for the header's whole date, type, number and cheque boxes on their rows.
    setFixedSize(twips(9900), twips(5910));

    // The tab order of the keyboard: header, lines, concept, buttons.
    setTabOrder(m_fecha, m_tipo);
    setTabOrder(m_tipo, m_partida);
    setTabOrder(m_partida, m_cheque);
    setTabOrder(m_cheque, m_cuentaCheque);
    setTabOrder(m_cuentaCheque, m_grid);
    setTabOrder(m_grid, m_conGra);
    setTabOrder(m_conGra, m_guardar);
    setTabOrder(m_guardar, m_cerrar);

    connect(m_guardar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { saveThroughGate(); }); });
    setCloseButton(*m_cerrar);
    // Filling the list and showing an entry also change the index. Without the two tests, opening
    // an entry would run typeChosen and could replace its number with a proposal.
    connect(m_tipo, &QComboBox::currentIndexChanged, this, [this] {
        if (isShown() && !isLoading())
            runGuarded(Procedure, [this] { typeChosen(); });
    });
    connectGrid();
    trackChanges();
}

frmOpenPartida::~frmOpenPartida()
{
    // The account editor is created without a parent in accountCellValid, so the window that made
    // it asks for its disposal.
    if (m_accountEditor)
        m_accountEditor->disposeLater();
}

void frmOpenPartida::buildGrid()
{
    m_grid->setBgColumnCount(5);
    m_grid->setBgLineInit(1);
    m_grid->setFont(QFont(QStringLiteral("Arial"), 8));
    struct Column {
        const char16_t* header;
        int width;
        int length;
        const char16_t* mask;
        qint16 alignment;
    };
    // The position in this table is the grid column, so the order must agree with AccountCol,
    // ConceptCol, DebitCol and CreditCol. Each row gives header, width, longest text, mask and
    // alignment.
    const Column columns[] = {
        {u"", 0, 0, u"", 0},
        {u"         CUENTA", 1200, AccountCodeWidth, u"", 0},
        {u"                                   CONCEPTO", 4000, ConceptWidth, u"", 0},
        {u"CARGOS          ", 1200, 15, u"###,###,##0.00", 1},
        {u"ABONOS      ", 1200, 15, u"###,###,##0.00", 1},
    };
    for (qint16 col = 0; col < 5; ++col) {
        const Column& c = columns[col];
        m_grid->setColHeader(col, QString::fromUtf16(c.header));
        m_grid->setColWidth(col, c.width);
        m_grid->setMaxLength(col, c.length);
        // Codes and concepts are kept as typed.
        m_grid->setColInputMask(col, QString::fromUtf16(c.mask));
        m_grid->setColAling(col, c.alignment);
    }
    m_grid->setColVisible(0, false);
    m_grid->setColEnabled(0, false);
    // The account cell says which key opens the chart's list, where the code is typed.
    if (QLineEdit* account = m_grid->editor(AccountCol)) {
        setFocusHint(*account, QStringLiteral("F4: lista"));
        account->setToolTip(QStringLiteral("F4 o Ctrl+F2: lista de cuentas"));
    }
    // Goes through setRowCount rather than the grid itself so that m_lineRefs has its size from
    // the start.
    setRowCount(10);
}

void frmOpenPartida::connectGrid()
{
    connect(m_grid, &Grid::GotFocusCell, this,
            [this](qint16& row, qint16& col) { runGuarded(Procedure, [&] { gotFocusCell(row, col); }); });
    // The account name follows the code while it is still being typed, from the text in the
    // editor; accountCellValid judges the code later, when the cell is validated.
    connect(m_grid, &Grid::ChangeCell, this, [this](qint16&, qint16& col) {
        if (col == AccountCol)
            runGuarded(Procedure, [this] { showAccount(m_grid->text(AccountCol)); });
        markDirty();
    });
    // Only the account column can refuse its value here. The amount columns just refresh the
    // totals, and with them the state of Guardar.
    connect(m_grid, &Grid::ValidCell, this, [this](qint16& row, qint16& col, bool& cancel) {
        runGuarded(Procedure, [&] {
            if (col == AccountCol)
                accountCellValid(row, cancel);
            else if (col == DebitCol || col == CreditCol)
                SumTotals();
        });
    });
    // The first line concept left behind becomes the general concept if that is still blank. Once
    // it holds text, later lines leave it alone.
    connect(m_grid, &Grid::LostFocusCell, this, [this](qint16& row, qint16& col) {
        if (col == ConceptCol && m_grid->isVisible() && m_conGra->toPlainText().trimmed().isEmpty())
            m_conGra->setPlainText(m_grid->textmatrix(row, ConceptCol).trimmed());
    });
    connect(m_grid, &Grid::KeyDownCell, this, [this](qint16& row, qint16& col, qint16& keyCode, qint16& shift) {
        runGuarded(Procedure, [&] { keyDownCell(row, col, keyCode, shift); });
    });
    connect(m_grid, &Grid::KeyExit, this, [this](qint16&, qint16&) { m_conGra->setFocus(); });
}

void frmOpenPartida::setMainCatalog(clsPartidas* journal)
{
    // Both are plain pointers, and the chart is the journal's own, so the journal must outlive its
    // use by this window. A null journal clears the chart too; the opening methods dereference the
    // journal without a test.
    m_journal = journal;
    m_chart = journal ? &journal->catalogo() : nullptr;
}

void frmOpenPartida::loadEntryTypes()
{
    // Clearing and refilling moves the current index, and the guard keeps that from counting as a
    // choice of type. The code is stored as item data, where selectedTypeCode reads it and
    // findData looks it up.
    const Loading loading(*this);
    m_tipo->clear();
    for (const EntryTypeRow& type : entryTypeRows(m_journal->TipoPartidas()))
        m_tipo->addItem(type.name, type.code);
}

QString frmOpenPartida::selectedTypeCode() const
{
    return m_tipo->currentIndex() < 0 ? QString() : m_tipo->currentData().toString();
}

QString frmOpenPartida::newNumber()
{
    // With no type selected the code is empty and converts to 0. The number handed out is
    // remembered because save compares the box with it to tell a proposal from a number the person
    // typed.
    qint16 type = qint16(selectedTypeCode().toShort());
    m_offeredNumber = m_journal->GetNewItem(type);
    return m_offeredNumber;
}

void frmOpenPartida::setRowCount(qint16 rows)
{
    // m_lineRefs is indexed by grid row and holds the line's position in the entry, counted from
    // 1, or 0 for a row with no stored line. Resizing keeps the old values, so whoever opens
    // another entry has to set them to 0. Rows added through AddRow need the same resize.
    m_grid->setBgRowCount(rows);
    m_lineRefs.resize(size_t(rows) + 1, 0);
}

void frmOpenPartida::setEditable(bool editable)
{
    // Guardar is not among these: ShowBalance governs it through m_readOnly, so a change of lock
    // needs both this call and the flag. Column 0 is hidden and stays disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{m_tipo, m_conGra, m_cheque, m_cuentaCheque, m_fecha, m_partida})
        w->setEnabled(editable);
    for (qint16 col = 1; col < m_grid->bgColumnCount(); ++col)
        m_grid->setColEnabled(col, editable);
}

void frmOpenPartida::Add(const QString& xControl)
{
    if (!editorMayOpen(*this, QStringLiteral("Add"), *m_journal))
        return;
    const Loading loading(*this);
    m_current = std::make_shared<clsPartida>();
    setEditable(true);
    m_readOnly = false;
    m_guardar->setEnabled(false);
    m_concentrated = false;
    // Mode 1 makes save add the entry and 2 makes it update one; at 0 save just hides the window
    // without writing.
    m_mode = 1;
    loadEntryTypes();
    // A new entry starts with type 1 and the number is requested for that same type, so the two
    // agree until the user picks another type.
    m_current->setTipo(QStringLiteral("1"));
    qint16 first = 1;
    m_offeredNumber = m_journal->GetNewItem(first);
    m_current->setPartida(m_offeredNumber);
    m_current->setFecha(workingPeriod().workingDate());
    m_current->setCONTROL(xControl);
    showItem();
    // showItem has just sized the grid for an entry without lines, which gives 30 rows; a new
    // entry gets 50. This must come after showItem, or the smaller size would win.
    setRowCount(50);
    std::fill(m_lineRefs.begin(), m_lineRefs.end(), 0);
    setWindowTitle(QStringLiteral("ADICION"));
    endOpening(true);
}

void frmOpenPartida::Edit(const EntryPtr& xPartida, bool, bool xIgnoreRead)
{
    if (!editorMayOpen(*this, QStringLiteral("Edit"), *m_journal))
        return;
    const Loading loading(*this);
    m_concentrated = false;
    setEditable(true);
    m_readOnly = false;
    setWindowTitle(QStringLiteral("EDICION"));
    // With xIgnoreRead the tests are skipped and the entry opens for changes whatever wrote it.
    // Otherwise any one of the three marks locks it. Disabling the boxes is only the visible half:
    // ShowBalance and save rely on m_readOnly.
    if (!xIgnoreRead) {
        const bool linked = documentExists(clsTransacciones::of(m_journal->Anno()), xPartida->CONTROL());
        // A document's entry, a day's concentration and the year end's entries
        // are rewritten by what made them.
        if (linked || xPartida->Partida().trimmed().startsWith(u'C') ||
            yearend::isYearEndEntry(xPartida->CONTROL())) {
            setEditable(false);
            m_readOnly = true;
            setWindowTitle(QStringLiteral("EDICION [Solo Lectura]"));
        }
    }
    m_current = xPartida;
    m_mode = 2;
    loadEntryTypes();
    showItem();
    // A locked entry has its date box disabled, so the focus is left to the grid cell instead.
    endOpening(m_fecha->isEnabled());
}

void frmOpenPartida::EditAsLink(const EntryPtr& xPartida, qint16 iOpenAs)
{
    if (!editorMayOpen(*this, QStringLiteral("Edit"), *m_journal))
        return;
    const Loading loading(*this);
    setEditable(true);
    m_readOnly = false;
    setWindowTitle(QStringLiteral("EDICION"));
    // Value 2 opens a concentration: date, number and type are locked below, save skips the test
    // for a taken number, and the write goes through UpdateConcentracion. Any other value is an
    // ordinary update. Unlike Edit, this way in does not test for a document behind the entry.
    m_concentrated = iOpenAs == 2;
    m_current = xPartida;
    m_mode = 2;
    loadEntryTypes();
    showItem();
    if (m_concentrated) {
        // Has to follow setEditable(true), which enables these same boxes, and precede endOpening,
        // which is told whether the date can take the focus.
        for (QWidget* w : std::initializer_list<QWidget*>{m_fecha, m_partida, m_tipo})
            w->setEnabled(false);
    }
    endOpening(m_fecha->isEnabled());
}

void frmOpenPartida::endOpening(bool focusDate)
{
    // The name of an account of the entry shown before is no part of this one.
    m_nombreCuenta->clear();
    // Adding and editing keep one Tab order: the cheque boxes follow the type
    // shown from the opening on (a stored entry's cheque data stays reachable;
    // an entry stores "0" for a cheque not given).
    if (!m_readOnly) {
        // Counts a cheque box as filled when it has something other than blanks or "0", so an
        // entry stored with "0" in both boxes is treated as having no cheque.
        const auto given = [](const QLineEdit& box) {
            const QString text = box.text().trimmed();
            return !text.isEmpty() && text != u"0";
        };
        chequeFollowsType(given(*m_cheque) || given(*m_cuentaCheque));
    }
    // Comes after the widgets are filled and the cheque boxes set, so that what the opening itself
    // changed does not count as the person's work.
    markClean();
    showCentred();
    // The starting cell is set first and the date focused afterwards, so the date ends up with the
    // focus when it is wanted.
    m_grid->StartAtCell(1, 1);
    if (focusDate)
        m_fecha->setFocus();
}

bool frmOpenPartida::Remove(const EntryPtr& xPartida)
{
    if (!editorMayOpen(*this, QStringLiteral("Del"), *m_journal))
        return false;
    const clsTransacciones& documents = clsTransacciones::of(m_journal->Anno());
    bool linked = documentExists(documents, xPartida->CONTROL());
    // A concentration has no document under its own control, so its lines are searched: one line
    // linked to an existing document is enough to refuse the removal.
    if (!linked && xPartida->Partida().trimmed().startsWith(u'C') && xPartida->Detalle()) {
        for (const auto& line : *xPartida->Detalle())
            linked = linked || documentExists(documents, line->Enlace());
    }
    if (linked) {
        tell(QStringLiteral("Esta partida no puede ser Eliminada\nYa que esta enlazada con una transaccion"),
             Prompter::Icon::Information);
        return false;
    }
    // The type by name, as the list shows it.
    const QString code = xPartida->Tipo().trimmed();
    // The code stands in for the name when no row of the type list matches.
    QString typeName = code;
    for (const EntryTypeRow& type : entryTypeRows(m_journal->TipoPartidas()))
        if (type.code.trimmed() == code)
            typeName = type.name.trimmed();
    const QString entry = recordSubject(typeName + QStringLiteral(" # ") + xPartida->Partida().trimmed(),
                                        xPartida->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ")
                                            + xPartida->Congra());
    if (prompter()->message(questionAbout(QStringLiteral("Desea eliminar esta partida"), entry),
                            QStringLiteral("Eliminar Partida"),
                            Prompter::Icon::Question, Prompter::Buttons::CancelOk) != Prompter::Answer::Ok)
        return false;
    try {
        m_journal->Remove(xPartida);
    } catch (const NvError& error) {
        // A refusal because of a closed date is told to the user and ends here; any other error
        // goes on to the caller.
        if (!tellClosedDate(error, xPartida->Fecha(), RefusedWrite::Change))
            throw;
    }
    return false;
}

void frmOpenPartida::selectType(const QString& code)
{
    {
        // With signals on, a real change of index would run typeChosen through the connection and
        // then again below. Blocked, it runs once whether or not the index moved. An unknown code
        // selects the first type.
        const QSignalBlocker quiet(m_tipo);
        const int found = m_tipo->findData(code);
        m_tipo->setCurrentIndex(found >= 0 ? found : 0);
    }
    // Choosing the type the list already showed proposes its number all the same.
    if (isShown())
        typeChosen();
}

void frmOpenPartida::showItem()
{
    const Loading loading(*this);
    m_tipo->setCurrentIndex(m_tipo->findData(m_current->Tipo()));
    m_conGra->setPlainText(m_current->Congra());
    m_cuentaCheque->setText(m_current->CuentaCheque());
    m_cheque->setText(m_current->Cheque());
    m_fecha->setDate(m_current->Fecha());
    // The number must be in its box before the lines are shown: showEntryLines ends in
    // ShowBalance, which keeps Guardar disabled while the number is empty, even for a balanced
    // entry.
    m_partida->setText(m_current->Partida());
    showEntryLines();
}

void frmOpenPartida::readItem()
{
    // The header is written before the lines, since saveEntryLines copies the control and number
    // from the entry into each line. The totals are those of the last SumTotals, which save runs
    // at its start.
    m_current->setTipo(selectedTypeCode());
    m_current->setCongra(m_conGra->toPlainText());
    m_current->setCuentaCheque(m_cuentaCheque->text());
    m_current->setCheque(m_cheque->text());
    m_current->setFecha(m_fecha->date());
    m_current->setPartida(entryNumber(m_partida->text()));
    m_current->setCargos(m_cargos);
    m_current->setAbonos(m_abonos);
    saveEntryLines();
}

void frmOpenPartida::clearGrid()
{
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        for (qint16 col = 1; col < m_grid->bgColumnCount(); ++col)
            m_grid->setTextmatrix(row, col, QString());
    }
    // The remembered exact amounts belong to the cells just emptied and must not outlive them.
    m_exact.clear();
}

void frmOpenPartida::showEntryLines()
{
    const auto& lines = m_current->Detalle();
    const int count = lines ? lines->Count() : 0;
    // Leaves blank rows under the lines for typing. Row 0 holds the headers, so 24 lines get 30
    // rows, 25 also get 30, and 40 get 45.
    setRowCount(qint16(count < 25 ? 30 : count + 5));
    std::fill(m_lineRefs.begin(), m_lineRefs.end(), 0);
    clearGrid();
    qint16 row = 1;
    for (int position = 1; position <= count; ++position, ++row) {
        const auto line = lines->Item(position);
        m_grid->setTextmatrix(row, AccountCol, line->CodigoCuenta());
        m_grid->setTextmatrix(row, ConceptCol, line->Concepto());
        // A zero amount stays a blank cell, which amountAt reads back as zero. gotFocusCell
        // depends on this to see which side of the line is in use.
        if (!line->Cargos().isZero())
            writeAmount(row, DebitCol, line->Cargos());
        if (!line->Abonos().isZero())
            writeAmount(row, CreditCol, line->Abonos());
        m_lineRefs[size_t(row)] = position;
    }
    SumTotals();
}

void frmOpenPartida::saveEntryLines()
{
    auto lines = m_current->Detalle();
    if (!lines) {
        lines = std::make_shared<clsDetPartidas>();
        m_current->setDetalle(lines);
    }
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        const QString code = m_grid->textmatrix(row, AccountCol);
        int& ref = m_lineRefs[size_t(row)];
        if (code.trimmed().isEmpty()) {
            if (ref > 0)
                lines->Remove(ref);
            continue;
        }
        // A row with a known position changes the entry's own line object in place; a row without
        // one gets a new line.
        const bool stored = ref > 0;
        const auto line = stored ? lines->Item(ref) : std::make_shared<clsDetPartida>();
        line->setCONTROL(m_current->CONTROL());
        line->setPartida(m_current->Partida());
        line->setTipo(selectedTypeCode());
        line->setCodigoCuenta(code);
        line->setConcepto(m_grid->textmatrix(row, ConceptCol));
        line->setCargos(amountAt(row, DebitCol));
        line->setAbonos(amountAt(row, CreditCol));
        if (!stored) {
            lines->add(line);
            // Keeping the new position matters when the write is refused and the person saves
            // again: the row then updates this line instead of adding it a second time.
            ref = lines->Count();
        }
    }
}

Currency frmOpenPartida::amountAt(qint16 row, qint16 col) const
{
    // The amount kept by writeAmount counts only while the cell still shows the text it was stored
    // with. If 12.3456 is shown with two decimals, the sums still use 12.3456; once the text
    // changes, the grid's reading is used. A cell without a readable amount counts as zero.
    const QString shown = m_grid->textmatrix(row, col);
    const auto exact = m_exact.constFind(cellKey(row, col));
    if (exact != m_exact.constEnd() && exact->first == shown)
        return exact->second;
    return m_grid->amount(row, col).value_or(Currency());
}

void frmOpenPartida::writeAmount(qint16 row, qint16 col, Currency amount)
{
    m_grid->setTextmatrix(row, col, amount.toString());
    // The text is read back from the grid instead of reusing the string just set, because amountAt
    // later compares it with what the grid returns, which the column's mask may have reshaped.
    m_exact.insert(cellKey(row, col), {m_grid->textmatrix(row, col), amount});
}

void frmOpenPartida::SumTotals()
{
    // The totals are rebuilt from every row instead of adjusted by the changed cell, so cleared,
    // converted and reloaded amounts need no handling of their own.
    m_cargos = {};
    m_abonos = {};
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        m_cargos += amountAt(row, DebitCol);
        m_abonos += amountAt(row, CreditCol);
    }
    m_totalCargos->setText(totalText(m_cargos));
    m_totalAbonos->setText(totalText(m_abonos));
    ShowBalance();
}

void frmOpenPartida::ShowBalance()
{
    // Equal sums are not enough: an empty number also keeps the entry from being stored. In that
    // case the difference below is zero and its caption stays hidden.
    if (!m_partida->text().isEmpty() && m_cargos == m_abonos) {
        m_difCargos->clear();
        m_difAbonos->clear();
        m_difCaption->hide();
        // An entry of a document is only shown until the user unlocks it (Ctrl+F8).
        m_guardar->setEnabled(!m_readOnly);
        return;
    }
    m_guardar->setEnabled(false);
    const Currency difference = m_cargos > m_abonos ? m_cargos - m_abonos : m_abonos - m_cargos;
    const QString text = formatByPattern(difference.toString(), DifferencePattern);
    // The difference stands under the side that falls short. Debits of 500.00 against credits of
    // 350.00 show 150.00 under the credits.
    QLabel* under = m_cargos > m_abonos ? m_difAbonos : m_difCargos;
    QLabel* other = under == m_difAbonos ? m_difCargos : m_difAbonos;
    under->setText(text);
    other->clear();
    m_difCaption->setVisible(!difference.isZero());
}

void frmOpenPartida::showAccount(const QString& text)
{
    // A text longer than an account code is answered as not existing, without a lookup.
    const auto account = text.size() <= AccountCodeWidth ? m_chart->Item(accountCode(text)) : nullptr;
    if (!account) {
        m_nombreCuenta->setText(QStringLiteral("No existe"));
        setTextColour(*m_nombreCuenta, Qt::red);
    } else {
        m_nombreCuenta->setText(account->NombreCuenta());
        // Type "1" is a title account, which takes no postings, so its name is red like the text
        // for a missing account; blue means the line can be posted.
        setTextColour(*m_nombreCuenta, account->TipoMovimiento() == QStringLiteral("1") ? Qt::red : Qt::blue);
    }
    m_nombreCuenta->repaint();
}

void frmOpenPartida::gotFocusCell(qint16 row, qint16 col)
{
    switch (col) {
    case AccountCol:
        if (!m_grid->textmatrix(row, AccountCol).trimmed().isEmpty())
            showAccount(m_grid->textmatrix(row, AccountCol));
        return;
    case ConceptCol:
        // Copies the concept of the line above into a blank one, but only where the line already
        // has an account. Row 1 is left out because the row above it is the header.
        if (!m_grid->textmatrix(row, AccountCol).trimmed().isEmpty() && row >= 2
            && m_grid->textmatrix(row, ConceptCol).trimmed().isEmpty())
            m_grid->setTextmatrix(row, ConceptCol, m_grid->textmatrix(row - 1, ConceptCol));
        return;
    case DebitCol:
        // A line carries its amount on one side. If the credit is filled, the debit cell passes
        // the focus on to it.
        if (!amountAt(row, CreditCol).isZero())
            m_grid->SetFocusCell(row, CreditCol);
        return;
    case CreditCol:
        // With a debit of 100.00 entered, reaching the credit cell moves on to the account of the
        // next row. On the last row there is nowhere to go, so the focus stays.
        if (!amountAt(row, DebitCol).isZero() && row + 1 < m_grid->bgRowCount())
            m_grid->SetFocusCell(row + 1, AccountCol);
        return;
    default: return;
    }
}

void frmOpenPartida::accountCellValid(qint16 row, bool& cancel)
{
    // The account editor may still be open from an earlier code that did not exist; validating an
    // account again puts it away.
    if (m_accountEditor && m_accountEditor->isShown())
        m_accountEditor->hideWindow();
    if (!m_grid->ColEnabled(AccountCol))
        return;
    // A typed "0" asks for the chart's list, and the choice is then judged like a typed code. An
    // empty answer empties the cell and so falls into the branch that clears the line.
    if (m_grid->textmatrix(row, AccountCol).trimmed() == QStringLiteral("0")) {
        m_grid->setTextmatrix(row, AccountCol, lookupLists().showLookupList(QStringLiteral("Catalogo"), {}, this));
        // The list took the focus: the line goes on from its account cell.
        QApplication::setActiveWindow(window());
        m_grid->editor(AccountCol)->setFocus();
    }
    const QString typed = m_grid->textmatrix(row, AccountCol);
    if (typed.trimmed().isEmpty()) {
        // Without an account the rest of the row means nothing. It is cleared and summed again so
        // that an amount left behind cannot keep counting in the totals.
        for (qint16 col : {ConceptCol, DebitCol, CreditCol})
            m_grid->setTextmatrix(row, col, QString());
        cancel = false;
        SumTotals();
        return;
    }
    const QString code = accountCode(typed);
    const auto account = m_chart->Item(code);
    if (account && account->TipoMovimiento() == QStringLiteral("1")) {
        showAccount(typed);
        cancel = true;
        return;
    }
    if (account) {
        showAccount(typed);
        cancel = false;
        // The account's own concept is proposed only when the company's attribute 2 is 1 and the
        // line has none, so a concept already typed is kept.
        if (companyOf(*m_journal).Attrib(2) == 1 && m_grid->textmatrix(row, ConceptCol).trimmed().isEmpty()
            && !account->Concepto().trimmed().isEmpty())
            m_grid->setTextmatrix(row, ConceptCol, ConceptFromTemplate(account->Concepto()));
        // Keeps free rows ahead of the typing: in a grid of 30 rows, row 25 adds nothing and row
        // 26 brings it to 40. The new places in m_lineRefs are 0, meaning rows not stored yet.
        if (row + 5 > m_grid->bgRowCount()) {
            m_grid->AddRow(10);
            m_lineRefs.resize(size_t(m_grid->bgRowCount()) + 1, 0);
        }
        return;
    }
    // Set before the question, so the missing code stays refused whether the user declines or goes
    // on to create the account.
    cancel = true;
    if (!prompter()->askNoFirst(QStringLiteral("Cuenta no existe, desea crearla?"), QString()))
        return;
    // The editor is created once and reused for later codes, in the same MDI area as this window
    // when there is one.
    if (!m_accountEditor) {
        m_accountEditor = new frmOpenCuenta;
        if (QMdiSubWindow* own = subWindow(); own && own->mdiArea())
            m_accountEditor->attachTo(own->mdiArea());
    }
    m_accountEditor->setMainCatalog(m_journal);
    m_accountEditor->Add();
    // The box is found by its object name. If the account window renamed it, nothing would fail,
    // but the new account would open without the code.
    if (auto* box = m_accountEditor->findChild<QLineEdit*>(QStringLiteral("txtCuenta")))
        box->setText(code);
}

QString frmOpenPartida::ConceptFromTemplate(const QString& generic) const
{
    QString result = generic;
    if (generic.contains(u'/')) {
        // One part per entry type in the order of the type list; the last part for any other.
        const QStringList parts = generic.split(u'/');
        const int position = m_tipo->currentIndex();
        // For "A/B/C/D" the first three types of the list take A, B and C, and any other type, or
        // none selected, takes D. For "A/B" the first type takes A and the rest take B.
        result = position >= 0 && position <= 2 && position < parts.size() - 1 ? parts[position] : parts.last();
    }
    return result.replace(QStringLiteral("(#CHEQUE)"), m_cheque->text());
}

void frmOpenPartida::keyDownCell(qint16 row, qint16 col, qint16& keyCode, qint16 shift)
{
    // The value is compared whole, so Ctrl together with another modifier is left alone.
    constexpr qint16 CtrlOnly = 2;
    if (shift != CtrlOnly)
        return;
    if (keyCode == 34) {
        m_grid->AddRow(25);
        m_lineRefs.resize(size_t(m_grid->bgRowCount()) + 1, 0);
        keyCode = 0;
        return;
    }
    if ((keyCode != 68 && keyCode != 89) || (col != DebitCol && col != CreditCol))
        return;
    const bool toDollars = keyCode == 68;
    // Cleared before the amount is read, so the keystroke is used up even on a cell without an
    // amount.
    keyCode = 0;
    const auto value = m_grid->amount(row, col);
    if (!value)
        return;
    // Exact: ten-thousandths to cents, halves away from zero.
    const qint64 raw = value->raw();
    // The raw value counts ten-thousandths, so dividing it by the rate in hundredths gives cents
    // directly: 87.50 is 875000, and 875000 / 875 = 1000 cents, or 10.00. The other way, 100000 *
    // 875 / 10000 = 8750 cents, or 87.50.
    const qint64 cents = toDollars ? divideRounded(raw, ExchangeRateHundredths)
                                   : divideRounded(raw * ExchangeRateHundredths, Currency::Scale);
    // The result is whole cents, which the cell's text carries in full, so no exact amount is kept
    // beside it.
    m_grid->setTextmatrix(row, col, Currency::fromRaw(cents * 100).toString());
    SumTotals();
}

// The chart's pick list; the account picked while a line's account is typed
// goes into that cell, and the focus returns where the user was.
void frmOpenPartida::pickAccount()
{
    // Focus, cell and row are noted before the list opens, because the list takes the focus.
    // Outside an account cell, or in a locked entry, the list can be consulted but the choice is
    // not written anywhere.
    QWidget* focus = QApplication::focusWidget();
    const bool accountCell = inGrid(focus) && m_grid->Col() == AccountCol && !m_readOnly;
    const qint16 row = m_grid->Row();
    const QString picked = lookupLists().showLookupList(QStringLiteral("Catalogo"), {}, this);
    if (accountCell && !picked.isEmpty())
        m_grid->setTextmatrix(row, AccountCol, picked);
    if (focus && isAncestorOf(focus)) {
        focus->window()->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void frmOpenPartida::typeChosen()
{
    const QString code = selectedTypeCode();
    // Types are compared as numbers, so "01" and "1" are the same type. A type other than the
    // entry's own, or an empty box, brings a new proposal; otherwise the number stays and is only
    // tested below.
    if (m_current->Tipo().toInt() != code.toInt() || m_partida->text().trimmed().isEmpty())
        m_partida->setText(newNumber());
    chequeFollowsType(false);
    refuseTakenNumber(entryNumber(m_partida->text()));
}

void frmOpenPartida::chequeFollowsType(bool held)
{
    const QString code = selectedTypeCode();
    // Types "1" and "3" work without a cheque. When an entry is opened, cheque data already
    // present keeps the boxes enabled; after the user chooses a type, the type alone decides.
    const bool withCheque = held || (code != QStringLiteral("1") && code != QStringLiteral("3"));
    m_cheque->setEnabled(withCheque);
    m_cuentaCheque->setEnabled(withCheque);
}

bool frmOpenPartida::refuseTakenNumber(const QString& number)
{
    const QString code = selectedTypeCode();
    // An entry found under the type and number this one already has is taken for itself, not for a
    // clash. A true answer means the user was told and the box now holds a fresh proposal, so
    // callers stop there.
    if (!m_journal->Find(code, number) || code + number == m_current->Tipo() + m_current->Partida())
        return false;
    tell(QStringLiteral("Documento ya existe"), Prompter::Icon::Warning);
    m_partida->setText(newNumber());
    return true;
}

bool frmOpenPartida::numberDeparture()
{
    if (!isShown())
        return true;
    QString number = entryNumber(m_partida->text());
    if (number.trimmed().isEmpty()) {
        tell(QStringLiteral("No puede dejar vacio el numero"), Prompter::Icon::Warning);
        number = newNumber();
    }
    // QLineEdit::setText clears the modified flag, and holdsWork reads that flag to recognise a
    // typed number, so it is saved and put back around the rewrite.
    const bool typed = m_partida->isModified();
    m_partida->setText(number);
    m_partida->setModified(typed);  // written out in full, the number stays the person's
    if (refuseTakenNumber(number))
        return false;
    // The number may have been empty until now, and that alone keeps Guardar disabled.
    ShowBalance();
    return true;
}

bool frmOpenPartida::dateDeparture()
{
    // The entry belongs to its journal's year, whatever year is current now.
    if (!isShown() || m_fecha->date().year() == m_journal->Anno().Year())
        return true;
    tell(QStringLiteral("La fecha no corresponde al periodo"), Prompter::Icon::Warning);
    const QDate working = workingPeriod().workingDate();
    const int year = m_journal->Anno().Year();
    // Keeps the month and day of the working date in the journal's year, with the day held to the
    // length of the month: 29 February becomes 28 February when that year is not a leap year.
    m_fecha->setDate(QDate(year, working.month(), std::min(working.day(), QDate(year, working.month(), 1).daysInMonth())));
    return false;
}

bool frmOpenPartida::hasLines() const
{
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        // The account code alone makes a row a line, the same rule by which saveEntryLines stores
        // or skips it.
        if (!m_grid->textmatrix(row, AccountCol).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool frmOpenPartida::holdsWork() const
{
    // A new entry without lines, concept, cheque or a number typed over the proposed one holds
    // nothing of the person's: its date, type and number are proposals.
    if (m_mode != 1 || hasLines() || m_partida->isModified())
        return true;
    for (const QString& typed : {m_conGra->toPlainText(), m_cheque->text(), m_cuentaCheque->text()})
        if (!typed.trimmed().isEmpty())
            return true;
    return false;
}

bool frmOpenPartida::linesPostToAccounts()
{
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        const QString typed = m_grid->textmatrix(row, AccountCol);
        if (typed.trimmed().isEmpty())
            continue;
        // Repeats the test of accountCellValid for the whole grid, since a code can also come from
        // a stored entry or from pickAccount, which writes the cell directly. The first bad line
        // is named and takes the focus.
        const auto account = m_chart->Item(accountCode(typed));
        if (account && account->TipoMovimiento() != QStringLiteral("1"))
            continue;
        showAccount(typed);
        tell(account ? QStringLiteral("La cuenta %1 es de titulo, no admite movimientos").arg(typed.trimmed())
                     : QStringLiteral("La cuenta %1 no existe").arg(typed.trimmed()),
             Prompter::Icon::Warning);
        m_grid->SetFocusCell(row, AccountCol);
        return false;
    }
    return true;
}

bool frmOpenPartida::save()
{
    // Refreshed first because both the balance test and the totals readItem stores use these sums.
    SumTotals();
    if (m_cargos != m_abonos) {
        tell(QStringLiteral("La partida no cuadra..."), Prompter::Icon::Warning);
        return false;
    }
    if (m_mode == 0) {
        hideWindow();
        return true;
    }
    // An entry of a document stays as the document wrote it unless the user unlocked it (Ctrl+F8).
    if (m_readOnly)
        return false;
    // An entry without lines balances at zero against zero, so the test above lets it through and
    // it has to be refused here.
    if (!hasLines()) {
        tell(QStringLiteral("La partida no tiene lineas"), Prompter::Icon::Warning);
        return false;
    }
    if (!linesPostToAccounts())
        return false;
    // A proposal nobody typed over gives way, inside the write, to the next free number; a typed one must be free.
    const QString shown = entryNumber(m_partida->text());
    // A number counts as a proposal only for a new entry and only while the box still equals the
    // last one offered. Typing a different number ends that, and refuseTakenNumber then applies.
    const bool proposal = m_mode == 1 && !m_offeredNumber.trimmed().isEmpty() && shown == m_offeredNumber;
    if (!m_concentrated && !proposal && refuseTakenNumber(shown))
        return false;
    readItem();
    bool stored = false;
    try {
        // Adding answers with a pointer and updating with a yes or no; both become one flag. When
        // it is false the window stays open with what was typed.
        if (m_mode == 1)
            stored = m_journal->add(m_current) != nullptr;
        else
            stored = m_concentrated ? m_journal->UpdateConcentracion(m_current) : m_journal->Update(m_current);
    } catch (const NvError& error) {
        if (!tellClosedDate(error, m_fecha->date()))
            throw;
        // The date decides the month: the person goes on there, not on the button that closes.
        if (m_fecha->isEnabled())
            m_fecha->setFocus();
        return false;
    }
    if (!stored)
        return false;
    // Compares the number that was on screen with the one the entry holds after the write, which
    // may differ for a proposal.
    if (m_mode == 1)
        tellStoredNumber(shown, m_current->Partida());
    markClean();
    hideWindow();
    return true;
}

bool frmOpenPartida::ownsEnterAndEsc(QWidget* focus) const
{
    // Enter in the lines belongs to the grid (Esc, which the grid leaves alone, is the window's key there).
    return !inGrid(focus);
}

bool frmOpenPartida::inGrid(const QWidget* focus) const
{
    // The cell being typed in has its own editor widget inside the grid, so testing the grid alone
    // would miss it. No focus at all answers false.
    return focus == m_grid || m_grid->isAncestorOf(focus);
}

bool frmOpenPartida::isWindowKey(const QKeyEvent* event) const
{
    const bool plain = event->modifiers() == Qt::NoModifier;
    const bool escInGrid = event->key() == Qt::Key_Escape && plain && inGrid(QApplication::focusWidget());
    // F4 in a line's account opens the chart's list, as Ctrl+F2 does anywhere.
    const bool listKey = event->key() == Qt::Key_F4 && plain && inGrid(QApplication::focusWidget())
                         && m_grid->Col() == AccountCol;
    // Every key accepted here must have its branch in windowKey, where whatever is neither Esc nor
    // F8 opens the account list.
    return escInGrid || listKey || isCtrlKey(event, Qt::Key_F8) || isCtrlKey(event, Qt::Key_F2);
}

void frmOpenPartida::windowKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeEditor();
    } else if (event->key() == Qt::Key_F8) {
        // Unlocks a read-only entry. ShowBalance comes last because it reads m_readOnly to decide
        // whether Guardar can be enabled.
        setEditable(true);
        m_readOnly = false;
        ShowBalance();
    } else {
        pickAccount();
    }
}

}  // namespace nv
