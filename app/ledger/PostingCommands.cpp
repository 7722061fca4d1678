#include "app/ledger/PostingCommands.h"

#include "accounting/link/PostingLink.h"
#include "accounting/link/clsEstilos.h"
#include "app/ledger/frmDlgGenerarPartidas.h"
#include "app/ledger/frmListEstilos.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsPartidas.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

// The current company's store; raises 91 while no company is open.
clsEstilos& currentStore()
{
    const MainSystem& state = basMainSystem();
    if (!state.gNorvanta || !state.gNorvanta->CURRENT_ENLACE_CONTABLE())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsEstilos"));
    return *state.gNorvanta->CURRENT_ENLACE_CONTABLE();
}

void generatePartidas(const TargetCall& call)
{
    clsEstilos& store = currentStore();
    const std::shared_ptr<clsAnno> year = basMainSystem().gAnno;
    if (!year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsEstilos"));
    YearPostingDocuments documents(*year);
    frmDlgGenerarPartidas dialog(
        [&](const QDate& from, const QDate& to, const BatchProgress& progress) {
            JournalPosting(store, clsPartidas::of(*year)).GeneratePartidasByPeriodo(documents, from, to, progress);
        },
        call.mainWindow);
    dialog.GUIGeneratePartidas(workingPeriod().workingDate());
}

}  // namespace

void installPostingCommands()
{
    clsNorvanta::setPostingStoreFactory(
        [](clsEmpresa& company) { return postingStoreOf(company.shared_from_this()); });
    TargetRegistry& targets = targetRegistry();
    targets.add(target::GeneratePartidas, generatePartidas);
    targets.add(target::ListEstilos, [](const TargetCall& call) {
        const std::shared_ptr<clsAnno> year = basMainSystem().gAnno;
        ListEstilos(currentStore(), year ? &clsPartidas::of(*year).catalogo() : nullptr, call.mainWindow);
    });
}

}  // namespace nv
