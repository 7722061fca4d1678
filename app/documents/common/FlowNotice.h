#pragma once

namespace nv {

// Where the person gives a document type its cash-flow concept.
enum class FlowBox {
    InThisWindow,  // the type's own window, whose box "Flujo Efectivo" takes it
    InTheType,     // an editor that opens documents of the type
};

// "No ha definido Un Tipo de flujo para este codigo", with the warning icon,
// the box that takes the flow and where the flows themselves are defined.
void tellMissingFlow(FlowBox where);

}  // namespace nv
