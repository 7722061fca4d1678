#pragma once

#include "app/documents/compound/editor/CompoundSaveRoad.h"
#include "datalayer/documents/clsTMTransaccion.h"

namespace nv {

class clsTMTransacciones;
class clsTransacciones;

// The bundle collection's add (adding) or Update (editing). A number the
// collection finds taken inside its transaction answers NumberTaken, so the
// editor asks for the next one; an update of a bundle another workstation
// deleted says so; any other refusal is reported as the window's handlers
// report failures. Both answer Refused.
CompoundSaveRoad::Written writeCompoundBundle(clsTMTransacciones& bundles, const TMTransaccionPtr& bundle,
                                              CompoundSaveRoad::Mode mode);

// Whether a charge to `account` under the invoice's `number` would repeat a
// stored document: one of the invoice's type, or a charge of the charge type
// that another bundle holds. The bundle's own documents never count.
bool chargeBilledElsewhere(clsTransacciones& documents, const clsTMTransaccion& bundle, const QString& number,
                           const QString& account);

}  // namespace nv
