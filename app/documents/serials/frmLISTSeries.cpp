/*
 * Lists serials with their movements and lets the user open, correct, delete and print them.
 * ListSeries stores a pointer to the catalogue, prepares the controls and runs the dialog; refresh
 * turns the chosen option and filters into query rows and lays them out as a serial row followed
 * by its movements. The cells TYPE, ID_SERIE and CONTROL, hidden from the user, tell the buttons
 * what the selected row is. refresh also records the versions of what it lists, and stillAsListed
 * consults them before a serial is opened, corrected or deleted.
 */
#include "app/documents/serials/frmLISTSeries.h"

#include "app/documents/serials/SerialForms.h"
#include "app/documents/serials/frmOpenSerie.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "controls/widgets/DateBox.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsLineas.h"
#include "library/clsLibraryString.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace nv {

namespace {

const QString FormName = QStringLiteral("frmLISTSeries");
// The TYPE cell holds "0" on a serial's row and "-1" on a movement's. Both kinds write into the
// same columns, so the report, the selection and the buttons rely on this cell to tell them apart.
const QString SerialKind = QStringLiteral("0");
const QString MovementKind = QStringLiteral("-1");
constexpr int MovementIndent = 16;

// The values are the radio buttons' ids and are cast to SerialQuery in refresh, so both enums must
// keep the same order. chooseOption also needs the three serial-only queries to stay last, because
// it tests for `option >= SinMovimiento`.
enum Option { Periodo, Serie, Telefono, SinMovimiento, ConExistencia, Erroneas };

struct GridColumn {
    const char16_t* key;
    const char16_t* header;
    int width;  // pixels; 0 the grid's default
    bool visible;
};
// addSerialRow fills the first seven columns by position, so ID_SERIE to TELEFONO must stay in
// front and in this order. The others are reached by key. A new visible column also appears in the
// printed report.
const GridColumn Columns[] = {
    {u"ID_SERIE", u"", 0, false},
    {u"SERIE", u"Serie", 80, true},
    {u"CODIGOARTICULO", u"Articulo", 80, true},
    {u"NOMBRE", u"Descripcion articulo", 240, true},
    {u"EXISTE", u"Existencia", 60, true},
    {u"BODEGA", u"Actual Bodega", 80, true},
    {u"TELEFONO", u"#Telefono", 65, true},
    {u"DOCUMENTO", u"# DOC.", 0, true},
    {u"BODEGASALIDA", u"Bodega Mov.", 0, true},
    {u"TYPE", u"", 0, false},
    {u"CONTROL", u"", 0, false},
};

QString key(const char16_t* text)
{
    return QString::fromUtf16(text);
}

}  // namespace

// Asks documents() at each call and stores nothing, so the articles belong to whatever year
// documents() gives at that moment.
clsArticulos& SerialServices::articulos() const
{
    return documents().Articulos();
}

