#pragma once

#include <QString>
#include <memory>

namespace nv {

class clsUser;

// The command gate of the menus. Refuses a code restricted for the logged-in
// user ("No Tiene acceso a esta opcion"), writes the code's access-history
// line to the current company, then opens the code's target (ActionCodes.h,
// TargetRegistry.h). With no company open the gate and the history are
// skipped; a code whose history needs a company then does nothing.
void RunMenuCommand(qint16 ActionCode, const QString& name);

// The gate's first step alone: true when a company is open and its user is
// restricted for the code (also when asking fails and the error service says
// to go on). Shows nothing.
bool isCommandRestricted(qint16 ActionCode);

// The append ("Add"), edit ("Edit") or delete ("Del") right of the user;
// names compare exactly. Without the right: "No tiene suficientes derechos"
// and false.
bool CheckRight(const QString& action, const std::shared_ptr<clsUser>& user);

// What the commission-plan commands answer: the system has no commission plans.
extern const QString NoCommissionPlansText;

// Registers the targets the shell itself serves among the gate's codes:
// the commission-plan commands, which say the system has none.
void registerGateTargets();

}  // namespace nv
