#pragma once

#include "controls/lists/ListQuery.h"
// The condition type reaches windows through the data layer.
#include "datalayer/frame/DataCollection.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace nv {

// The rows a list that keeps only its keys asks for (see ListRowsModel::setKeys):
// a stretch of consecutive keys is read at once, through `condition` narrowed
// to the stretch on `keyColumn`; a key the stretch does not give (a row added
// by an event, or no stretch) is read alone. Row keys are "<prefix><record key>".
std::vector<ListRow> rowsOfKeys(const QStringList& keys, bool consecutive, const ListFilter& condition,
                                const QString& keyColumn, const std::function<std::vector<ListRow>(const ListFilter&)>& read);

}  // namespace nv