// Draws the grid as it stands: two title lines, the column headings between two rules, then one
// line of text for each grid row. Hidden columns are left out and the widths are those on the
// screen.
void buildSeriesReport(clsVirtualPrinter& printer, const KeyedColumnGrid& grid, const QString& companyName,
                       qint32 topMargin, qint32 bottomMargin)
{
    printer.setBottomMargin(bottomMargin);
    printer.setTopMargin(topMargin);
    printer.setPageSize(VPLetterSize);
    printer.setOrientation(VPOrientationPortrait);
    const auto data = std::make_shared<StdFont>(StdFont{u"Times New Roman"_qs, 10});
    const auto dataBold = std::make_shared<StdFont>(StdFont{u"Times New Roman"_qs, 10, true});
    const auto title = std::make_shared<StdFont>(StdFont{u"Times New Roman"_qs, 12, true});
    printer.setFont(data);
    printer.Display(companyName, 720, 500, title, 0, 0);
    printer.Display(u"REPORTE DE MOVIMIENTO DE SERIES"_qs, 960, 500, title, 0, 0);
    printer.DrawLine(1200, 500, 10800, 10);
    // The headings reuse the bold title font at the size of the data, 10 instead of 12, so this
    // has to come after both title lines.
    title->Size = 10;
    const auto eachVisible = [&](const std::function<void(int column, qint32 left, qint32 width)>& put) {
        qint32 left = 500;
        for (int column = 0; column < grid.columnCount(); ++column) {
            if (grid.isColumnHidden(column))
                continue;
            // Pixels become twips at 15 to the pixel, the ratio at 96 dpi. A first visible column
            // of 80 pixels takes 1200, so it starts at 500 and the next one at 1700. Headings and
            // cells share this walk and so stay aligned.
            const qint32 width = 15 * grid.columnWidth(column);
            put(column, left, width);
            left += width;
        }
    };
    eachVisible([&](int column, qint32 left, qint32 width) {
        const QTableWidgetItem* header = grid.horizontalHeaderItem(column);
        printer.Display(header ? header->text() : QString(), 1440, left, title, width, 0);
    });
    printer.DrawLine(1680, 500, 10800, 10);
    for (int row = 0; row < grid.rowCount(); ++row) {
        // A serial's row stands in bold and its movements below it in plain type.
        const FontRef font = grid.cellText(row, u"TYPE"_qs) == SerialKind ? dataBold : data;
        eachVisible([&](int column, qint32 left, qint32 width) {
            const QTableWidgetItem* cell = grid.item(row, column);
            // Lines lie 240 twips apart: row 0 falls at 2160, below the rule at 1680, and row 1 at
            // 2400.
            printer.Display(cell ? cell->text() : QString(), 1920 + 240 * (row + 1), left, font, width, 0);
        });
    }
}

frmLISTSeries::frmLISTSeries(SerialServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services))
{
    setObjectName(FormName);
    setWindowTitle(u"Consulta de series"_qs);
    setSizeGripEnabled(true);
    buildControls();
    resize(twips(10170), twips(9495));
}

frmLISTSeries::~frmLISTSeries() = default;

