#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

namespace db {
class Recordset;
}  // namespace db

// What the current row of `row` holds in `columns`, in their order.
QList<Value> rowValues(const db::Recordset& row, const QStringList& columns);

// True when the row holds `current` but an item read from it saw `seen`:
// another workstation wrote the row after the item was read, and a save would
// overwrite its change with older values (the save is refused with
// dataerr::ChangedElsewhere). Asked inside the write's transaction. An item
// never read from a row has seen nothing (empty) and is not compared.
bool changedSinceSeen(const QList<Value>& seen, const QList<Value>& current);

}  // namespace nv
