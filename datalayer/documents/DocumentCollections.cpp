/*
 * Registers one factory for documents and one for bundles under their collection names. A factory
 * builds a new object on each call and hands it on as the base type.
 */
#include "datalayer/documents/DocumentCollections.h"

#include "datalayer/company/YearCollections.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"

namespace nv {

void installDocumentCollections()
{
    yearcollections::install(QStringLiteral("Transacciones"),
                             [] { return std::shared_ptr<YearCollection>(std::make_shared<clsTransacciones>()); });
    yearcollections::install(QStringLiteral("TMTransacciones"),
                             [] { return std::shared_ptr<YearCollection>(std::make_shared<clsTMTransacciones>()); });
}

}  // namespace nv
