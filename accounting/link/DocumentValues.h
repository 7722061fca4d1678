#pragma once

#include "accounting/link/LinkDocument.h"

namespace nv {

class clsTransaccion;

// The values posting reads of a document, its type, masters and lines. A
// master the document does not hold reads as blank.
LinkDocument linkDocumentOf(const clsTransaccion& document);

}  // namespace nv
