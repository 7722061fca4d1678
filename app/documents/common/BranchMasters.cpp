/*
 * Collects the codes of the cash accounts or document types that `documents` holds and lets
 * OnlyFromBranches pick from them. The NamedMaster value must match the list the codes came from,
 * since both pass as plain strings.
 */
#include "app/documents/common/BranchMasters.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"

namespace nv {

QSet<QString> branchCashAccounts(clsTransacciones& documents)
{
    QStringList codes;
    for (const auto& account : documents.Efectivos())
        codes << account->Efectivo();
    return documents.OnlyFromBranches(clsTransacciones::NamedMaster::CashAccount, codes);
}

QSet<QString> branchTypes(clsTransacciones& documents)
{
    QStringList codes;
    for (const auto& type : documents.TipoTransacciones())
        codes << type->Codigo();
    return documents.OnlyFromBranches(clsTransacciones::NamedMaster::Type, codes);
}

}  // namespace nv
