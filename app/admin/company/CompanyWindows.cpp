/*
 * Registers two menu targets and keeps the single setup window that the first of them opens. The
 * window handler edits the current company and raises when there is none. The designer handler
 * builds a component for the click, hands it the company and the design name, and destroys it on
 * return.
 */
#include "app/admin/company/CompanyWindows.h"

#include "app/admin/company/frmOpenEmpresa.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/Prompter.h"
#include "printing/statements/designer/clsDEEFDesignEF.h"
#include "runtime/NvError.h"

#include <QPointer>

namespace nv {

frmOpenEmpresa& companySetupWindow()
{
    // The window disposes of itself once hidden and the QPointer then turns null, so the next call
    // builds a fresh one. Do not keep the returned reference past a closing.
    static QPointer<frmOpenEmpresa> window;
    if (!window)
        window = new frmOpenEmpresa;
    return *window;
}

void registerCompanyWindows()
{
    targetRegistry().add(target::OpenEmpresa, [](const TargetCall&) {
        const auto& company = basMainSystem().gEmpresa;
        if (!company)
            throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("frmOpenEmpresa"));
        companySetupWindow().Edit(company);
    });
    // The two statement buttons of the company window: the designer is an
    // optional component, created for each click.
    targetRegistry().add(target::OpenDesignEF, [](const TargetCall& call) {
        std::unique_ptr<QObject> component = componentRegistry().create(statements::clsDEEFDesignEF::ComponentName);
        // Null both when no component was created and when it is of another type.
        auto* designer = qobject_cast<statements::clsDEEFDesignEF*>(component.get());
        if (!designer) {
            prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
            return;
        }
        designer->setdeCompany(basMainSystem().gEmpresa);
        designer->setdeFileDesign(call.name);
        designer->OpenDesignEF(call.mainWindow);
    });
}

}  // namespace nv
