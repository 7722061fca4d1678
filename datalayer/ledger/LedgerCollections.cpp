/*
 * Registers under "Partidas" a factory that makes a new clsPartidas at each call, handed over as a
 * YearCollection.
 */
#include "datalayer/ledger/LedgerCollections.h"

#include "datalayer/company/YearCollections.h"
#include "datalayer/ledger/clsPartidas.h"

namespace nv {

void installLedgerCollections()
{
    yearcollections::install(QStringLiteral("Partidas"),
                             [] { return std::shared_ptr<YearCollection>(std::make_shared<clsPartidas>()); });
}

}  // namespace nv
