#include "app/admin/company/CompanyWindows.h"

#include "app/admin/company/frmOpenEmpresa.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "runtime/NvError.h"

#include <QPointer>

namespace nv {

frmOpenEmpresa& companySetupWindow()
{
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
}

}  // namespace nv
