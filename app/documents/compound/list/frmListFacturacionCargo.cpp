/*
 * Binds one year's bundle collection to a list window and keeps the rows in step by two paths.
 * FillList queries the selected month and type, and the collection's three signals then put or
 * drop single rows. Both paths format with compoundListCells and key with compoundRowKey, so an
 * event finds the row that the fill made. Open, delete and void go through onSelectedAsShown to
 * the editor, while printing and copying read the selected bundles by key themselves. MainCatalog
 * has to bind a collection before ListVentas, which throws without one.
 */
#include "app/documents/compound/list/frmListFacturacionCargo.h"

#include "app/browsers/PeriodTabs.h"
#include "app/documents/common/DocumentEditor.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/compound/core/CompoundEditor.h"
#include "app/documents/compound/core/CompoundPrint.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/PatternFormat.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/DocumentListings.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsVendedores.h"
#include "platform/errors/ReportedStep.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"

#include <QCloseEvent>
#include <QHash>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace nv {

namespace {

const QString Window = QStringLiteral("frmListFacturacionCargo");
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

}  // namespace

ListRow compoundListCells(const CompoundListRow& row)
{
    // The cells stand in the column order set in ListVentas, so a change to one needs the same
    // change in the other. The date becomes text here: 2024-03-05 shows as "05/03/2024", which as
    // plain text would sort before "20/01/2024".
    return {row.key, {row.type, row.fecha.toString(DateFormat), row.numero, row.vendedor, row.cliente,
                      formatByPattern(row.total.toString(), QStringLiteral("###,##0.00"))}};
}

frmListFacturacionCargo::frmListFacturacionCargo(QWidget* parent) : MonthListWindow(parent)
{
    setObjectName(Window);
    setWindowTitle(QStringLiteral("VENTAS"));
    // The buttons call the same methods as the window's other commands. "Cerrar" only hides the
    // window, so the bound collection and its connections stay in place.
    setButtons({{QStringLiteral("Command1"), QStringLiteral("Adicionar"), [this] { Add(); }},
                {QStringLiteral("Command2"), QStringLiteral("Abrir"), [this] { Edit(); }},
                {QStringLiteral("Command3"), QStringLiteral("Eliminar"), [this] { Remove(); }},
                {QStringLiteral("Command7"), QStringLiteral("Anular"), [this] { Anular(); }},
                {QStringLiteral("Command5"), QStringLiteral("Imprimir"), [this] { PrintDocument(); }},
                {QStringLiteral("Command4"), QStringLiteral("Cerrar"), [this] { hideWindow(); }}});
    setMinimumTwips(9000 - 100, 5000 - 400);
    setRecordSource(clsTMTransacciones::records());
}

void frmListFacturacionCargo::MainCatalog(clsTMTransacciones* bundles)
{
    // The old connections go first. Otherwise a former year's events would still reach these rows,
    // and binding the same collection again would run its handlers twice for one event.
    if (m_bundles)
        disconnect(m_bundles, nullptr, this, nullptr);
    m_bundles = bundles;
    if (!m_bundles)
        return;
    connect(m_bundles, &clsTMTransacciones::NewItem, this,
            [this](const TMTransaccionPtr& bundle) { guarded([&] { bundleAdded(bundle); }); });
    connect(m_bundles, &clsTMTransacciones::ChangeItem, this,
            [this](const TMTransaccionPtr& bundle) { guarded([&] { bundleChanged(bundle); }); });
    connect(m_bundles, &clsTMTransacciones::RemoveItem, this,
            [this](const TMTransaccionPtr& bundle) { guarded([&] { bundleRemoved(bundle); }); });
    // The editor is optional here: with none registered the list still binds, without the message
    // that editor() gives.
    if (CompoundEditor* bound = CompoundEditors::get())
        bound->setMainCatalog(m_bundles->yearContext());
}

void frmListFacturacionCargo::ListVentas()
{
    if (!m_bundles)
        throw NvError::runtime(rt::ObjectNotSet, Window);
    // The type's name needs room: a twentieth of the list cut it to its first letters.
    setColumns({{{}, QStringLiteral("TRA"), 16, 0},
                {{}, QStringLiteral("Fecha"), 16, 0},
                {{}, QStringLiteral("# Doc."), 12, 1},
                {{}, QStringLiteral("Vendedor"), 12, 0},
                {{}, QStringLiteral("Cliente"), 28, 0},
                {{}, QStringLiteral("Total"), 15, 1}});
    // Dates sort by value, not by their shown text.
    rows().setColumnOrder(1, ListRowsModel::ColumnOrder::Date);
    // The columns and the date order are set before the tabs open. With no stored tab the key
    // falls back to "tab0".
    openOnTabs(SettingsStore(installPaths()).value(QStringLiteral("Preferences"), TabSetting, QStringLiteral("tab0")));
    showIn(basMainSystem().gMainWindow);
    resizeTwips(8355, 5580);
    widenFor(monthTabs());
}