void frmLISTSeries::buildControls()
{
    auto* frame = new QGroupBox(u"Opciones"_qs, this);
    frame->setObjectName(u"Frame1"_qs);
    auto* options = new QWidget(frame);
    options->setObjectName(u"Picture2"_qs);
    m_options = new QButtonGroup(this);
    const auto option = [&](const char16_t* name, const char16_t* caption, int id) {
        auto* button = new QRadioButton(QString::fromUtf16(caption), options);
        button->setObjectName(QString::fromUtf16(name));
        m_options->addButton(button, id);
        return button;
    };
    m_from = new DateBox(options);
    m_to = new DateBox(options);
    m_serie = new QLineEdit(options);
    m_phone = new QLineEdit(options);
    m_from->setObjectName(u"dtpFechaInicial"_qs);
    m_to->setObjectName(u"dtpFechaFinal"_qs);
    m_serie->setObjectName(u"txtSerie"_qs);
    m_phone->setObjectName(u"txtPhone"_qs);
    m_serie->setMaxLength(25);
    m_phone->setMaxLength(25);
    auto* desde = new QLabel(u"Desde:"_qs, options);
    desde->setBuddy(m_from);
    auto* hasta = new QLabel(u"Hasta"_qs, options);
    hasta->setBuddy(m_to);
    auto* grid = new QGridLayout(options);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(option(u"optPeriodo", u"Periodo", Periodo), 0, 0);
    grid->addWidget(desde, 0, 1);
    grid->addWidget(m_from, 0, 2);
    grid->addWidget(hasta, 1, 1);
    grid->addWidget(m_to, 1, 2);
    grid->addWidget(option(u"OptSerie", u"Serie", Serie), 0, 3);
    grid->addWidget(m_serie, 0, 4);
    grid->addWidget(option(u"optPhone", u"Teléfono:", Telefono), 1, 3);
    grid->addWidget(m_phone, 1, 4);
    grid->addWidget(option(u"optSeriesSinMovimiento", u"Solo series sin movimiento", SinMovimiento), 0, 5);
    grid->addWidget(option(u"optSeriesConExistencia", u"Solo series con existencia", ConExistencia), 1, 5);
    grid->addWidget(option(u"optSeriesErroneas", u"Solo series existencia erronea", Erroneas), 2, 5);
    grid->setColumnStretch(4, 1);

    auto* separator = new QFrame(frame);
    separator->setObjectName(u"Frame2"_qs);
    separator->setFrameShape(QFrame::HLine);
    m_lineas = new QComboBox(frame);
    m_bodegas = new QComboBox(frame);
    m_contract = new QComboBox(frame);
    m_articulo = new QComboBox(frame);
    m_lineas->setObjectName(u"cmbLineas"_qs);
    m_bodegas->setObjectName(u"cmbBodegas"_qs);
    m_contract->setObjectName(u"cmbFilterAttrib1"_qs);
    m_articulo->setObjectName(u"cmbArticulo"_qs);
    // The box takes a typed article code. NoInsert keeps Enter from adding the text to the list,
    // and without a completer the text stays exactly as typed, which matters because queryValues
    // reads the text and not the index.
    m_articulo->setEditable(true);
    m_articulo->setInsertPolicy(QComboBox::NoInsert);
    m_articulo->setCompleter(nullptr);
    auto* filters = new QHBoxLayout;
    const std::pair<QComboBox*, const char16_t*> captioned[] = {
        {m_lineas, u"Linea:"}, {m_bodegas, u"Bodega:"}, {m_contract, u"Contrato:"}, {m_articulo, u"Articulo:"}};
    for (const auto& [box, caption] : captioned) {
        auto* label = new QLabel(QString::fromUtf16(caption), frame);
        label->setBuddy(box);
        box->setMinimumWidth(twips(1905));
        filters->addWidget(label);
        filters->addWidget(box);
    }
    filters->addStretch();
    m_movements = new QCheckBox(u"Incluir movimientos por serie"_qs, frame);
    m_movements->setObjectName(u"chkListFormat1"_qs);
    auto* update = new QPushButton(u"Actualizar Lista"_qs, frame);
    update->setObjectName(u"cmdActualizarLista"_qs);
    auto* last = new QHBoxLayout;
    last->addWidget(m_movements);
    last->addStretch();
    last->addWidget(update);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(options);
    frameLayout->addWidget(separator);
    frameLayout->addLayout(filters);
    frameLayout->addLayout(last);

    m_grid = new KeyedColumnGrid(this);
    m_grid->setObjectName(u"grdListSeries"_qs);
    // Mouse releases go to the viewport and keys to the grid itself, so eventFilter has to watch
    // both.
    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
    // The row the arrows reach is the current one, as a click makes it.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this] { runReported(FormName + u".grdListSeries_MouseUp"_qs, [this] { takeCurrent(); }); });

    auto* buttons = new QVBoxLayout;
    // Makes one button of the right-hand column. The click handler copies `act`, as the parameter
    // is gone once this helper returns, and runs it under runGuarded with the button's own object
    // name.
    const auto button = [&](const char16_t* name, const char16_t* caption, std::function<void()> act) {
        auto* b = new QPushButton(QString::fromUtf16(caption), this);
        b->setObjectName(QString::fromUtf16(name));
        b->setMinimumSize(twips(1320), twips(630));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [b, act] { runGuarded(b->objectName(), act); });
        return b;
    };
    button(u"Command2", u"Serie Info", [this] {
        // Opens the serial last made current, not one read afresh from the selected row. Without a
        // current serial the comparison is skipped and Edit is called with null; with one, the
        // editor opens only if the list still holds.
        if (!m_current || stillAsListed(QString::number(m_current->ID_SERIE()), true))
            Edit(m_current);
    });
    button(u"Command1", u"Corregir Serie", [this] { correct(); })
        ->setToolTip(u"corregir serie ingresada en una transacción"_qs);
    button(u"Command3", u"Eliminar Serie", [this] { remove(); });
    button(u"cmdPrint", u"Imprimir", [this] { print(); });
    button(u"Command4", u"Cerrar", [this] { reject(); });
    buttons->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(body, 1);

    // Enter moves on through the choices; on a button it presses the button.
    for (QWidget* input : std::initializer_list<QWidget*>{m_from, m_to, m_serie, m_phone, m_lineas, m_bodegas, m_contract,
                                                          m_articulo, m_movements})
        enterMovesOn(*input);
    for (QAbstractButton* choice : m_options->buttons())
        enterMovesOn(*choice);
    // idClicked comes from the user's clicks and not from setChecked, so chooseOption can check
    // the button without running this again, and preparing the window does not move the focus.
    connect(m_options, &QButtonGroup::idClicked, this, [this](int chosen) {
        chooseOption(chosen);
        // The one box the choice asks for takes the typing.
        if (QLineEdit* box = chosen == Serie ? m_serie : chosen == Telefono ? m_phone : nullptr) {
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
    });
    connect(update, &QPushButton::clicked, this, [this] { runGuarded(u"cmdActualizarLista"_qs, [this] { refresh(); }); });
}

