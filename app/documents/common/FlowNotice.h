#pragma once

#include <QString>

namespace nv {

// Where the person gives a document type its cash-flow concept.
enum class FlowBox {
    InThisWindow,  // the type's own window, whose box "Flujo Efectivo" takes it
    InTheType,     // an editor that opens documents of the type
};

// "No ha definido Un Tipo de flujo para este codigo", with the warning icon,
// the box that takes the flow and where the flows themselves are defined.
void tellMissingFlow(FlowBox where);

// A refusal for a master a new document needs and the company lacks, followed
// by the tab of Catalogos > Opciones (F8) where such masters are made.
QString missingMaster(const QString& refusal, const QString& optionsTab);

}  // namespace nv
