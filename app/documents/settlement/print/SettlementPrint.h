#pragma once

#include "app/documents/settlement/print/SettlementPrintLayout.h"

#include <QDate>
#include <QString>

namespace nv {

class DocumentPrinter;
class YearContext;

// The stored settlement (type "87") of the route warehouse `warehouse` on
// `day` in `year`, with the cash receipts of that salesperson on that very
// date, and the name of the year's own company. A day without a stored
// settlement gives the warehouse's name, no lines and zero amounts.
SettlementPrintSource storedSettlementPrint(const YearContext& year, const QString& warehouse, const QDate& day);

// Lays out that settlement and shows it in the preview of `printer` (none:
// the installed document printer), with the workstation's report margins.
// A failure while reading is reported through the error service and nothing
// is shown.
void previewSettlement(const YearContext& year, const QString& warehouse, const QDate& day,
                       DocumentPrinter* printer = nullptr);

}  // namespace nv