QList<std::pair<QString, QString>> frmListFacturacionCargo::codeTabs() const
{
    QList<std::pair<QString, QString>> codes;
    if (m_bundles)
        for (const auto& type : m_bundles->TipoTms())
            codes.append({type->Codigotm(), type->Nombre().trimmed()});
    return codes;
}

CompoundListSelection frmListFacturacionCargo::selection() const
{
    // Built anew on each call from the tabs and the bound year, so event handlers judge a bundle
    // by what is selected at that moment. Without a collection the year is 0.
    return {m_bundles ? m_bundles->yearContext().workingYear() : 0, selectedMonth(), selectedCode()};
}

int frmListFacturacionCargo::latestMonth() const
{
    if (!m_bundles)
        return 0;
    // Month 0 leaves the date range out of the filter while the type tab still applies. Rows dated
    // 2024-01-20 and 2024-03-05 give 3.
    CompoundListSelection wholeYear = selection();
    wholeYear.month = 0;
    // A null QDate compares less than a valid one, so the first valid date replaces it and undated
    // rows never win. If it is still null at the end, the answer is 0.
    QDate latest;
    for (const BundleListRow& bundle : bundleListRows(*m_bundles, compoundListFilter(wholeYear)))
        latest = std::max(latest, bundle.fecha);
    return latest.isValid() ? latest.month() : 0;
}

void frmListFacturacionCargo::FillList()
{
    // The rows are emptied before the reads, so without a collection, or when a read throws, no
    // rows of the former selection stay behind.
    rows().setRows({});
    if (!m_bundles)
        return;
    const QList<BundleListRow> bundles = bundleListRows(*m_bundles, compoundListFilter(selection()));
    // Salespeople by code, read once for the whole fill.
    QHash<QString, QString> salespeople;
    // Codes are trimmed here and again at the lookup, so padding on either side does not matter. A
    // code with no salesperson gives an empty name.
    for (const auto& person : clsTransacciones::of(m_bundles->yearContext()).Vendedores())
        salespeople.insert(person->Vendedor().trimmed(), person->Nombre());
    FillProgress progress(int(bundles.size()));
    std::vector<ListRow> listed;
    listed.reserve(size_t(bundles.size()));
    for (const BundleListRow& bundle : bundles) {
        listed.push_back(compoundListCells({compoundRowKey(bundle.id), bundle.typeName, bundle.fecha, bundle.numero,
                                            salespeople.value(bundle.vendedor.trimmed()), bundle.cliente,
                                            bundle.total}));
        progress.step();
    }
    rows().setRows(std::move(listed));
}

CompoundEditor* frmListFacturacionCargo::editor() const
{
    // The message comes before the null return, so callers only test the pointer and stay silent
    // themselves.
    CompoundEditor* bound = CompoundEditors::get();
    if (!bound)
        DocumentEditors::notAvailable();
    return bound;
}

TMTransaccionPtr frmListFacturacionCargo::selectedBundle() const
{
    // A key that is no bundle key gives id 0, and the collection is then not asked at all.
    const qint32 id = compoundBundleId(commandKey());
    return id && m_bundles ? m_bundles->Item(id) : nullptr;
}

void frmListFacturacionCargo::Add()
{
    if (CompoundEditor* bound = editor())
        bound->Add(keyOfTab(*typeTabs()));
}

void frmListFacturacionCargo::onSelectedAsShown(
    const std::function<void(CompoundEditor&, const TMTransaccionPtr&)>& command)
{
    // Key and bundle are taken once, before anything else runs, so the check and the command both
    // concern the row that was selected at the start.
    const QString key = selectedKey();
    const TMTransaccionPtr bundle = selectedBundle();
    bool first = true;
    const auto asStored = [&]() -> std::optional<ListRow> {
        // The bundle just read serves the first look; a later one reads it again.
        const qint32 id = compoundBundleId(key);
        TMTransaccionPtr stored = bundle;
        // exchange returns the old value of the flag: true on the first call, which keeps the
        // bundle already read, and false afterwards, which reads by ID again. A bundle that no
        // longer exists yields nullopt.
        if (!std::exchange(first, false))
            stored = id && m_bundles ? m_bundles->Item(id) : nullptr;
        return stored ? std::optional(compoundListCells(compoundListRow(*stored))) : std::nullopt;
    };
    // The lambdas hold references to locals of this method, so they must not be kept beyond this
    // call. The command receives the bundle of the first read, even if a later look read it again.
    runAsShown(key, bundle.get(), asStored, [&] {
        if (CompoundEditor* bound = editor())
            command(*bound, bundle);
    });
}

