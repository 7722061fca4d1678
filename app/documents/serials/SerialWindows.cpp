/*
 * Connects the document editors and the menu to the serial dialogs. registerSerialWindows installs
 * one SerialWindows as the serial hook and adds the menu target of the movement query; the hook
 * keeps its dialogs for later calls. Company, year and working date are asked of the program at
 * each use through lambdas, while margins and the path of Custom.ini are copied when
 * programServices runs. The hook thus keeps those of its registration.
 */
#include "app/documents/serials/SerialWindows.h"

#include "app/documents/serials/frmDetSeries.h"
#include "app/documents/serials/frmDlgConsultaSerie.h"
#include "app/documents/serials/frmLISTSeries.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsArticulos.h"

#include <QApplication>
#include <QPointer>

namespace nv {

SerialWindows::SerialWindows(SerialServices services, std::function<QString()> unloadByPhone)
    : m_services(std::move(services)), m_unloadByPhone(std::move(unloadByPhone))
{
}

// Defined here, where both dialog types are complete: the header only declares them, and
// unique_ptr needs the full type to delete them.
SerialWindows::~SerialWindows() = default;

frmDetSeries& SerialWindows::entryDialog()
{
    if (!m_entry)
        m_entry = std::make_unique<frmDetSeries>(m_unloadByPhone, nullptr);
    return *m_entry;
}

frmDlgConsultaSerie& SerialWindows::lookupDialog()
{
    // The lambda asks m_services at each lookup instead of holding the articles, so the kept
    // dialog follows a change of year.
    if (!m_lookup)
        m_lookup = std::make_unique<frmDlgConsultaSerie>([this]() -> clsArticulos& { return m_services.articulos(); },
                                                         nullptr);
    return *m_lookup;
}

void SerialWindows::editLineSerials(const LineSerials& line)
{
    // One dialog serves line after line, so all six properties are set before it opens; one left
    // out would still hold the previous line's value.
    frmDetSeries& dialog = entryDialog();
    dialog.setMAX_ITEM_SERIES(line.MAX_ITEM_SERIES);
    dialog.setITEM_ARTICULO(line.ITEM_ARTICULO);
    dialog.setCOLLECTION_DETSERIES(line.COLLECTION_DETSERIES);
    dialog.setDetRangoSeries(line.DetRangoSeries);
    dialog.setITEM_TRANSACCION(line.ITEM_TRANSACCION);
    dialog.setParentSeries(line.PARENT);
    dialog.EDIT_LIST_DETSERIES();
}

SeriePtr SerialWindows::lookUpSerial()
{
    frmDlgConsultaSerie& dialog = lookupDialog();
    dialog.showLookup();
    // showLookup drops the previous result first, so closing the dialog without a find gives null,
    // not the serial of an earlier call.
    return dialog.pSerie();
}

namespace {

clsAnno& currentYear()
{
    const auto& anno = basMainSystem().gAnno;
    // With no year open the caller gets an NvError instead of a null dereference.
    if (!anno)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    return *anno;
}

SerialServices programServices()
{
    SerialServices services;
    services.documents = []() -> clsTransacciones& { return clsTransacciones::of(currentYear()); };
    services.companyName = [] {
        const auto& company = basMainSystem().gEmpresa;
        return company ? company->Nombre() : QString();
    };
    services.workingDate = [] { return workingPeriod().workingDate(); };
    services.reportTopMargin = basMainSystem().gReportTopMargin;
    services.reportBottomMargin = basMainSystem().gReportBottomMargin;
    services.customIni = basMainSystem().gAppPath + QStringLiteral("/Custom.ini");
    services.print = PrintServices::standard();
    return services;
}

}  // namespace

void registerSerialWindows()
{
    setSerialHook(std::make_shared<SerialWindows>(programServices(), [] {
        const auto& company = basMainSystem().gEmpresa;
        return company ? company->GlobalPropertyGet(u"ControlSeries"_qs, u"UnloadByPhone"_qs, u"0"_qs) : u"0"_qs;
    }));
    // The dialogs go while the application still runs, never after it.
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, [] { setSerialHook(nullptr); });
    targetRegistry().add(target::ConsultaSeries, [](const TargetCall& call) {
        // Margins and paths are read when the window opens, as the workstation has them then.
        frmLISTSeries window(programServices(), call.mainWindow);
        window.ListSeries(clsTransacciones::of(currentYear()).Articulos().Series());
    });
}

}  // namespace nv
