/*
 * Reads the rows of the given keys, with one `read` for a whole consecutive stretch and then one
 * for each key the stretch did not give.
 */
#include "app/browsers/KeyedRows.h"

#include <QSet>

namespace nv {

std::vector<ListRow> rowsOfKeys(const QStringList& keys, bool consecutive, const ListFilter& condition,
                                const QString& keyColumn, const std::function<std::vector<ListRow>(const ListFilter&)>& read)
{
    // Row keys carry a one-letter prefix before the record's key.
    const auto recordKey = [](const QString& key) { return key.mid(1); };
    std::vector<ListRow> shown;
    const auto add = [&shown](std::vector<ListRow> rows) {
        for (ListRow& row : rows)
            shown.push_back(std::move(row));
    };
    if (consecutive && keys.size() > 1) {
        ListFilter stretch = condition;
        stretch.where(keyColumn, ListFilter::GreaterOrEqual, Value(recordKey(keys.front())))
            .where(keyColumn, ListFilter::LessOrEqual, Value(recordKey(keys.back())));
        add(read(stretch));
    }
    QSet<QString> found;
    for (const ListRow& row : shown)
        found.insert(row.key);
    // These rows come after the stretch, whatever their place in `keys`, and are read by key alone
    // without `condition`; a key for which `read` returns no row adds nothing.
    for (const QString& key : keys) {
        if (!found.contains(key))
            add(read(ListFilter().where(keyColumn, ListFilter::Equal, Value(recordKey(key)))));
    }
    return shown;
}

}  // namespace nv
