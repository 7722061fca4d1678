#include "app/admin/company/CompanySettingsRefresh.h"

#include "accounting/link/clsEstilos.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransacciones.h"

namespace nv {

void refreshCompanySettings(const std::shared_ptr<clsEmpresa>& company)
{
    if (!company)
        return;
    if (const auto& norvanta = basMainSystem().gNorvanta)
        for (const auto& entry : *norvanta)
            if (entry->EMPRESA() == company && entry->ENLACE_CONTABLE())
                entry->ENLACE_CONTABLE()->readCompanySettings(*company);
    if (company->Annos())
        for (const auto& year : *company->Annos())
            if (year->Connection())
                clsTransacciones::of(*year).readCompanySettings();
}

}  // namespace nv
