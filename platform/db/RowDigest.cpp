/*
 * Turns stored rows into SHA-256 digests. addRowBytes() writes a row as bytes, each value as its
 * type followed by its content, and both kinds of digest rest on it, so a change to that form
 * changes them all. addRowsToDigest() feeds a select's rows into a hash the caller owns and ends.
 * recordVersions() gathers the bytes of each record and its lines, then gives one digest for each
 * key found.
 */
#include "platform/db/RowDigest.h"

#include "platform/db/Connection.h"
#include "platform/db/detail/Sqlite.h"

#include "runtime/NvError.h"

#include <QtEndian>
#include <cstring>
#include <string>
#include <vector>
#include <openssl/evp.h>

namespace nv::db {

namespace {

void addNumber(std::string& row, qint64 number)
{
    // The eight bytes go highest first whatever the machine's own order, so digests agree between
    // machines: 258 ends in the bytes 1 and 2.
    const qint64 big = qToBigEndian(number);
    row.append(reinterpret_cast<const char*>(&big), sizeof big);
}

[[noreturn]] void hashFailed()
{
    throw NvError(dberr::CommandFailed, QStringLiteral("No se pudo calcular el resumen SHA-256"), QStringLiteral("Sha256"));
}

// The bytes of the columns of the statement's row from `first` on, as
// stored, but those `skipped` marks.
void addRowBytes(std::string& bytes, sqlite3_stmt* row, int first, const std::vector<bool>& skipped = {})
{
    const int columns = sqlite3_column_count(row);
    for (int i = first; i < columns; ++i) {
        if (size_t(i) < skipped.size() && skipped[size_t(i)])
            continue;
        const int type = sqlite3_column_type(row, i);
        // The type goes first so that the integer 1 and the text "1" differ; a Null adds nothing
        // more.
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
            // The size fixes where the value ends and the next column begins. The text `ab` gives
            // 8 bytes of type, 8 of size and 2 of its own, 18 in all.
            addNumber(bytes, size);
            if (size > 0)
                bytes.append(static_cast<const char*>(value), size_t(size));
            break;
        }
        default:
            break;
        }
    }
}

QString quotedName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace

Sha256::Sha256() : m_context(EVP_MD_CTX_new())
{
    // A constructor that throws gets no destructor call, so the context is freed here; freeing a
    // null one does nothing.
    if (!m_context || EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(m_context);
        hashFailed();
    }
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_context);
}

void Sha256::addData(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && EVP_DigestUpdate(m_context, bytes.data(), size_t(bytes.size())) != 1)
        hashFailed();
}

// Ends the hash, so call it once, after the last addData(). The buffer has room for OpenSSL's
// longest digest and is cut to the 32 bytes of SHA-256.
QByteArray Sha256::result()
{
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(m_context, reinterpret_cast<unsigned char*>(digest.data()), &size) != 1)
        hashFailed();
    digest.truncate(int(size));
    return digest;
}

// Rows are hashed in the order the select answers them, so the digest is repeatable only if the
// select fixes that order.
qint64 addRowsToDigest(Connection& connection, const QString& select, Sha256& hash)
{
    detail::Statement statement(connection, select, QStringLiteral("addRowsToDigest"));
    sqlite3_stmt* row = statement.handle();
    qint64 rows = 0;
    // A row is hashed at once: one call per value would cost more than the hash itself.
    std::string bytes;
    while (statement.step()) {
        ++rows;
        bytes.clear();
        addRowBytes(bytes, row, 0);
        hash.addData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    return rows;
}

QHash<QString, QByteArray> recordVersions(Connection& connection, const RecordSource& source, const QStringList& keys)
{
    // Keys bound a stretch at a time, far below the engine's limit of parameters.
    constexpr qsizetype Stretch = 200;
    // A key column of a case-blind collation may answer a key in other letters.
    QHash<QString, QString> asked;
    asked.reserve(keys.size());
    for (const QString& key : keys)
        asked.insert(key.toCaseFolded(), key);
    QHash<QString, std::string> stored;
    for (qsizetype from = 0; from < keys.size(); from += Stretch) {
        const QStringList part = keys.mid(from, Stretch);
        QStringList places;
        for (qsizetype i = 0; i < part.size(); ++i)
            places << QStringLiteral("?%1").arg(i + 1);
        const auto read = [&](const QString& table, const QString& keyColumn, qint64 tableNumber, bool mustHold) {
            // The key column is put first so that column 0 is the key whatever the table's layout;
            // it comes again within `*`. Ordering by rowid keeps a record's lines from being
            // hashed in a varying order.
            const QString sql = QStringLiteral("SELECT %2, * FROM %1 WHERE %2 IN (%3) ORDER BY rowid")
                                    .arg(quotedName(table), quotedName(keyColumn), places.join(u','));
            detail::Statement statement(connection, sql, QStringLiteral("recordVersions"));
            for (qsizetype i = 0; i < part.size(); ++i)
                statement.bindText(int(i) + 1, part.at(i));
            std::vector<bool> skipped;
            // Columns named in `moved` are left out of the record's own row, not of its lines.
            // Column 0 gets an entry too, to keep the vector in step with the statement's columns.
            if (tableNumber == 0 && !source.moved.isEmpty())
                for (int i = 0; i < sqlite3_column_count(statement.handle()); ++i)
                    skipped.push_back(i > 0 && source.moved.contains(QString::fromUtf8(sqlite3_column_name(
                                                                        statement.handle(), i)),
                                                                    Qt::CaseInsensitive));
            while (statement.step()) {
                const QString found = statement.columnText(0);
                // The version goes under the caller's spelling: a key asked as `ab1` and stored as
                // `AB1` is answered as `ab1`.
                const QString key = asked.value(found.toCaseFolded(), found);
                // Lines count only for a record whose row is there.
                if (!mustHold && !stored.contains(key))
                    continue;
                std::string& bytes = stored[key];
                // The table's number keeps equal rows of two line tables apart.
                addNumber(bytes, tableNumber);
                addRowBytes(bytes, statement.handle(), 1, skipped);
            }
        };
        // The record's own table is read first because lines are kept only for keys already in
        // `stored`; a key without a row there gets no version.
        read(source.table, source.keyColumn, 0, true);
        for (qsizetype i = 0; i < source.lines.size(); ++i)
            read(source.lines.at(i).table, source.lines.at(i).keyColumn, i + 1, false);
    }
    QHash<QString, QByteArray> versions;
    versions.reserve(stored.size());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        Sha256 hash;
        hash.addData(QByteArrayView(it->data(), qsizetype(it->size())));
        versions.insert(it.key(), hash.result());
    }
    return versions;
}

}  // namespace nv::db