void frmLISTSeries::chooseOption(int option)
{
    // Also called by prepare without any click, so the button is checked here and the controls
    // cannot disagree with the choice.
    m_options->button(option)->setChecked(true);
    const bool period = option == Periodo;
    // Leaves out Serie (1) and Telefono (2): these search by one typed value, so the line,
    // warehouse and article filters are switched off for them.
    const bool filtered = option == Periodo || option >= SinMovimiento;
    m_from->setEnabled(period);
    m_to->setEnabled(period);
    m_contract->setEnabled(period);
    m_serie->setEnabled(option == Serie);
    m_phone->setEnabled(option == Telefono);
    for (QComboBox* box : {m_lineas, m_bodegas, m_articulo})
        box->setEnabled(filtered);
    // Serial and telephone lookups always list movements; the serial-only queries have none.
    if (!period)
        m_movements->setChecked(option == Serie || option == Telefono);
    else
        m_movements->setChecked(true);
    // Only a period query leaves the choice to the user; for the other options the state set just
    // above is fixed.
    m_movements->setEnabled(period);
}

void frmLISTSeries::ListSeries(clsSeries& series)
{
    // Only the pointer is kept, so the catalogue has to live for as long as the dialog uses it.
    m_series = &series;
    const StepOutcome prepared = runReported(FormName + u".ListSeries"_qs, [this] { prepare(); });
    // Only the outcome Leave keeps the window from opening; after any other one it is shown.
    if (prepared.end == StepOutcome::Leave)
        return;
    exec();
}

void frmLISTSeries::prepare()
{
    // The same window can be prepared again, so the grid and each combo box are emptied before
    // they are filled; otherwise columns and entries would double.
    m_grid->clearGrid();
    m_grid->setUpdatesEnabled(false);
    for (const GridColumn& column : Columns)
        m_grid->addColumn({key(column.key), key(column.header), column.width, column.visible});
    m_grid->setUpdatesEnabled(true);
    chooseOption(Periodo);
    // Without a working-date service the period starts and ends on the computer's current date.
    const QDate working = m_services.workingDate ? m_services.workingDate() : QDate::currentDate();
    m_from->setDate(working);
    m_to->setDate(working);
    m_serie->setEnabled(false);
    m_phone->setEnabled(false);
    clsArticulos& articulos = m_services.articulos();
    m_lineas->clear();
    m_lineas->addItem(u"Todas las lineas"_qs);
    // Each line's code goes along as item data, while the user sees its name. The first entry, for
    // all lines, carries no code; queryValues recognises it by index 0. The warehouses below
    // follow the same scheme.
    for (const auto& linea : articulos.Lineas())
        m_lineas->addItem(linea->Nombre(), linea->Linea());
    m_lineas->setCurrentIndex(0);
    m_bodegas->clear();
    m_bodegas->addItem(u"Todas las bodegas"_qs);
    for (const auto& bodega : articulos.Bodegas())
        m_bodegas->addItem(bodega->Nombre(), bodega->Bodega());
    m_bodegas->setCurrentIndex(0);
    m_contract->clear();
    m_contract->addItems({u"todos los contratos"_qs, u"contratos entregados"_qs, u"contratos no entregados"_qs});
    m_contract->setCurrentIndex(0);
    m_articulo->clear();
    m_articulo->addItem(u"Todos los articulos"_qs);
    m_articulo->setCurrentIndex(0);
    // The text of entry 0 is what queryValues compares with to see that no article was asked for,
    // so the box has to start with exactly that text.
    m_articulo->setEditText(m_articulo->itemText(0));
    // Every entry stays readable in its box.
    for (QComboBox* box : {m_lineas, m_bodegas, m_contract, m_articulo}) {
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        box->setMinimumWidth(qMax(twips(1905), widest + 48));
    }
}

