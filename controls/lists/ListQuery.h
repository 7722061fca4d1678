#pragma once

#include "controls/lists/ListLayout.h"
#include "platform/db/Catalogue.h"
#include "platform/db/ListFilter.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace nv {

namespace db {
class Connection;
}

// One row of a list: the value of its key field and its cells' texts; bold
// for a summary record, red for a record that needs the user's eye, blue for
// one to watch (an article at or below its minimum stock).
struct ListRow {
    QString key;
    QStringList cells;
    bool bold = false;
    bool red = false;
    bool blue = false;
    // The record's version when the list first showed the row (see
    // ListRowsModel::setVersionReader); empty when it was not read or found.
    QByteArray version = {};
    bool versionRead = false;
};

// The reads of a record list: a fill and one row by key. Each runs one
// statement over "SELECT * FROM (<source>)", reads what it needs and lets the
// statement go before it returns; nothing stays open between calls.
class ListQuery {
public:
    ListQuery(db::Connection& connection, const ListLayout& layout);

    // The columns of the layout's source, with their declared types.
    QList<db::ResultColumn> columns() const;
    // At most `lineLimit` rows meeting `conditions`, in the source's order; a
    // limit of 0 or less lists nothing.
    std::vector<ListRow> fill(const ListFilter& conditions, qint32 lineLimit) const;
    // The row whose key field equals `key`, none when the source has no such record.
    std::optional<ListRow> row(const QString& key) const;

    // A cell's text: the first column plain, the others by the field's type
    // (amounts "#,##0.00", dates "dd/mm/yyyy"); a Null is "".
    static QString cellText(const Value& value, bool firstColumn);

private:
    std::vector<ListRow> read(const ListFilter& conditions, qint32 lineLimit) const;

    db::Connection& m_connection;
    const ListLayout& m_layout;
};

}  // namespace nv
