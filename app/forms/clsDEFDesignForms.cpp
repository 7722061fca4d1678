/*
 * Gathers the database, layout name, value names and rights through its setters, then runs the
 * designer window on them in OpenForm.
 */
#include "app/forms/clsDEFDesignForms.h"

#include "app/forms/CtrlDesingTool.h"
#include "app/forms/frmDesignTool.h"
#include "datalayer/company/clsEmpresa.h"
#include "library/clsParameters.h"
#include "security/SecurityTypes.h"


namespace nv::forms {

clsDEFDesignForms::clsDEFDesignForms() : m_listValues(std::make_shared<clsParameters>()) {}

clsDEFDesignForms::~clsDEFDesignForms() = default;

void clsDEFDesignForms::setdfCompany(const std::shared_ptr<clsEmpresa>& company)
{
    // A null company clears the database, which keeps OpenForm from opening.
    m_database = company ? company->Database() : nullptr;
    m_rights = clsEmpresa::storedRightsOf(company);
}

void clsDEFDesignForms::OpenForm(QWidget* parent)
{
    if (!m_database || m_designForm.isEmpty() || !m_listValues || m_listValues->Count() == 0)
        return;
    // Each opening starts on a fresh canvas, loaded from the stored rows.
    frmDesignTool window(parent);
    // Values and rights go in first, because OpenDesingTool loads the layout and blocks until the
    // window closes.
    window.canvas().setAValues(m_listValues);
    window.canvas().setRights(m_rights);
    window.OpenDesingTool(m_database, m_designForm);
}

}  // namespace nv::forms