SerialQueryValues frmLISTSeries::queryValues() const
{
    SerialQueryValues values;
    values.from = m_from->date();
    values.to = m_to->date();
    // Index 0 is the entry for all and -1 means nothing is selected; both leave the filter unset.
    if (m_bodegas->currentIndex() > 0)
        values.bodega = m_bodegas->currentData().toString();
    if (m_lineas->currentIndex() > 0)
        values.linea = m_lineas->currentData().toString();
    // The editable box keeps its index while a code is typed: the text decides.
    const QString typed = m_articulo->currentText();
    // Codes are stored right-aligned in 14 characters, so the typed one is brought to that form:
    // "A12" becomes eleven spaces followed by "A12". Longer text is cut to its first 14
    // characters.
    if (typed != m_articulo->itemText(0))
        values.articulo = clsLibraryString::padl(typed.trimmed().left(14), 14, u" "_qs);
    values.serie = m_serie->text();
    values.phone = m_phone->text();
    // The position itself is the filter: 0 for all contracts, 1 for delivered and 2 for not
    // delivered, in the order prepare adds them. Reordering those entries would change what is
    // queried.
    values.contract = m_contract->currentIndex();
    return values;
}

void frmLISTSeries::refresh()
{
    // checkedId gives -1 while no radio button is checked.
    const int option = m_options->checkedId();
    if (option < 0) {
        prompter()->message(u"no se ha seleccionado ninguna opcion"_qs, QString());
        return;
    }
    if (!m_series)
        throw NvError::runtime(rt::ObjectNotSet, FormName);
    // The query runs before the rows are cleared, so if it throws, the old list and the versions
    // recorded for it stay as they were.
    const QList<SerialQueryRow> rows = serialQueryRows(*m_series, SerialQuery(option), queryValues());
    m_grid->setUpdatesEnabled(false);
    m_grid->clearRows();
    const bool movements = m_movements->isChecked();
    QStringList listed;
    QStringList documents;
    // Query rows for serials 7, 7 and 9, each with a document, become a row for 7, its two
    // movements, a row for 9 and its movement. This needs the query to keep a serial's rows
    // together: if they came apart, the serial would get a second heading row. A query row with an
    // empty control adds no movement.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A serial row opens each run of one serial's rows.
        if (i == 0 || rows.at(i).idSerie != rows.at(i - 1).idSerie) {
            addSerialRow(rows.at(i));
            listed << QString::number(rows.at(i).idSerie);
        }
        if (movements && !rows.at(i).control.isEmpty()) {
            addMovementRow(rows.at(i));
            documents << rows.at(i).control;
        }
    }
    // A movement's kind ("CREDITO FISCAL") stands indented under its serial: the column holds it whole.
    m_grid->widenToTexts(u"SERIE"_qs);
    m_grid->setUpdatesEnabled(true);
    // Where a serial stands moves with the documents; nobody decides on that here.
    m_versions.setSource(m_series->Connection(), {u"Series"_qs, u"ID_SERIE"_qs, {}, {u"Existe"_qs, u"Bodega"_qs}});
    // Must name exactly the serials now in the grid, because stillAsListed later asks about them
    // by id.
    m_versions.show(listed);
    // Documents are tracked separately, since a movement row depends on two records, its serial
    // and its document. With movements switched off, no documents are recorded.
    m_documentVersions.setSource(m_series->Connection(), clsTransacciones::records());
    m_documentVersions.show(documents);
    selectCurrentSerial();
}