void frmListFacturacionCargo::Edit()
{
    onSelectedAsShown([](CompoundEditor& bound, const TMTransaccionPtr& bundle) { bound.Edit(bundle); });
}

void frmListFacturacionCargo::Remove()
{
    onSelectedAsShown([](CompoundEditor& bound, const TMTransaccionPtr& bundle) { bound.Remove(bundle); });
}

void frmListFacturacionCargo::Anular()
{
    onSelectedAsShown([](CompoundEditor& bound, const TMTransaccionPtr& bundle) { bound.Anular(bundle); });
}

void frmListFacturacionCargo::PrintDocument()
{
    if (!confirmPrint(QStringLiteral("Esta seguro de imprimir")))
        return;
    printSelected();
}

void frmListFacturacionCargo::PreviewDocument()
{
    // The object works by its lifetime, so it needs a name: an unnamed temporary would be gone
    // before printSelected runs. Unlike PrintDocument, no question is asked.
    const FormPreview toPreview;
    printSelected();
}

void frmListFacturacionCargo::printSelected()
{
    if (!m_bundles)
        return;
    clsTransacciones& documents = clsTransacciones::of(m_bundles->yearContext());
    // A selected row whose bundle can no longer be read is skipped and the others still print.
    // Only a Leave outcome ends the whole run.
    for (const QString& key : selectedKeys()) {
        const qint32 id = compoundBundleId(key);
        const TMTransaccionPtr bundle = id ? m_bundles->Item(id) : nullptr;
        if (!bundle)
            continue;
        // A stored bundle prints as stored: the editor's unsaved additional values are not its own.
        if (runReported(Window, [&] { printCompoundBundle(*bundle, documents); }).end == StepOutcome::Leave)
            return;
    }
}

void frmListFacturacionCargo::Copy()
{
    const auto& clipboard = basMainSystem().gClipboard;
    if (!clipboard || !m_bundles)
        return;
    // Cleared only after the checks above, so a missing clipboard or collection leaves the old
    // content alone. With no row selected the clipboard ends up empty.
    clipboard->Clear();
    for (const QString& key : selectedKeys()) {
        const qint32 id = compoundBundleId(key);
        if (const TMTransaccionPtr bundle = id ? m_bundles->Item(id) : nullptr)
            clipboard->Append(AppClipboard::MakeItem(BundleClip, bundle));
    }
}

void frmListFacturacionCargo::bundleAdded(const TMTransaccionPtr& bundle)
{
    if (bundle && compoundListShows(selection(), *bundle))
        rows().putRow(compoundListCells(compoundListRow(*bundle)));
}

void frmListFacturacionCargo::bundleChanged(const TMTransaccionPtr& bundle)
{
    if (!bundle)
        return;
    // Built before the test because both branches need its key. With March selected, a bundle
    // redated to April loses its row, while one redated into March gains it.
    const ListRow row = compoundListCells(compoundListRow(*bundle));
    if (!compoundListShows(selection(), *bundle))
        rows().removeRowOf(row.key);
    else
        rows().putRow(row);
}

void frmListFacturacionCargo::bundleRemoved(const TMTransaccionPtr& bundle)
{
    if (bundle)
        rows().removeRowOf(compoundRowKey(bundle->ID()));
}

void frmListFacturacionCargo::storeTypeTab() const
{
    // The callers are Qt event handlers, which an exception must not leave.
    guarded([this] {
        SettingsStore(installPaths()).setValue(QStringLiteral("Preferences"), TabSetting, keyOfTab(*typeTabs()));
    });
}

void frmListFacturacionCargo::hideEvent(QHideEvent* event)
{
    BrowserWindow::hideEvent(event);
    storeTypeTab();
}

void frmListFacturacionCargo::closeEvent(QCloseEvent* event)
{
    BrowserWindow::closeEvent(event);
    // The base class decides first. A refused close leaves the window open, so the stored tab and
    // the editor must stay untouched.
    if (!event->isAccepted())
        return;
    storeTypeTab();
    if (CompoundEditor* bound = CompoundEditors::get())
        bound->hideEditor();
}

void frmListFacturacionCargo::yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno)
{
    if (!anno)
        return;
    // The new collection is bound before the month is chosen, because selection and latestMonth
    // read the year from it. With a null year the method has already returned, and the former
    // binding stays.
    MainCatalog(&clsTMTransacciones::of(*anno));
    if (CompoundEditor* bound = CompoundEditors::get())
        bound->hideEditor();
    // The type tabs stay those of the year the list was opened in.
    monthOfNewYear();
}

}  // namespace nv
