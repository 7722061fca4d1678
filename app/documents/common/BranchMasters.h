#pragma once

#include <QSet>
#include <QString>

namespace nv {

class clsTransacciones;

// The year's cash accounts, and its document types, that only documents
// copied from a branch name: the opening dialogs never propose them.
QSet<QString> branchCashAccounts(clsTransacciones& documents);
QSet<QString> branchTypes(clsTransacciones& documents);

}  // namespace nv
