#include "app/reports/basReportes.h"

#include "app/reports/StatementPrinting.h"
#include "app/reports/addons/AddonDialogPresenter.h"
#include "app/reports/dialogs/ReportParamDialog.h"
#include "app/shell/MainSystem.h"
#include "app/shell/MenuTable.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/Targets.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/AboveModal.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsTipoCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/parties/clsZonas.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/install/InstallPaths.h"
#include "platform/prompts/Prompter.h"
#include "printing/preview/frmPreview.h"
#include "reports/addons/AddonReports.h"
#include "reports/prep/PrepareReportData.h"

#include <QApplication>
#include <QDate>

namespace nv {

namespace {

// Keeps a shown preview's pages for as long as its window lives.
class PreviewKeeper : public QObject {
public:
    PreviewKeeper(std::shared_ptr<clsVirtualPrinter> printer, std::unique_ptr<PreviewPages> pages)
        : m_printer(std::move(printer)), m_pages(std::move(pages))
    {
    }
    PreviewPages& pages() const { return *m_pages; }

private:
    std::shared_ptr<clsVirtualPrinter> m_printer;
    std::unique_ptr<PreviewPages> m_pages;
};

std::shared_ptr<clsMoneda> companyCurrency(const MainSystem& state)
{
    if (!state.gNorvanta || !state.gNorvanta->Monedas() || !state.gEmpresa)
        return nullptr;
    const int position = state.gEmpresa->Moneda();
    const clsMonedas& list = *state.gNorvanta->Monedas();
    if (position < 1 || position > list.Count())
        return nullptr;
    return list.Item(position);
}

// Walks a collection by position, as the lists are filled.
template <class Collection, class Make>
void appendEach(Collection& collection, QList<ListItem>& items, Make make)
{
    for (int position = 1; position <= collection.Count(); ++position) {
        if (const auto item = collection.Item(position))
            items.append(make(*item));
    }
}

// The current year's collection a report dialog lists, in its load order.
QList<ListItem> yearListItems(ListSource source)
{
    const auto& anno = basMainSystem().gAnno;
    if (!anno || source == ListSource::None)
        return {};
    clsTransacciones& documents = clsTransacciones::of(*anno);
    QList<ListItem> items;
    switch (source) {
    case ListSource::Salespeople:
        appendEach(documents.Vendedores(), items, [](const clsVendedor& v) { return ListItem{v.Vendedor(), v.Nombre()}; });
        break;
    case ListSource::Zones:
        appendEach(documents.Cuentas().Zonas(), items, [](const clsZona& z) { return ListItem{z.Zona(), z.Nombre()}; });
        break;
    case ListSource::AccountTypes:
        appendEach(documents.Cuentas().TipoCuentaClientes(), items,
                   [](const clsTipoCuentaCliente& t) { return ListItem{t.TipoCuenta(), t.Nombre()}; });
        break;
    case ListSource::DocumentTypes:
        appendEach(documents.TipoTransacciones(), items, [](const clsTipoTransaccion& t) {
            return ListItem{t.Codigo(), t.Nombre(),
                            (t.Appcxc() ? ReceivablesUse : NoUse) | (t.AppVentas() ? SalesUse : NoUse)
                                | (t.AppInventario() ? StockUse : NoUse)};
        });
        break;
    case ListSource::Lines:
        appendEach(documents.Articulos().Lineas(), items, [](const clsLinea& l) { return ListItem{l.Linea(), l.Nombre()}; });
        break;
    case ListSource::Groups:
        appendEach(documents.Articulos().Grupos(), items, [](const clsGrupo& g) { return ListItem{g.Grupo(), g.Nombre()}; });
        break;
    case ListSource::Warehouses:
        appendEach(documents.Articulos().Bodegas(), items,
                   [](const clsBodega& b) { return ListItem{b.Bodega(), b.Nombre()}; });
        break;
    case ListSource::None: break;
    }
    return items;
}

}  // namespace

void ReportWindowOutput::preview(std::shared_ptr<clsVirtualPrinter> pages, const QString& title)
{
    std::unique_ptr<PreviewPages> requests = pages->previewPages();
    auto* keeper = new PreviewKeeper(std::move(pages), std::move(requests));
    auto* window = new frmPreview(keeper->pages(), choosePrintTarget, m_owner);
    keeper->setParent(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setModal(false);
    // Opened from the report's dialog, which stays open for the next run.
    showAboveModal(*window);
    m_last = window;
}

void ReportWindowOutput::print(clsVirtualPrinter& pages)
{
    pages.SendToPrinterA1();
}

report::ReportContext reportContext(const MainSystem& state)
{
    report::ReportContext c;
    if (state.gAnno) {
        c.year = state.gAnno->Connection();
        c.workingYear = state.gAnno->Year();
    }
    if (state.gEmpresa) {
        c.companyName = state.gEmpresa->Nombre();
        c.printIssueDate = state.gEmpresa->Attrib(10) == 1;
    }
    if (const auto currency = companyCurrency(state))
        c.currencyText = QStringLiteral("( En ") + (currency->Description() + u' ' + currency->Source()).trimmed()
                         + QStringLiteral(" )");
    c.topMarginMm = state.gReportTopMargin;
    c.bottomMarginMm = state.gReportBottomMargin;
    c.leftMarginMm = state.gReportLeftMargin;
    c.today = QDate::currentDate();
    c.layoutFolder = installPaths().resourceFile(QStringLiteral("layouts"));
    c.printServices = PrintServices::standard();
    return c;
}

report::CompanyFacts companyFacts(const MainSystem& state)
{
    report::CompanyFacts f;
    if (const auto& company = state.gEmpresa) {
        f.withholdingClass = company->Attrib(14);
        f.clearEmptyRows = company->Attrib(4);
        f.nrc = company->NRC();
        f.legalBook = company->LibroLegal();
        f.legalConcept = company->ConceptoLegal();
        f.companyName = company->Nombre();
        f.discountSetting = company->GlobalPropertyGet(QStringLiteral("Facturacion"),
                                                       QStringLiteral("EnableReportFacturacionArticulosDescuento"),
                                                       QStringLiteral("0"));
        f.consumerBookSetting = company->GlobalPropertyGet(QStringLiteral("Impuestos"),
                                                           QStringLiteral("FormatRepImpLibroConsumidorFinal"),
                                                           QStringLiteral("0"));
    }
    if (const auto currency = companyCurrency(state))
        f.currencyDescription = currency->Description();
    f.ledgerLevelEnd = state.gAccountLevelEnd[0];
    if (state.gAnno)
        f.workingYear = state.gAnno->Year();
    return f;
}

namespace {

QString plainCaption(const MenuEntry& entry)
{
    return QString(entry.caption).remove(QLatin1Char('&')).trimmed();
}

const MenuEntry* reportEntry(const QString& reportName)
{
    for (const MenuEntry& entry : menuEntries()) {
        if (entry.command == MenuEntry::Command::Code && entry.text == reportName)
            return &entry;
    }
    return nullptr;
}

// The caption of the menu item that runs the report, without its access key.
QString menuName(const QString& reportName)
{
    const MenuEntry* entry = reportEntry(reportName);
    return entry ? plainCaption(*entry) : QString();
}

}  // namespace

QString reportFileName(const QString& reportName)
{
    const MenuEntry* entry = reportEntry(reportName);
    if (!entry)
        return {};
    const QString caption = plainCaption(*entry);
    bool shared = false;
    QString submenu;
    for (const MenuEntry& other : menuEntries()) {
        if (other.command == MenuEntry::Command::Code && !other.text.isEmpty() && other.text != reportName
            && plainCaption(other).compare(caption, Qt::CaseInsensitive) == 0)
            shared = true;
        if ((other.flags & MenuEntry::Submenu) && other.name == entry->parent)
            submenu = plainCaption(other);
    }
    return shared && !submenu.isEmpty() ? caption + QStringLiteral(" (") + submenu + u')' : caption;
}

void RunReport(const QString& ReportName, QWidget* owner)
{
    const MainSystem& state = basMainSystem();
    if (!report::findReport(ReportName) || !state.gEmpresa || !state.gAnno)
        return;
    ReportWindowOutput output(owner);
    report::CatalogueRun run{report::reportRegistry(), componentRegistry(), reportContext(state), companyFacts(state),
                             output, [](const QString&) {
                                 prompter()->message(TargetRegistry::PlaceholderText, QString(),
                                                     Prompter::Icon::Information);
                             },
                             menuName(ReportName), reportFileName(ReportName)};
    report::runReport(ReportName, run);
}

void registerReportTargets()
{
    registerStatementPrinting();
    report::registerReportPreparations(report::reportRegistry(), [] {
        const MainSystem& state = basMainSystem();
        report::PrepContext context(state.gAccountLevelEnd, state.gTazaImpuesto,
                                    state.gEmpresa ? state.gEmpresa->NRC() : QString());
        context.ledgerWithIdleAccounts = state.gEmpresa && state.gEmpresa->Attrib(3) == 1;
        return context;
    });
    const DialogContext dialogContext{[] { return workingPeriod().workingDate(); },
                                      [] { return basMainSystem().gDefaultButton; },
                                      [] {
                                          return lookupLists().showLookupList(QStringLiteral("Cuentas"), QString(),
                                                                              QApplication::activeWindow());
                                      },
                                      [] { return basMainSystem().gAnno ? basMainSystem().gAnno->Year() : 0; },
                                      [] { return QDate::currentDate(); }, yearListItems};
    registerReportDialogs(report::reportRegistry(), dialogContext);
    registerAddonWindows(dialogContext, {[] { return reportContext(basMainSystem()); },
                                         [] {
                                             static ReportWindowOutput output(nullptr);
                                             return static_cast<report::ReportOutput*>(&output);
                                         },
                                         dialogContext.workingYear});
    targetRegistry().add(target::RunReport, [](const TargetCall& call) {
        RunReport(call.name, call.mainWindow);
    });
}

}  // namespace nv
