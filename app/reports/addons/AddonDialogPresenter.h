#pragma once

#include "app/reports/dialogs/ReportParamDialog.h"
#include "reports/addons/gdDialogBox.h"

namespace nv {

// Shows the run-time dialogs of the report add-ons on the report dialog frame:
// the description becomes a frame spec, the window's buttons report to the
// dialog, a refusal is shown and the window stays open. No button is the
// default; Esc and the close box give "Cerrar".
class AddonDialogPresenter : public report::addons::DialogPresenter {
public:
    explicit AddonDialogPresenter(DialogContext context) : m_context(std::move(context)) {}
    void present(const report::addons::gdDialogBox& dialog, const Press& press) override;

    // The frame spec of a description (controls in group order, each group a frame).
    static DialogSpec specOf(const report::addons::gdDialogBox& dialog);

private:
    DialogContext m_context;
};

}  // namespace nv

namespace nv::report::addons {
struct AddonServices;
}

namespace nv {

// Installs the add-on dialog window and registers the add-on books by name
// (once; a later call changes nothing).
void registerAddonWindows(const DialogContext& dialogs, const report::addons::AddonServices& services);

}  // namespace nv
