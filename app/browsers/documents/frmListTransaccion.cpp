/*
 * Shows a working year's documents under type and month tabs, as one of three views (sales, cash,
 * inventory), and passes commands on the selected rows to that view's editor. MainCatalog must
 * supply the collection before a view is opened; open then sets m_view and m_rows, from which the
 * tabs, the query conditions, the editor and the row layout follow. FillList fetches keys alone
 * and leaves the rows to be read as they come into view, while the collection's events patch
 * single rows in between. On a change of year the list and the editors are bound anew by separate
 * handlers, so the editors follow even when the list is hidden.
 */
#include "app/browsers/documents/frmListTransaccion.h"

#include "app/browsers/FilterChoices.h"
#include "app/browsers/PeriodTabs.h"
#include "app/browsers/frmdlgEstadisticas.h"
#include "app/documents/common/BrowserSelection.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/SerialAnnex.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/PatternFormat.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "platform/errors/ReportedStep.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTabBar>

namespace nv {

namespace {

const QString Window = QStringLiteral("frmListTransaccion");
const QString AllTypes = QStringLiteral("tab0");
// The clipboard code of documents.
constexpr qint16 DocumentClip = 5;
// Width to which a pasted document's number is cut and padded.
constexpr int NumberWidth = 8;

// What differs between the views on screen. tabSetting names the entry under "Preferences" that
// keeps the last type tab. open sorts column 1 as a date and the last column as an amount, so each
// column list must keep those two places.
struct ViewSpec {
    QString caption;
    QString tabSetting;
    QList<LayoutColumn> columns;
};

// The specs are function statics, built once, so the returned reference stays valid. A view other
// than cash and inventory, None included, gets the sales spec.
const ViewSpec& specOf(DocumentView view)
{
    static const ViewSpec sales{QStringLiteral("VENTAS"), QStringLiteral("TabVentas"),
                                {{{}, QStringLiteral("TRA"), 5, 0},
                                 {{}, QStringLiteral("Fecha"), 16, 0},
                                 {{}, QStringLiteral("# Doc."), 12, 1},
                                 {{}, QStringLiteral("Vendedor"), 12, 0},
                                 {{}, QStringLiteral("Cliente"), 37, 0},
                                 {{}, QStringLiteral("Total"), 15, 1}}};
    static const ViewSpec cash{QStringLiteral("EFECTIVOS"), QStringLiteral("TabEfectivos"),
                               {{{}, QStringLiteral("Cuenta"), 10, 0},
                                {{}, QStringLiteral("Fecha"), 13, 0},
                                {{}, QStringLiteral("# Doc."), 10, 1},
                                {{}, QStringLiteral("Rubro"), 20, 0},
                                {{}, QStringLiteral("Nombre"), 30, 0},
                                {{}, QStringLiteral("Valor"), 15, 1}}};
    static const ViewSpec inventory{QStringLiteral("TRANSACCIONES"), QStringLiteral("TabTransacciones"),
                                    {{{}, QStringLiteral("Trans."), 15, 0},
                                     {{}, QStringLiteral("Fecha"), 15, 0},
                                     {{}, QStringLiteral("# Doc."), 15, 1},
                                     {{}, QStringLiteral("Cliente"), 35, 0},
                                     {{}, QStringLiteral("Total"), 15, 1}}};
    switch (view) {
    case DocumentView::Cash: return cash;
    case DocumentView::Inventory: return inventory;
    default: return sales;
    }
}

// Fields offered by the filter dialog. The cash view swaps the first two for its own account and
// flow columns; the others are common to all views. Total has no column of its own and is given as
// an expression: gross 100, exempt 20, tax 13 and discount 5 make 128.
QList<FilterField> filterFields(DocumentView view)
{
    using K = browsers::frmdlgFilter;
    const bool cash = view == DocumentView::Cash;
    const FilterField total{QStringLiteral("Total"), {}, K::Number,
                            QStringLiteral("ValorBruto+ValorExento+ValorImpuesto-ValorDescuento"), true};
    const FilterField tax{QStringLiteral("(ValorImpuesto)"), QStringLiteral("ValorImpuesto"), K::Number, {}, true};
    const auto text = [](const QString& caption, const QString& column) {
        return FilterField{caption, column, K::Text, {}, false};
    };
    const auto date = [](const QString& caption, const QString& column) {
        return FilterField{caption, column, K::Date, {}, false};
    };
    return {text(cash ? QStringLiteral("Codigo Cuenta") : QStringLiteral("Tipo Documento"),
                 cash ? QStringLiteral("CuentaEfectivo") : QStringLiteral("Codigo")),
            text(cash ? QStringLiteral("Codigo Flujo") : QStringLiteral("Codigo Bodega"),
                 cash ? QStringLiteral("CodigoFlujo") : QStringLiteral("Bodega")),
            date(QStringLiteral("Fecha"), QStringLiteral("Fecha")),
            text(QStringLiteral("Documento"), QStringLiteral("Numero")),
            text(QStringLiteral("Forma de pago"), QStringLiteral("Formapago")),
            text(QStringLiteral("Cuenta"), QStringLiteral("Cuenta")),
            text(QStringLiteral("Concepto"), QStringLiteral("Concepto")),
            total,
            tax,
            text(QStringLiteral("Usuario"), QStringLiteral("User")),
            date(QStringLiteral("Fecha Edicion"), QStringLiteral("DateEdit"))};
}

QString amountText(const Currency& amount)
{
    return groupedAmountText(amount);
}

// Groups thousands: 12345 becomes "12,345".
QString countText(qint64 count)
{
    return formatByPattern(QString::number(count), QStringLiteral("#,##0"));
}

}  // namespace

frmListTransaccion::frmListTransaccion(QWidget* parent)
    : MonthListWindow(parent)
{
    setObjectName(Window);
    setButtons({{QStringLiteral("Command1"), QStringLiteral("Adicionar"), [this] { Add(); }},
                {QStringLiteral("Command2"), QStringLiteral("Abrir"), [this] { Edit(); }},
                {QStringLiteral("Command3"), QStringLiteral("Eliminar"), [this] { Remove(); }},
                {QStringLiteral("Command7"), QStringLiteral("Anular"), [this] { Anular(); }},
                {QStringLiteral("Command5"), QStringLiteral("Imprimir"), [this] { PrintDocument(); }},
                {QStringLiteral("Command6"), QStringLiteral("Recodificar"), [this] { ChangeHeader(); }},
                {QStringLiteral("Command4"), QStringLiteral("Cerrar"), [this] { hideWindow(); }}});
    setMinimumTwips(9000 - 100, 5000 - 400);
    setRecordSource(clsTransacciones::records());
    // Editors follow a change of year whether or not the list is shown.
    if (const auto& tavex = basMainSystem().gNorvanta)
        connect(tavex.get(), &clsNorvanta::defaultChanged, this,
                [this](const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno) {
                    guarded([&] { rebindEditors(anno); });
                });
}

frmListTransaccion::~frmListTransaccion()
{
    // The published selection lives outside the window, so it is emptied here lest it go on
    // describing a list that no longer exists.
    BrowserSelection::set({});
}

// Binds the list to another collection, or to none. The row layout is rebuilt only once a view has
// been opened; before that, open does it.
void frmListTransaccion::MainCatalog(clsTransacciones* documents)
{
    // Without this the former collection's events would still change rows that now belong to the
    // new one.
    if (m_documents)
        disconnect(m_documents, nullptr, this, nullptr);
    m_documents = documents;
    if (!m_documents)
        return;
    connect(m_documents, &clsTransacciones::NewItem, this,
            [this](const TransaccionPtr& document) { guarded([&] { documentAdded(document); }); });
    connect(m_documents, &clsTransacciones::ChangeItem, this,
            [this](const TransaccionPtr& document) { guarded([&] { documentChanged(document); }); });
    connect(m_documents, &clsTransacciones::RemoveItem, this,
            [this](const TransaccionPtr& document) { guarded([&] { documentRemoved(document); }); });
    // The collection can be destroyed before the window; clearing the pointer keeps the null tests
    // in the other methods true.
    connect(m_documents, &QObject::destroyed, this, [this] { m_documents = nullptr; });
    if (m_view != DocumentView::None)
        m_rows = DocumentRows::of(m_view, *m_documents);
}

void frmListTransaccion::ListVentas()
{
    open(DocumentView::Sales);
}

void frmListTransaccion::ListEfectivos()
{
    open(DocumentView::Cash);
}

void frmListTransaccion::ListTransacciones()
{
    open(DocumentView::Inventory);
}

// Switches the window to a view and shows it. Throws ObjectNotSet until MainCatalog has supplied a
// collection.
void frmListTransaccion::open(DocumentView view)
{
    if (!m_documents)
        throw NvError::runtime(rt::ObjectNotSet, Window);
    // Set before the tabs are opened, since codeTabs, viewCondition and FillList all depend on the
    // view and its row layout.
    m_view = view;
    m_rows = DocumentRows::of(view, *m_documents);
    // The editor works on the same collection as the list; the cash editor also gets the journal.
    if (DocumentEditor* bound = DocumentEditors::of(view)) {
        bound->setMainCatalog(m_documents);
        if (view == DocumentView::Cash)
            bound->setContabCatalog(m_journal);
    }
    const ViewSpec& spec = specOf(view);
    setWindowTitle(spec.caption);
    setColumns(spec.columns);
    // Dates and totals sort by value, not by their shown text.
    rows().setColumnOrder(1, ListRowsModel::ColumnOrder::Date);
    // The total is the last column in each spec: index 5 for sales and cash, 4 for inventory.
    rows().setColumnOrder(int(spec.columns.size()) - 1, ListRowsModel::ColumnOrder::Amount);
    // Restores the tab that storeTypeTab saved for this view, or "tab0" when none is saved.
    openOnTabs(SettingsStore(installPaths()).value(QStringLiteral("Preferences"), spec.tabSetting, AllTypes));
    showIn(basMainSystem().gMainWindow);
    resizeTwips(8355, 5580);
    // The thirteen month tabs whole where the main window has room.
    widenFor(monthTabs());
    publishSelection();
}

// Pairs of code and caption for the type tabs: the cash accounts in the cash view, otherwise the
// document types whose Gui is 1 for sales or 0 for inventory. Uses m_documents untested, so a
// collection must be set.
QList<std::pair<QString, QString>> frmListTransaccion::codeTabs() const
{
    QList<std::pair<QString, QString>> codes;
    if (m_view == DocumentView::Cash) {
        for (const auto& account : m_documents->Efectivos())
            codes.append({account->Efectivo(), account->Nombre().trimmed()});
        return codes;
    }
    const qint16 gui = m_view == DocumentView::Sales ? 1 : 0;
    for (const auto& type : m_documents->TipoTransacciones()) {
        // An inventory type without a name gets no tab; a sales type always does.
        if (type->Gui() == gui && (gui == 1 || !type->Nombre().trimmed().isEmpty()))
            codes.append({type->Codigo(), type->Nombre().trimmed()});
    }
    return codes;
}

void frmListTransaccion::codeChosen()
{
    publishSelection();
}

// The condition common to the fill and the search for the latest month. The cash view on the tab
// of account "A1" gives Gui = 2 and CuentaEfectivo = "A1"; with a blank code only the Gui test
// remains. Trimming serves the blank test alone: the comparison takes the code as it stands. shows
// applies the same rules to a document in memory, so change the two together.
ListFilter frmListTransaccion::viewCondition() const
{
    ListFilter condition;
    condition.where(QStringLiteral("Gui"), ListFilter::Equal,
                    Value(qint64(m_view == DocumentView::Sales ? 1 : m_view == DocumentView::Cash ? 2 : 0)));
    if (!selectedCode().trimmed().isEmpty())
        condition.where(m_view == DocumentView::Cash ? QStringLiteral("CuentaEfectivo") : QStringLiteral("Codigo"),
                        ListFilter::Equal, Value(selectedCode()));
    return condition;
}

// Month, 1 to 12, of the newest document under the current view and type tab; 0 when there is none
// or nothing is bound yet.
int frmListTransaccion::latestMonth() const
{
    if (!m_documents || !m_rows)
        return 0;
    const QDate latest = latestDocumentDate(*m_documents, viewCondition());
    return latest.isValid() ? latest.month() : 0;
}

void frmListTransaccion::FillList()
{
    // A filter governs one fill, also when the fill fails.
    const ListFilter userFilter = std::exchange(m_pendingFilter, {});
    if (!m_documents || !m_rows)
        return;
    ListFilter condition = viewCondition();
    // Month 0 adds no condition, so the whole year is listed.
    if (selectedMonth() > 0)
        condition.andAlso(documentMonth(m_documents->yearContext().workingYear(), selectedMonth()));
    condition.andAlso(userFilter);
    // Emptied before the query, so a fill that fails leaves no rows of the previous tab behind.
    rows().setRows({});
    FillProgress progress(0);
    QStringList keys = documentListKeys(*m_documents, condition);
    // The list identifies rows by rowKey(CONTROL); DocumentRows::control turns such a key back
    // wherever a document has to be read.
    for (QString& key : keys)
        key = DocumentRows::rowKey(key);
    // The list keeps the keys; the rows shown are read by key as they come into view.
    rows().setKeys(keys, [documents = QPointer<clsTransacciones>(m_documents), shape = *m_rows](
                             const QStringList& wanted, bool) {
        // This runs after FillList has returned, so it holds its own copy of the row layout and a
        // guarded pointer to the collection, and uses nothing of the window.
        std::vector<ListRow> read;
        // A collection gone with its year has no rows to give.
        if (!documents)
            return read;
        QStringList controls;
        controls.reserve(wanted.size());
        for (const QString& key : wanted)
            controls << DocumentRows::control(key);
        for (const DocumentListRow& document : documentListRows(*documents, controls))
            read.push_back(shape.row(document));
        return read;
    });
}

void frmListTransaccion::storeTypeTab() const
{
    // Without a view, specOf would answer with the sales spec and the sales view's saved tab would
    // be overwritten.
    if (m_view == DocumentView::None)
        return;
    guarded([this] {
        SettingsStore(installPaths())
            .setValue(QStringLiteral("Preferences"), specOf(m_view).tabSetting,
                      keyOfTab(*typeTabs()));
    });
}

// Tells code outside the window whether the list is shown, which view it has and which type tab is
// current. It is a snapshot, so it has to be published again whenever one of these changes.
void frmListTransaccion::publishSelection() const
{
    BrowserSelection::set({isShown(), m_view, keyOfTab(*typeTabs()),
                           typeTabs()->tabText(typeTabs()->currentIndex())});
}

void frmListTransaccion::showEvent(QShowEvent* event)
{
    BrowserWindow::showEvent(event);
    publishSelection();
}

void frmListTransaccion::hideEvent(QHideEvent* event)
{
    BrowserWindow::hideEvent(event);
    // Saved on hiding as well as on closing, so that either way of leaving the list keeps the tab.
    storeTypeTab();
    BrowserSelection::set({});
}

void frmListTransaccion::closeEvent(QCloseEvent* event)
{
    BrowserWindow::closeEvent(event);
    // The base class may have refused the close; then the window stays, and its editor must stay
    // too.
    if (!event->isAccepted())
        return;
    storeTypeTab();
    if (DocumentEditor* bound = DocumentEditors::contains(m_view) ? DocumentEditors::of(m_view) : nullptr)
        bound->hideEditor();
}

// The editor has the last word: its settleUnsaved can hold the window open. A view without an
// editor closes freely.
bool frmListTransaccion::mayClose()
{
    DocumentEditor* bound = DocumentEditors::contains(m_view) ? DocumentEditors::of(m_view) : nullptr;
    return !bound || bound->settleUnsaved();
}

// The current view's editor for a command the user gave; when there is none it shows the notice
// and returns null, and callers then stop quietly.
DocumentEditor* frmListTransaccion::editor() const
{
    DocumentEditor* bound = DocumentEditors::of(m_view);
    if (!bound)
        DocumentEditors::notAvailable();
    return bound;
}

TransaccionPtr frmListTransaccion::selectedDocument() const
{
    const QString key = commandKey();
    return key.isEmpty() || !m_documents ? nullptr : m_documents->Item(DocumentRows::control(key));
}

// Common path of the commands on one selected document. runAsShown gets the row's key, the
// document, a way to read the row again, and the step to run.
void frmListTransaccion::onSelectedAsShown(
    const std::function<void(DocumentEditor&, const TransaccionPtr&)>& operation)
{
    const QString key = selectedKey();
    // The document is read before its row, so that a change between the two reads shows.
    const TransaccionPtr document = selectedDocument();
    runAsShown(key, document.get(), [&] { return rows().readAgain(key); }, [&] {
        // m_current and the editor are touched only inside this step, so both stay as they were if
        // the step is not run.
        m_current = document;
        if (DocumentEditor* bound = editor())
            operation(*bound, document);
    });
}

// A new document needs no selection, so this goes straight to the editor.
void frmListTransaccion::Add()
{
    if (DocumentEditor* bound = editor())
        bound->Add();
}

void frmListTransaccion::Edit()
{
    onSelectedAsShown([](DocumentEditor& bound, const TransaccionPtr& document) { bound.Edit(document); });
}

void frmListTransaccion::Remove()
{
    onSelectedAsShown([](DocumentEditor& bound, const TransaccionPtr& document) { bound.Remove(document); });
}

void frmListTransaccion::ChangeHeader()
{
    onSelectedAsShown([](DocumentEditor& bound, const TransaccionPtr& document) { bound.ChangeHeader(document); });
}

void frmListTransaccion::Anular()
{
    onSelectedAsShown([](DocumentEditor& bound, const TransaccionPtr& document) { bound.Anular(document); });
}

bool frmListTransaccion::hasCambiarNumero() const
{
    // Asks through contains rather than editor(), so that a mere query never brings up the notice
    // that no editor is available.
    const DocumentEditor* bound = DocumentEditors::contains(m_view) ? DocumentEditors::of(m_view) : nullptr;
    return bound && bound->hasCambiarNumero();
}

void frmListTransaccion::CambiarNumero()
{
    if (!hasCambiarNumero())
        return;
    onSelectedAsShown([](DocumentEditor& bound, const TransaccionPtr& document) {
        runReported(Window, [&] { bound.CambiarNumero(document); });
    });
}

void frmListTransaccion::Copy()
{
    const auto& clipboard = basMainSystem().gClipboard;
    if (!clipboard || !m_documents)
        return;
    // Cleared only after the tests above, so a copy without a collection leaves the clipboard as
    // it was. A selected document that can no longer be read is left out.
    clipboard->Clear();
    for (const QString& key : selectedKeys()) {
        m_current = m_documents->Item(DocumentRows::control(key));
        if (m_current)
            clipboard->Append(AppClipboard::MakeItem(DocumentClip, m_current));
    }
}

// Pastes the clipboard's items in order, counting from 1. An item that is not a document is
// reported and passed over, but a document that pasteOne turns down ends the whole paste.
void frmListTransaccion::Paste()
{
    const auto clipboard = basMainSystem().gClipboard;
    if (!clipboard || !m_documents)
        return;
    for (int position = 1; position <= clipboard->Count(); ++position) {
        const AppClipboard::Item& item = clipboard->item(position);
        if (item.type != DocumentClip || !item.holds<clsTransaccion>()) {
            prompter()->message(QStringLiteral("No puede pegarlo en este lugar"), QString(), Prompter::Icon::Warning,
                                Prompter::Buttons::Ok);
            continue;
        }
        if (!pasteOne(item.as<clsTransaccion>()))
            return;
    }
}

// Renumbers the document, moves it to the shown month, checks it and hands it to the collection.
// Returns false when the paste should stop.
bool frmListTransaccion::pasteOne(const TransaccionPtr& document)
{
    // The clipboard holds the object itself: a paste renumbers it for the next one too.
    const QString numero = (QStringLiteral("C") + document->Numero().trimmed()).trimmed();
    // "123" becomes "C123" padded on the left to eight places, and a second paste gives "CC123".
    // "12345678" becomes "C1234567": the cut drops the last digit.
    document->setNumero(numero.left(NumberWidth).rightJustified(NumberWidth, QLatin1Char(' ')));
    // The object still carries the CONTROL of the document it was copied from, so it needs one of
    // its own.
    document->setCONTROL(m_documents->GetCorrel());
    // On a month tab the date keeps its day and year: 15 March pasted under June becomes 15 June.
    // 31 January under February is no valid date and raises InvalidArgument; unless the outcome is
    // Leave, the paste goes on with the old date.
    if (selectedMonth() >= 1 && selectedMonth() <= 12) {
        const StepOutcome moved = runReported(Window, [&] {
            const QDate date(document->Fecha().year(), selectedMonth(), document->Fecha().day());
            if (!date.isValid())
                throw NvError::runtime(rt::InvalidArgument, Window);
            document->setFecha(date);
        });
        if (moved.end == StepOutcome::Leave)
            return false;
    }
    const int year = m_documents->yearContext().workingYear();
    // A working year of 0 switches this test off.
    if (year != 0 && document->Fecha().year() != year) {
        prompter()->message(QStringLiteral("La fecha del documento no pertenece al año de trabajo"), QString(),
                            Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return false;
    }
    const auto& type = document->Codigo();
    // Sales (1) and cash (2) documents are refused whichever view is shown; a document without a
    // type passes.
    if (type && (type->Gui() == 1 || type->Gui() == 2)) {
        prompter()->message(QStringLiteral("No es posible pegar este tipo de documento"), QString(),
                            Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return false;
    }
    const QString account = document->Cuenta() ? document->Cuenta()->Cuenta() : QString();
    // Looked up by type, number and account together, with the new number already set; a missing
    // type or account counts as empty text.
    if (m_documents->Find(type ? type->Codigo() : QString(), document->Numero(), account)) {
        prompter()->message(QStringLiteral("El documento ya existe"), QString(), Prompter::Icon::Warning,
                            Prompter::Buttons::Ok);
        return false;
    }
    return runReported(Window, [&] { m_documents->Paste(document); }).end != StepOutcome::Leave;
}

void frmListTransaccion::Filter()
{
    const QList<FilterField> fields = filterFields(m_view);
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(this);
    offerFilterFields(dialog, fields);
    const bool accepted = dialog.showModal() == 1;
    // Cleared before the answer is looked at, so a cancelled dialog leaves no filter waiting for
    // the next fill.
    m_pendingFilter = {};
    if (!accepted)
        return;
    // Filled only if reading the choices ran through; the early return keeps the dereference below
    // from meeting an empty optional.
    std::optional<ListFilter> filter;
    if (!runReported(Window, [&] {
             filter = filterOfChoices(dialog, fields, TextEquality::ContainsLiteral, UnreadNumber::LeaveOut);
         }).ran())
        return;
    m_pendingFilter = *filter;
    // FillList takes the filter and clears it, so the next change of tab lists without it.
    FillList();
}

void frmListTransaccion::Totalizar()
{
    Currency bruto, exento, descuento, impuesto, saldo;
    qint64 count = 0;
    for (const QString& key : selectedKeys()) {
        // Counted before the tests below, so the figure shown is the number of selected rows.
        ++count;
        if (rows().cell(rows().rowOf(key), 0).trimmed().isEmpty() || !m_documents)
            continue;
        // The header alone: totals need no lines.
        if (const TransaccionPtr document = m_documents->GetHeader(DocumentRows::control(key))) {
            bruto += document->ValorBruto();
            exento += document->ValorExento();
            descuento += document->ValorDescuento();
            impuesto += document->ValorImpuesto();
            saldo += document->Saldo();
        }
    }
    if (m_view == DocumentView::None)
        return;
    frmdlgEstadisticas box(this);
    // The cash view shows the count and the sum of ValorBruto alone; the other views show all five
    // sums.
    if (m_view == DocumentView::Cash) {
        box.setRow(2, QStringLiteral("Registros Totalizados: "), countText(count));
        box.setRow(4, QStringLiteral("Total Abonos"), amountText(bruto));
    } else {
        box.setRow(1, QStringLiteral("Registros Totalizados: "), countText(count));
        box.setRow(2, QStringLiteral("Total bruto"), amountText(bruto));
        box.setRow(3, QStringLiteral("Total exento"), amountText(exento));
        box.setRow(4, QStringLiteral("Total descuento"), amountText(descuento));
        box.setRow(5, QStringLiteral("Total Impuesto"), amountText(impuesto));
        box.setRow(6, QStringLiteral("Total Saldo"), amountText(saldo));
    }
    box.exec();
}

// Prints the selected documents one after another, with a single confirmation for them all. A
// document that cannot be read is skipped, and a Leave outcome ends the run.
void frmListTransaccion::PrintDocument()
{
    if (!confirmPrint(QStringLiteral("Esta seguro de imprimir")))
        return;
    DocumentEditor* bound = nullptr;
    bool asked = false;
    bool annex = false;
    for (const QString& key : selectedKeys()) {
        m_current = m_documents ? m_documents->Item(DocumentRows::control(key)) : nullptr;
        if (!m_current)
            continue;
        // Fetched once, at the first document that can be read, so an empty selection brings up no
        // notice about a missing editor.
        if (!bound && !(bound = editor()))
            return;
        // Only a document whose articles use serials has an annex to print.
        if (!asked && m_current->Codigo() && m_current->Codigo()->AppInventario() && usesSerials(*m_current)) {
            annex = prompter()->askYesNo(QStringLiteral("Desea imprimir detalle series?"), QString());
            // The question is put once, and its answer holds for the rest of the run.
            asked = true;
        }
        // A pointer of its own keeps the document the same for the whole print, even if m_current
        // changes meanwhile.
        const TransaccionPtr document = m_current;
        const StepOutcome printed = runReported(Window, [&] {
            bound->PrintItem(document);
            if (annex)
                bound->PRINT_DETALLE_SERIES_RANGOS(document);
        });
        if (printed.end == StepOutcome::Leave)
            return;
    }
}

void frmListTransaccion::PreviewDocument()
{
    // Held until the method ends, so it covers each PrintItem call below. Unlike PrintDocument,
    // this asks neither for confirmation nor about serials.
    const FormPreview toPreview;
    DocumentEditor* bound = nullptr;
    for (const QString& key : selectedKeys()) {
        m_current = m_documents ? m_documents->Item(DocumentRows::control(key)) : nullptr;
        if (!m_current)
            continue;
        if (!bound && !(bound = editor()))
            return;
        const TransaccionPtr document = m_current;
        if (runReported(Window, [&] { bound->PrintItem(document); }).end == StepOutcome::Leave)
            return;
    }
}

// Decides for a document in memory whether the current tabs list it, without a query. With the
// March tab open, a document of 15 April is turned down; month 0 takes any month. The user's
// filter plays no part here.
bool frmListTransaccion::shows(const clsTransaccion& document) const
{
    if (!m_rows)
        return false;
    const auto& type = document.Codigo();
    // A document without a type takes the Gui that the row layout gives for an empty code.
    const qint16 gui = type ? type->Gui() : m_rows->guiOf(QString());
    if (!m_rows->listsGui(gui))
        return false;
    if (selectedMonth() != 0 && document.Fecha().month() != selectedMonth())
        return false;
    if (selectedCode().trimmed().isEmpty())
        return true;
    if (m_view == DocumentView::Cash)
        return document.CuentaEfectivo() && document.CuentaEfectivo()->Efectivo() == selectedCode();
    return type && type->Codigo() == selectedCode();
}

void frmListTransaccion::documentAdded(const TransaccionPtr& document)
{
    // shows is false without a row layout, so m_rows can be used here untested.
    if (shows(*document))
        rows().putRow(m_rows->row(*document));
}

void frmListTransaccion::documentChanged(const TransaccionPtr& document)
{
    const QString key = DocumentRows::rowKey(document->CONTROL());
    // Only rows already listed are followed; a document that a change brings under the shown tab
    // appears with the next fill.
    if (rows().rowOf(key) < 0 || !m_rows)
        return;
    // A document moved to another month leaves a month tab; "Todos" keeps it.
    if (selectedMonth() != 0 && document->Fecha().month() != selectedMonth()) {
        rows().removeRowOf(key);
        return;
    }
    if (document->Codigo() && m_rows->listsGui(document->Codigo()->Gui()))
        rows().updateRow(m_rows->row(*document));
}

void frmListTransaccion::documentRemoved(const TransaccionPtr& document)
{
    rows().removeRowOf(DocumentRows::rowKey(document->CONTROL()));
}

// Moves the editors of all three views to the new year, not just the one on screen, since each may
// hold documents of the old year. A null year changes nothing.
void frmListTransaccion::rebindEditors(const std::shared_ptr<clsAnno>& anno)
{
    if (!anno)
        return;
    for (const DocumentView view : {DocumentView::Sales, DocumentView::Cash, DocumentView::Inventory}) {
        if (DocumentEditor* each = DocumentEditors::of(view))
            each->yearChanged(&clsTransacciones::of(*anno), &clsPartidas::of(*anno));
    }
}

void frmListTransaccion::yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno)
{
    if (!anno)
        return;
    // Both collections are replaced before the month is chosen, because latestMonth and FillList
    // read m_documents.
    MainCatalog(&clsTransacciones::of(*anno));
    ContabCatalog(&clsPartidas::of(*anno));
    // The type tabs stay those of the year the view was opened in.
    monthOfNewYear();
}

}  // namespace nv
