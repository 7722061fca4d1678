#include "platform/db/RowDigest.h"

#include "platform/db/Connection.h"
#include "platform/db/detail/Sqlite.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cstring>

namespace nv::db {

namespace {

void addNumber(QByteArray& row, qint64 number)
{
    const qint64 big = qToBigEndian(number);
    row.append(reinterpret_cast<const char*>(&big), sizeof big);
}

}  // namespace

qint64 addRowsToDigest(Connection& connection, const QString& select, QCryptographicHash& hash)
{
    detail::Statement statement(connection, select, QStringLiteral("addRowsToDigest"));
    sqlite3_stmt* row = statement.handle();
    qint64 rows = 0;
    // A row is hashed at once: one call per value would cost more than the hash itself.
    QByteArray bytes;
    while (statement.step()) {
        ++rows;
        bytes.resize(0);
        const int columns = sqlite3_column_count(row);
        for (int i = 0; i < columns; ++i) {
            const int type = sqlite3_column_type(row, i);
            addNumber(bytes, type);
            switch (type) {
            case SQLITE_INTEGER:
                addNumber(bytes, sqlite3_column_int64(row, i));
                break;
            case SQLITE_FLOAT: {
                const double value = sqlite3_column_double(row, i);
                qint64 bits = 0;
                static_assert(sizeof bits == sizeof value);
                std::memcpy(&bits, &value, sizeof bits);
                addNumber(bytes, bits);
                break;
            }
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const void* value = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(row, i))
                                                        : sqlite3_column_blob(row, i);
                const int size = sqlite3_column_bytes(row, i);
                addNumber(bytes, size);
                if (size > 0)
                    bytes.append(static_cast<const char*>(value), size);
                break;
            }
            default:
                break;
            }
        }
        hash.addData(bytes);
    }
    return rows;
}

}  // namespace nv::db
