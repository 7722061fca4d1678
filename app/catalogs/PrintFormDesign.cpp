/*
 * Opens the modal print-form designer for the company behind a year. The year leads to its
 * collection and that to the company; database, rights, layout and offered values are all set
 * before the form opens.
 */
#include "app/catalogs/PrintFormDesign.h"

#include "app/forms/clsDEFDesignForms.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"

namespace nv {

void designPrintForm(QWidget* parent, const YearContext& year, const QString& layout)
{
    // A year of another class, one without a collection, or a missing program ends the call
    // silently.
    const auto* anno = dynamic_cast<const clsAnno*>(&year);
    const clsEmpresa* company = anno && anno->Annos() ? anno->Annos()->Empresa() : nullptr;
    const std::shared_ptr<clsNorvanta>& program = basMainSystem().gNorvanta;
    if (!company || !program)
        return;
    forms::clsDEFDesignForms designer;
    designer.setdfDatabase(company->Database());
    // The designer is modal: the company outlives the call.
    designer.setdfRights([company] { return company->StoredRights(); });
    designer.setdfDesignForm(layout);
    designer.setdfListValues(program->ItemsDocument());
    designer.OpenForm(parent);
}

}  // namespace nv
