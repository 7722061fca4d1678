#pragma once

#include "platform/db/RowCopy.h"
#include "reports/engine/ReportCommand.h"
#include "runtime/Currency.h"

#include <optional>

namespace nv::report {

// A row copied by ScratchStore::copyRows read as its scratch table would give
// it back, for the plain classes of value the program's own queries answer.
// Any other class raises NotPlain: the copy then answers no table, and the
// report takes its long way, which reads whatever a replaced query gives.
struct NotPlain {};

using Stored = db::RowCopy::Stored;

// Null as none; an integer as ten-thousandths.
std::optional<Currency> plainAmountOrNone(const Stored& value);
// Null as 0.
Currency plainAmount(const Stored& value);
// Null as empty text.
QByteArrayView plainText(const Stored& value);
// An ISO date "YYYY-MM-DD" the scratch table keeps as it comes.
bool isPlainDate(const Stored& value);

// The place of a column by name, letter case ignored.
int plainColumn(const QList<ColumnDecl>& columns, const QString& name);
int plainColumn(const db::RowCopy& rows, const QString& name);

}  // namespace nv::report