// After a refill, selects the row of the serial that was current before, or the first row if that
// serial is no longer listed.
void frmLISTSeries::selectCurrentSerial()
{
    if (m_grid->rowCount() == 0)
        return;
    int row = 0;
    // Without a current serial this stays empty. Serial rows hold a number in ID_SERIE, so none
    // matches and row 0 is kept.
    const QString current = m_current ? QString::number(m_current->ID_SERIE()) : QString();
    for (int at = 0; at < m_grid->rowCount(); ++at)
        if (m_grid->cellText(at, u"TYPE"_qs) == SerialKind && m_grid->cellText(at, u"ID_SERIE"_qs) == current) {
            row = at;
            break;
        }
    m_grid->selectShownRow(row);
}

// True lets the caller go on. On false the list has been refilled, so the caller must stop: row
// numbers and cell texts it took earlier may belong to other records. `stored` tells whether the
// record could still be found, and `control` is given for movements only.
bool frmLISTSeries::stillAsListed(const QString& id, bool stored, const QString& control)
{
    // The grid's cells are its own: the records' versions say whether they moved.
    const bool moved = m_versions.moved(id) || (!control.isEmpty() && m_documentVersions.moved(control));
    // Both cell lists are passed empty, so there are no texts to differ. What counts is whether
    // the record is there, with nullopt for one that is gone, and whether its version moved, which
    // is asked only for a record that still exists.
    if (SelectedRow::stillAsShown({}, stored ? std::optional(QStringList()) : std::nullopt, stored && moved))
        return true;
    refresh();
    return false;
}

void frmLISTSeries::addSerialRow(const SerialQueryRow& r)
{
    const int row = m_grid->addRow();
    // Article codes are stored right-aligned in their width: the column shows the code.
    const QString texts[] = {QString::number(r.idSerie), r.serie, r.codigoArticulo.trimmed(), r.nombreArticulo,
                             r.existe, r.bodega, r.remark2};
    // The button colour sets a serial's row apart from the movements under it.
    const QBrush face = palette().brush(QPalette::Button);
    for (int column = 0; column < 7; ++column) {
        const QString k = key(Columns[column].key);
        m_grid->setCellText(row, k, texts[column]);
        m_grid->setCellBackground(row, k, face);
    }
    m_grid->setCellText(row, u"TYPE"_qs, SerialKind);
}

// Puts a movement into the serial's columns: SERIE holds the kind of movement, CODIGOARTICULO its
// date and NOMBRE the account's name. ID_SERIE repeats the serial's id, so selecting a movement
// also finds its serial, and CONTROL identifies the document for correct.
void frmLISTSeries::addMovementRow(const SerialQueryRow& r)
{
    const int row = m_grid->addRow();
    m_grid->setCellText(row, u"ID_SERIE"_qs, QString::number(r.idSerie));
    m_grid->setCellText(row, u"SERIE"_qs, r.tipoMovimiento);
    m_grid->setCellIndent(row, u"ID_SERIE"_qs, MovementIndent);
    m_grid->setCellIndent(row, u"SERIE"_qs, MovementIndent);
    m_grid->setCellText(row, u"CODIGOARTICULO"_qs, r.fecha.toString(u"dd/MM/yyyy"_qs));
    m_grid->setCellText(row, u"NOMBRE"_qs, r.nombreCuenta);
    m_grid->setCellText(row, u"DOCUMENTO"_qs, r.numero);
    m_grid->setCellText(row, u"BODEGASALIDA"_qs, r.bodegaSalida);
    m_grid->setCellText(row, u"TYPE"_qs, MovementKind);
    m_grid->setCellText(row, u"CONTROL"_qs, r.control);
}

bool frmLISTSeries::eventFilter(QObject* watched, QEvent* event)
{
    const bool released = watched == m_grid->viewport() && event->type() == QEvent::MouseButtonRelease;
    // Enter on a row makes it current as a click does, for the keyboard.
    const bool entered = watched == m_grid && event->type() == QEvent::KeyPress
                         && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                             || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (released || entered)
        runReported(FormName + u".grdListSeries_MouseUp"_qs, [this] { takeCurrent(); });
    // Enter ends here, or the dialog would go on to press its default button. A mouse release is
    // passed on, as the grid still needs it.
    return entered || QDialog::eventFilter(watched, event);
}

