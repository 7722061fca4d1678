#pragma once

#include "runtime/Currency.h"

#include <QString>
#include <memory>

namespace nv {

class EditorFrame;
class clsEmpresa;
class clsPartidas;
class clsUser;

// What the ledger windows share.

// Amounts as the lists and totals show them ("#,##0.00") and counts ("#,##0").
QString amountText(Currency amount);
QString countText(qint64 count);

// The company that owns the journal (through its year), never the company opened last.
clsEmpresa& companyOf(const clsPartidas& journal);
// The logged-in user of that company.
std::shared_ptr<clsUser> userOf(const clsPartidas& journal);

// The start of every opening of an editor: the work the editor holds is
// settled, then the user's right ("Add", "Edit", "Del") is checked; a refused
// right hides the editor. False when the opening must not go on.
bool editorMayOpen(EditorFrame& editor, const QString& right, const clsPartidas& journal);

// Registers the ledger windows in the program: the menu targets of the chart
// of accounts and the journal, and the chart's pick list.
void registerLedgerWindows();

}  // namespace nv
