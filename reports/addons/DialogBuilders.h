#pragma once

#include "reports/addons/gdDialogBox.h"

#include <QDate>

namespace nv::report::addons {

// The period (proposing today's month) and cash account of the bank book; the
// account is its list entry ("%", every account) or a code of at most two
// characters, trimmed.
std::unique_ptr<gdDialogBox> DIALOGBOX_PERIODO_EFECTIVO(const QString& title, const QDate& today);
// The cut-off date and customer account of the ageing.
std::unique_ptr<gdDialogBox> DIALOGBOX_FECHA_CUENTA(const QString& title);
// The range of the cash, daily and ledger book, starting on today's month; it
// refuses a reversed range, one over two months and one outside the working year.
std::unique_ptr<gdDialogBox> DIALOGBOX_PERIODO(const QString& title, const QDate& today, int workingYear);

}  // namespace nv::report::addons
