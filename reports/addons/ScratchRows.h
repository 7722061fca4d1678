#pragma once

#include "reports/engine/ReportCommand.h"

#include <functional>

namespace nv::report {
class ScratchStore;
}

namespace nv::report::addons {

// A new scratch table of these columns holding `count` rows, written once in
// order under one savepoint; `row(i)` gives the values of row i in column order.
QString writeRows(ScratchStore& scratch, const QList<ColumnDecl>& columns, size_t count,
                  const std::function<QList<Value>(size_t)>& row);

}  // namespace nv::report::addons
