#include "app/shell/CommandGate.h"

#include "app/shell/ActionCodes.h"
#include "app/shell/MainSystem.h"
#include "platform/errors/ReportedStep.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"
#include "security/clsUsers.h"

#include <optional>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("basMainSystem");

// The logged-in user of the current company; raises when there is none.
clsUser& loggedUser()
{
    const auto& company = basMainSystem().gEmpresa;
    if (!company || !company->User())
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    return *company->User();
}

clsUsers& companyUsers()
{
    const auto& company = basMainSystem().gEmpresa;
    if (!company || !company->Users())
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    return *company->Users();
}

bool gateApplies()
{
    const MainSystem& state = basMainSystem();
    return state.gEmpresa && state.gNorvanta && state.gNorvanta->Count() >= 1;
}

// Whether the gate refuses the code; none when the error service said to leave.
std::optional<bool> restriction(qint16 code)
{
    if (!gateApplies())
        return false;
    bool restricted = true;  // a failed look-up refuses
    const StepOutcome asked = runReported(Procedure, [&] {
        const auto& actions = loggedUser().UserRActions();
        if (!actions)
            throw NvError::runtime(rt::ObjectNotSet, Procedure);
        restricted = actions->IsRestrict(code);
    });
    if (asked.end == StepOutcome::Leave)
        return std::nullopt;
    return restricted;
}

}  // namespace

bool isCommandRestricted(qint16 ActionCode)
{
    return restriction(ActionCode).value_or(true);
}

void RunMenuCommand(qint16 ActionCode, const QString& name)
{
    const std::optional<bool> restricted = restriction(ActionCode);
    if (!restricted)
        return;
    if (*restricted) {
        prompter()->message(QStringLiteral("No Tiene acceso a esta opcion"), QString(), Prompter::Icon::Warning);
        return;
    }
    const nv::ActionCode* row = findActionCode(ActionCode);
    if (!row)
        return;
    MainSystem& state = basMainSystem();
    if (!row->history.isEmpty()) {
        if (!state.gEmpresa)
            return;
        const StepOutcome written =
            runReported(Procedure, [&] { companyUsers().History(state.gEmpresa->User(), row->history); });
        if (written.end == StepOutcome::Leave)
            return;
    }
    const QString target = targetOf(*row, name, state.gVersionList);
    if (target.isEmpty())
        return;
    runReported(Procedure, [&] { targetRegistry().run(target, {ActionCode, name, state.gMainWindow}); });
}

bool CheckRight(const QString& action, const std::shared_ptr<clsUser>& user)
{
    bool granted = false;
    runReported(Procedure, [&] {
        if (!user)
            throw NvError::runtime(rt::ObjectNotSet, Procedure);
        if (action == QStringLiteral("Add"))
            granted = user->RightAppend();
        else if (action == QStringLiteral("Edit"))
            granted = user->RightEdit();
        else if (action == QStringLiteral("Del"))
            granted = user->RightDelete();
    });
    if (!granted)
        prompter()->message(QStringLiteral("No tiene suficientes derechos"), QString(), Prompter::Icon::Information);
    return granted;
}

const QString NoCommissionPlansText =
    QStringLiteral("Los planes de comisiones no forman parte de Norvanta: este sistema no tiene planes de comisiones.");

void registerGateTargets()
{
    TargetRegistry& targets = targetRegistry();
    // The commission-plan component belongs to another product: its menu
    // entries say so rather than promise a part still to come.
    for (const QString& commission : {target::ComisionesSetup, target::ComisionResumenVendedor,
                                      target::ComisionDetalleVendedor, target::ComisionLineaPorcentaje,
                                      target::ComisionLineaPorcentajeResumen}) {
        targets.add(commission, [](const TargetCall&) {
            prompter()->message(NoCommissionPlansText, QString(), Prompter::Icon::Information);
        });
    }
}

}  // namespace nv
