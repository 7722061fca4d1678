#pragma once

// Conversions between nv::Value and stored values (one place for the storage rules).

#include "runtime/Value.h"
#include "platform/db/Types.h"

#include <sqlcipher/sqlite3.h>

#include <QDateTime>
#include <QString>
#include <optional>

namespace nv::db::detail {

// The type a column declares, as the catalogue writes it.
struct ColumnType {
    std::optional<FieldType> type;  // none: the stored value's class decides
    int size = 0;                   // Text(n)
};

ColumnType parseDeclaredType(const char* declaredType);

// The number of characters (code points) of valid UTF-16 text.
qsizetype characterCount(QStringView text);
// Raises dberr::DataOverflow naming `name` when the text is not valid UTF-16 (a lone surrogate).
void requireValidText(QStringView text, const QString& name);

// The value converted to the canonical form of the type and checked: Text(n)
// length (DataOverflow), Byte/Integer/Long range (overflow 6). Null and Empty give Null.
// Messages name the value `prefix` + `name` (a parameter's colon is only
// joined when a message needs it: binding is a hot path).
Value checkedValue(const Value& value, FieldType type, int size, const QString& name, QStringView prefix = {});

// Reads column `column` of the current row.
Value readColumn(sqlite3_stmt* statement, int column, const ColumnType& type);
// The same into a value kept from an earlier row, whose text storage is reused.
void readColumnInto(Value& slot, sqlite3_stmt* statement, int column, const ColumnType& type);

// "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" when the time is not midnight.
QString dateText(const QDateTime& value);
// Parses the stored text; none when it is no date.
std::optional<QDateTime> parseDateText(QStringView text);

}  // namespace nv::db::detail
