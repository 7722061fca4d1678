#include "app/ledger/frmListPartidaContable.h"

#include "app/browsers/FilterChoices.h"
#include "app/browsers/frmdlgEstadisticas.h"
#include "app/ledger/LedgerWindows.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerListings.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"
#include "reports/engine/ReportServices.h"

#include <QMdiSubWindow>

namespace nv {

namespace {

// The clipboard code of journal entries.
constexpr qint16 EntryClip = 9;

const QList<FilterField>& entryFilterFields()
{
    static const QList<FilterField> fields{
        {QStringLiteral("Tipo"), QStringLiteral("Tipo"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Partida"), {}, browsers::frmdlgFilter::Number, QStringLiteral("CAST(Partida AS REAL)"), false},
        {QStringLiteral("Fecha"), QStringLiteral("Fecha"), browsers::frmdlgFilter::Date, {}, false},
        {QStringLiteral("Concepto"), QStringLiteral("Congra"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Valor"), QStringLiteral("Cargos"), browsers::frmdlgFilter::Number, {}, true},
        {QStringLiteral("Usuario"), QStringLiteral("User"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Fecha Edicion"), QStringLiteral("DateEdit"), browsers::frmdlgFilter::Date, {}, false},
    };
    return fields;
}

// One row of the list, whether a fill or an event writes it: "Valor" is the
// debit total, the column the filter's "Valor" compares.
ListRow entryRow(const EntryListRow& entry)
{
    return {BrowserWindow::rowKey(entry.control),
            {entry.typeName, entry.number, shortDate(entry.fecha), entry.congra, amountText(entry.cargos)},
            false,
            entry.cargos != entry.abonos};
}

// The same day in another month of another year; a day the month lacks becomes its last.
QDate movedDate(const QDate& date, int year, int month)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(date.day(), first.daysInMonth()));
}

}  // namespace

frmListPartidaContable::frmListPartidaContable(QWidget* parent)
    : MonthListWindow(parent)
{
    setObjectName(QStringLiteral("frmListPartidaContable"));
    setButtons({{QStringLiteral("Command1"), QStringLiteral("Adicionar"), [this] { Add(); }},
                {QStringLiteral("Command2"), QStringLiteral("Abrir"), [this] { Edit(); }},
                {QStringLiteral("Command3"), QStringLiteral("Eliminar"), [this] { Remove(); }},
                // Alt+V stays the menu's "Ventanas".
                {QStringLiteral("Command6"), QStringLiteral("Vista &Previa"), [this] { PreviewDocument(); }},
                {QStringLiteral("Command5"), QStringLiteral("Imprimir"), [this] { PrintDocument(); }},
                {QStringLiteral("Command4"), QStringLiteral("Cerrar"), [this] { hideWindow(); }}});
    setMinimumTwips(7850 - 100, 5000 - 400);
    setRecordSource(clsPartidas::records());
}

frmListPartidaContable::~frmListPartidaContable()
{
    if (m_editor)
        m_editor->disposeLater();
}

void frmListPartidaContable::ListCatalog(clsPartidas* journal)
{
    bind(journal);
    setWindowTitle(QStringLiteral("Partidas contables"));
    setColumns({{{}, QStringLiteral("Tipo"), 10, 0},
                {{}, QStringLiteral("Partida"), 12, 0},
                {{}, QStringLiteral("Fecha"), 16, 0},
                {{}, QStringLiteral("Concepto"), 42, 0},
                {{}, QStringLiteral("Valor"), 15, 1}});
    openOnTabs(SettingsStore(installPaths())
                   .value(QStringLiteral("Preferences"), QStringLiteral("TabPartidas"), QStringLiteral("tab0")));
    showIn(basMainSystem().gMainWindow);
    resizeTwips(7850, 5000);
}

QList<std::pair<QString, QString>> frmListPartidaContable::codeTabs() const
{
    QList<std::pair<QString, QString>> codes;
    if (m_journal)
        for (const EntryTypeRow& type : entryTypeRows(m_journal->TipoPartidas()))
            codes.append({type.code, type.name});
    return codes;
}

int frmListPartidaContable::latestMonth() const
{
    return m_journal ? latestEntryMonth(*m_journal) : 0;
}

void frmListPartidaContable::bind(clsPartidas* journal)
{
    if (m_journal)
        disconnect(m_journal, nullptr, this, nullptr);
    m_journal = journal;
    connect(m_journal, &clsPartidas::NewItem, this, [this](const std::shared_ptr<clsPartida>& entry) {
        if (shows(*entry))
            putEntry(*entry);
    });
    connect(m_journal, &clsPartidas::ChangeItem, this, &frmListPartidaContable::entryChanged);
    connect(m_journal, &clsPartidas::RemoveItem, this,
            [this](const std::shared_ptr<clsPartida>& entry) { rows().removeRowOf(rowKey(entry->CONTROL())); });
    if (!m_editor) {
        m_editor = new frmOpenPartida;
        if (const frmMainSystem* main = basMainSystem().gMainWindow)
            m_editor->attachTo(main->mdiArea());
    }
    m_editor->setMainCatalog(journal);
}

void frmListPartidaContable::FillList()
{
    if (!m_journal)
        return;
    ListFilter condition;
    if (selectedMonth() > 0)
        condition = entryMonth(*m_journal, selectedMonth());
    condition.andAlso(m_pendingFilter);
    if (!selectedCode().trimmed().isEmpty())
        condition.where(QStringLiteral("Tipo"), ListFilter::Equal, Value(selectedCode()));
    // A filter governs one fill, also when the fill fails.
    m_pendingFilter = {};
    rows().setRows({});
    FillProgress progress(0, false);
    // The list keeps the keys (as its rows' keys: the entries' own after the
    // rows' prefix); the rows shown are read by key as they come into view.
    m_shownCondition = condition;
    const QStringList keys = entryListKeys(*m_journal, condition, rowKey({}));
    rows().setKeys(keys, [journal = QPointer<clsPartidas>(m_journal)](const QStringList& wanted, bool) {
        // A journal gone with its year has no rows to give.
        return journal ? entryRows(*journal, wanted) : std::vector<ListRow>();
    });
}

std::vector<ListRow> frmListPartidaContable::entryRows(const clsPartidas& journal, const QStringList& keys)
{
    // The list runs by date, not by key: a stretch of keys is no stretch of rows.
    QStringList controls;
    for (const QString& key : keys)
        controls << recordKey(key);
    std::vector<ListRow> read;
    for (const EntryListRow& entry : entryListRowsOf(journal, controls))
        read.push_back(entryRow(entry));
    return read;
}

bool frmListPartidaContable::shows(const clsPartida& entry) const
{
    // The rows of the events follow the same month and type as the fill.
    return (selectedMonth() == 0 || entry.Fecha().month() == selectedMonth())
           && (selectedCode().trimmed().isEmpty() || entry.Tipo() == selectedCode());
}

void frmListPartidaContable::putEntry(const clsPartida& entry)
{
    // The stored entry read as a fill reads it, so the row is the one a fill would show.
    ListFilter byKey;
    byKey.where(QStringLiteral("Control"), ListFilter::Equal, Value(entry.CONTROL()));
    // It stands where a fill would put it, as on every other workstation.
    for (const EntryListRow& stored : entryListRows(*m_journal, byKey))
        rows().putRowAt(entryRow(stored), entryListPlace(*m_journal, m_shownCondition, stored.control));
}

void frmListPartidaContable::entryChanged(const std::shared_ptr<clsPartida>& entry)
{
    const QString key = rowKey(entry->CONTROL());
    if (rows().rowOf(key) < 0)
        return;
    if (shows(*entry))
        putEntry(*entry);
    else
        rows().removeRowOf(key);
}

std::shared_ptr<clsPartida> frmListPartidaContable::selectedEntry() const
{
    const QString key = commandKey();
    return key.isEmpty() || !m_journal ? nullptr : m_journal->Item(recordKey(key));
}

QList<std::shared_ptr<clsPartida>> frmListPartidaContable::selectedEntries() const
{
    QList<std::shared_ptr<clsPartida>> entries;
    for (const QString& key : commandKeys()) {
        if (auto entry = m_journal->Item(recordKey(key)))
            entries << entry;
    }
    return entries;
}

void frmListPartidaContable::Add()
{
    if (!m_editor)
        return;
    m_editor->Add(QString());
    // The editor proposes the type of the chosen tab, the first type under "Todos".
    if (m_editor->isShown())
        m_editor->selectType(selectedCode());
}

void frmListPartidaContable::Edit()
{
    onSelectedAsShown([this](const std::shared_ptr<clsPartida>& entry) { m_editor->Edit(entry, false, false); });
}

void frmListPartidaContable::Remove()
{
    onSelectedAsShown([this](const std::shared_ptr<clsPartida>& entry) { m_editor->Remove(entry); });
}

void frmListPartidaContable::onSelectedAsShown(const std::function<void(const std::shared_ptr<clsPartida>&)>& command)
{
    if (!m_editor)
        return;
    const QString key = selectedKey();
    // The entry is read before its row, so that a change between the two reads shows.
    const auto entry = selectedEntry();
    runAsShown(key, entry.get(), [&] { return rows().readAgain(key); }, [&] { command(entry); });
}

void frmListPartidaContable::Copy()
{
    const auto& clipboard = basMainSystem().gClipboard;
    if (!clipboard || !m_journal)
        return;
    clipboard->Clear();
    for (const auto& entry : selectedEntries())
        clipboard->Append(AppClipboard::MakeItem(EntryClip, entry));
}

void frmListPartidaContable::Paste()
{
    const auto& clipboard = basMainSystem().gClipboard;
    if (!clipboard || !m_journal)
        return;
    const int year = m_journal->Anno().Year();
    for (int position = 1; position <= clipboard->Count(); ++position) {
        const AppClipboard::Item& item = clipboard->item(position);
        if (item.type != EntryClip) {
            prompter()->message(QStringLiteral("No puede pegarlo en este lugar"), QString(), Prompter::Icon::Warning,
                                Prompter::Buttons::Ok);
            continue;
        }
        const auto entry = item.as<clsPartida>();
        // The copy lands in this journal's year, in the chosen month (a day the month lacks becomes its last).
        const int month = selectedMonth() > 0 ? selectedMonth() : entry->Fecha().month();
        entry->setFecha(movedDate(entry->Fecha(), year, month));
        m_journal->Paste(entry);
    }
}

void frmListPartidaContable::Filter()
{
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(this);
    offerFilterFields(dialog, entryFilterFields());
    const bool accepted = dialog.showModal() == 1;
    m_pendingFilter = {};
    if (!accepted)
        return;
    m_pendingFilter = filterOfChoices(dialog, entryFilterFields(), TextEquality::Contains);
    FillList();
}

void frmListPartidaContable::Totalizar()
{
    Currency cargos;
    Currency abonos;
    qint64 count = 0;
    for (const QString& key : selectedKeys()) {
        ++count;
        if (rows().row(rows().rowOf(key)).cells.value(0).isEmpty())
            continue;
        if (const auto entry = m_journal->Item(recordKey(key))) {
            cargos += entry->Cargos();
            abonos += entry->Abonos();
        }
    }
    frmdlgEstadisticas box(this);
    box.setRow(2, QStringLiteral("Registros Totalizados: "), countText(count));
    box.setRow(4, QStringLiteral("Total cargos"), amountText(cargos));
    box.setRow(5, QStringLiteral("Total Abonos"), amountText(abonos));
    box.exec();
}

void frmListPartidaContable::PrintDocument()
{
    if (!confirmPrint(QStringLiteral("Esta seguro de imprimir?")))
        return;
    runEntryReport(2);
}

void frmListPartidaContable::PreviewDocument()
{
    runEntryReport(1);
}

// One run of the journal-entry report per selected entry, in the list's order.
void frmListPartidaContable::runEntryReport(qint16 destination)
{
    const MainSystem& state = basMainSystem();
    const QList<std::shared_ptr<clsPartida>> entries = selectedEntries();
    for (const std::shared_ptr<clsPartida>& entry : entries) {
        std::unique_ptr<QObject> component = componentRegistry().create(QStringLiteral("TQRPT16.repNVConPartidaContable"));
        auto* report = dynamic_cast<report::AddonReport*>(component.get());
        if (!report || !state.gEmpresa || !state.gAnno) {
            prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information,
                                Prompter::Buttons::Ok);
            return;
        }
        clsParameters bag;
        bag.add(bag.CreateParameter(QStringLiteral("ControlPartida"), 1, Value(entry->CONTROL())));
        bag.add(bag.CreateParameter(QStringLiteral("FormatoDeCuenta"), 1, Value(state.gEmpresa->FormatoCuenta())));
        bag.add(bag.CreateParameter(QStringLiteral("lblNombreEmpresa"), 1, Value(state.gEmpresa->Nombre())));
        if (destination == 2 && state.gNorvanta && state.gNorvanta->Monedas()) {
            const clsMonedas& currencies = *state.gNorvanta->Monedas();
            const int position = state.gEmpresa->Moneda();
            if (position >= 1 && position <= currencies.Count()) {
                const auto currency = currencies.Item(position);
                bag.add(bag.CreateParameter(QStringLiteral("lblMonedaEnCurso"), 1,
                                            Value(QStringLiteral("EXPRESADO EN ") + currency->Description()
                                                  + QLatin1Char(' ') + currency->Source())));
            }
        }
        report->Showme(state.gAnno->Connection(), bag, destination);
    }
}

void frmListPartidaContable::yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno)
{
    if (!anno)
        return;
    if (m_editor)
        m_editor->hideWindow();
    bind(&clsPartidas::of(*anno));
    monthOfNewYear();
}

bool frmListPartidaContable::mayClose()
{
    return !m_editor || m_editor->settleUnsaved();
}

}  // namespace nv