void frmLISTSeries::takeCurrent()
{
    const QString id = selectedCell(u"ID_SERIE"_qs);
    // With nothing selected m_current stays as it is, so selectCurrentSerial can find the same
    // serial again once the grid has been refilled.
    if (id.isEmpty() || !m_series)
        return;
    m_current = m_series->Item(id.toInt());
}

QString frmLISTSeries::selectedCell(const QString& column) const
{
    const int row = m_grid->selectedRow();
    // With no row selected the text is empty, which matches neither kind of row; the buttons then
    // ask for a selection.
    return row < 0 ? QString() : m_grid->cellText(row, column);
}

// Looks the serial up from the row selected now, unlike m_current, which keeps the last serial
// taken.
SeriePtr frmLISTSeries::selectedSerie() const
{
    const QString id = selectedCell(u"ID_SERIE"_qs);
    return id.isEmpty() || !m_series ? nullptr : m_series->Item(id.toInt());
}

void frmLISTSeries::Edit(const SeriePtr& serie)
{
    frmOpenSerie editor(m_services.customIni, this);
    editor.setCatalog(m_series);
    editor.Edit(serie);
}

void frmLISTSeries::print()
{
    clsVirtualPrinter printer(m_services.print);
    // The report is drawn from the grid, not from a new query: filters changed since the last
    // refresh have no effect on it.
    buildSeriesReport(printer, *m_grid, m_services.companyName ? m_services.companyName() : QString(),
                      twip::ofMillimetres(m_services.reportTopMargin),
                      twip::ofMillimetres(m_services.reportBottomMargin));
    printer.PreviewA();
}

namespace {

// The serial and the document a correction or deletion is about, below its message.
QString naming(const QString& serie, const QString& document)
{
    QString text = u"\nSerie: "_qs + serie.trimmed();
    if (!document.isEmpty())
        text += u"\nDocumento: "_qs + document;
    return text;
}

// A rule of the data layer that refused the write: told in plain words, not as a program fault.
bool isRefusal(const NvError& error)
{
    constexpr qint32 refusals[] = {
        dataerr::SerialBalance, dataerr::RequiredValue, dataerr::RecordNotFound, dataerr::RecordRelated,
        dataerr::DateClosed,    dataerr::ReadOnlyPeriod, dataerr::NoAppendRight, dataerr::NoEditRight,
        dataerr::NoDeleteRight, dataerr::ChangedElsewhere};
    // An error outside this list is thrown on by refusedTold and reaches the runGuarded of the
    // button that started the action.
    return std::find(std::begin(refusals), std::end(refusals), error.number()) != std::end(refusals);
}

// Runs a write; a refusal is told with what it is about and answers false.
// A record moved since the list showed it is told in the list's words, and
// `moved` runs.
bool refusedTold(const std::function<void()>& write, const QString& about, const std::function<void()>& moved = {})
{
    try {
        write();
        return true;
    } catch (const NvError& error) {
        // Asked before isRefusal, because a changed record also has a number among the refusals.
        // In this order it gets the list's own message, and `moved` runs.
        if (SelectedRow::tellWhenChangedSinceShown(error)) {
            if (moved)
                moved();
            return false;
        }
        // Rethrows the same error, so anything that is not a refusal is not mistaken for one.
        if (!isRefusal(error))
            throw;
        prompter()->message(NvError::shownText(error.description()) + about, QString(), Prompter::Icon::Information);
        return false;
    }
}

}  // namespace

// Names the movement's document for messages: "CREDITO FISCAL" and "15" give "CREDITO FISCAL 15".
// The outer trim removes the joining blank when either part is empty.
QString frmLISTSeries::selectedDocument() const
{
    // A movement row shows the document's type in the serial column and its number beside.
    return (selectedCell(u"SERIE"_qs).trimmed() + QLatin1Char(' ') + selectedCell(u"DOCUMENTO"_qs).trimmed()).trimmed();
}

