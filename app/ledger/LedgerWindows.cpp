#include "app/ledger/LedgerWindows.h"

#include "app/ledger/frmListCuentaContable.h"
#include "app/ledger/frmListPartidaContable.h"
#include "app/ledger/PostingCommands.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/LookupLists.h"
#include "controls/widgets/PatternFormat.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/LedgerListings.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "runtime/NvError.h"

#include <QPointer>

namespace nv {

QString amountText(Currency amount)
{
    return groupedAmountText(amount);
}

QString countText(qint64 count)
{
    return formatByPattern(QString::number(count), QStringLiteral("#,##0"));
}

clsEmpresa& companyOf(const clsPartidas& journal)
{
    clsAnnos* years = journal.Anno().Annos();
    if (!years || !years->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *years->Empresa();
}

std::shared_ptr<clsUser> userOf(const clsPartidas& journal)
{
    return companyOf(journal).User();
}

bool editorMayOpen(EditorFrame& editor, const QString& right, const clsPartidas& journal)
{
    if (!editor.settleUnsaved())
        return false;
    if (CheckRight(right, userOf(journal)))
        return true;
    editor.hideWindow();
    return false;
}

namespace {

// The current year's journal; raises 91 while no year is open.
clsPartidas& currentJournal()
{
    const auto& anno = basMainSystem().gAnno;
    if (!anno)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    return clsPartidas::of(*anno);
}

// One list window of each kind lives while the main window shows it; closing it ends it.
template <class Window>
Window& listWindow(QPointer<Window>& window)
{
    if (!window)
        window = new Window;
    return *window;
}

}  // namespace

void registerLedgerWindows()
{
    installPostingCommands();
    static QPointer<frmListCuentaContable> chart;
    static QPointer<frmListPartidaContable> journal;
    TargetRegistry& targets = targetRegistry();
    targets.add(target::ListCuentaContable,
                [](const TargetCall&) { listWindow(chart).ListCatalog(&currentJournal()); });
    targets.add(target::ListPartidaContable,
                [](const TargetCall&) { listWindow(journal).ListCatalog(&currentJournal()); });
    lookupLists().registerSource(QStringLiteral("Catalogo"), [](const QString&) {
        LookupRows rows;
        for (const ChartAccountRow& account : accountListRows(currentJournal().catalogo()))
            rows.append({account.code, account.name});
        return rows;
    });
}

}  // namespace nv
