#pragma once

#include "runtime/NvError.h"
#include "runtime/Value.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace nv::secrow {

// The name under which selections hand back the row id (the objects' Bookmark).
inline const QString RowId = QStringLiteral("NvRowId");

// Reads a column of the current row into `target` unless it is Null (Null
// columns leave the member as it was).
template <class Setter>
void readIfSet(const db::Recordset& rows, const QString& column, Setter&& set)
{
    const Value value = rows.field(column);
    if (!value.isNull() && !value.isEmpty())
        set(value);
}

// A row that another workstation deleted after it was loaded.
inline NvError rowDeleted()
{
    return NvError(dberr::RowDeleted, QStringLiteral("El registro fue eliminado por otro usuario"));
}

// Finds the position (from 1) of an object in a keyed list by identity; 0 when absent.
template <class List, class Ptr>
int positionOfObject(const List& list, const Ptr& object)
{
    int position = 0;
    for (const auto& entry : list) {
        ++position;
        if (entry == object)
            return position;
    }
    return 0;
}

// The object `lookup` finds, re-read from its row by `read`; none when the
// lookup fails. Every failure goes to `report` first.
template <class Lookup, class Read, class Report>
auto readItem(const Lookup& lookup, const Read& read, const Report& report) -> decltype(lookup())
{
    bool found = false;
    try {
        auto item = lookup();
        found = true;
        read(*item);
        return item;
    } catch (const NvError& error) {
        report(error);
        if (!found)
            return nullptr;
        throw;
    }
}

}  // namespace nv::secrow