// Replaces the serial of one movement in its document. The row is first compared with the stored
// records, then the right serial is asked for and looked up, and a missing one is created if the
// user agrees. Nothing is written before the last question is answered.
void frmLISTSeries::correct()
{
    if (selectedCell(u"TYPE"_qs) != MovementKind) {
        prompter()->message(u"Seleccione un registro de movimiento"_qs, QString(), Prompter::Icon::Information);
        return;
    }
    const SeriePtr old = selectedSerie();
    const QString control = selectedCell(u"CONTROL"_qs);
    clsTransacciones& documents = m_services.documents();
    // The movement as the list showed it, before anything is asked: a serial
    // or document changed or deleted elsewhere since is told at once.
    if (!stillAsListed(selectedCell(u"ID_SERIE"_qs), old && documents.HasControl(control), control))
        return;
    // From here on `old` is used without a null test. A null one made `stored` false above, and
    // stillAsListed is relied on to answer false for it.
    const QString document = selectedDocument();
    const std::optional<QString> answer =
        prompter()->inputText(u"Ingrese la serie correcta"_qs + naming(old->Serie(), document), QString());
    // Cancelling and confirming an empty text both end here with nothing changed.
    if (!answer || answer->isEmpty())
        return;
    // The answer is looked up under the old serial's article, so the correction changes the serial
    // and not the article. An id of 0 is taken as not found.
    const QString article = old->CodigoArticulo()->CodigoArticulo();
    const qint32 id = m_series->FIND_ID(article, *answer);
    const SeriePtr replacement = id ? m_series->Item(id) : nullptr;
    const QString about = naming(*answer, document);
    if (!replacement
        && !prompter()->askNoFirst(u"la serie ingresada no existe, desea crearla?"_qs + about, QString()))
        return;
    const QString oldId = QString::number(old->ID_SERIE());
    // A new serial is stored with the correction, so a refused one leaves none
    // behind; the document is compared with the version the list showed.
    const QByteArray shown = m_documentVersions.version(control);
    // The document can change again while the questions are open, after stillAsListed has passed
    // it. Handing `shown` to the write lets that be noticed too, and the list is then refilled.
    const bool corrected = refusedTold(
        [&] {
            if (replacement)
                documents.CorregirSerieTransaccion(control, oldId, QString::number(replacement->ID_SERIE()), shown);
            else
                documents.CorregirSerieNueva(control, oldId, *answer, shown);
        },
        about, [this] { refresh(); });
    if (corrected)
        prompter()->message(u"se completo exitosamente"_qs + u"\nSerie "_qs + old->Serie().trimmed() +
                                u" cambiada por "_qs + answer->trimmed() + u" en el documento "_qs + document,
                            QString());
}

void frmLISTSeries::remove()
{
    const QString kind = selectedCell(u"TYPE"_qs);
    // An empty kind means that no row is selected; the message below tells this case from a
    // selected movement.
    if (kind != SerialKind) {
        prompter()->message(kind == MovementKind ? u"No puede eliminar un registro de movimiento"_qs
                                                 : u"Seleccione un registro de serie"_qs,
                            QString(), Prompter::Icon::Information);
        return;
    }
    const int row = m_grid->selectedRow();
    const SeriePtr serie = selectedSerie();
    // A null serial means that the listed record can no longer be found; it is treated like a
    // changed one and the list is refilled.
    if (!stillAsListed(selectedCell(u"ID_SERIE"_qs), bool(serie)))
        return;
    // A serial a document lists is refused before the question, naming the document.
    if (const std::optional<QString> document = m_series->documentListing(serie->ID_SERIE())) {
        prompter()->message(QString::fromUtf16(dataerr::RecordRelated.text) + naming(serie->Serie(), *document),
                            QString(), Prompter::Icon::Information);
        return;
    }
    const QString about = naming(serie->Serie(), QString());
    if (!prompter()->askNoFirst(u"esta seguro de eliminar el registro"_qs + about, QString()))
        return;
    // The row leaves the grid only once the data layer has removed the record; after a refusal the
    // list stays as it was. A single row is enough, as a serial that some document lists has
    // already been turned away above.
    if (refusedTold([&] { m_series->Remove(serie); }, about))
        m_grid->removeRow(row);
}

}  // namespace nv
