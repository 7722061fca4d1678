#include "platform/db/RowDigest.h"

#include "platform/db/Connection.h"
#include "platform/db/detail/Sqlite.h"

#include "runtime/NvError.h"

#include <QtEndian>
#include <cstring>
#include <string>
#include <openssl/evp.h>

namespace nv::db {

namespace {

void addNumber(std::string& row, qint64 number)
{
    const qint64 big = qToBigEndian(number);
    row.append(reinterpret_cast<const char*>(&big), sizeof big);
}

[[noreturn]] void hashFailed()
{
    throw NvError(dberr::CommandFailed, QStringLiteral("No se pudo calcular el resumen SHA-256"), QStringLiteral("Sha256"));
}

}  // namespace

Sha256::Sha256() : m_context(EVP_MD_CTX_new())
{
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

QByteArray Sha256::result()
{
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(m_context, reinterpret_cast<unsigned char*>(digest.data()), &size) != 1)
        hashFailed();
    digest.truncate(int(size));
    return digest;
}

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
                    bytes.append(static_cast<const char*>(value), size_t(size));
                break;
            }
            default:
                break;
            }
        }
        hash.addData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    return rows;
}

}  // namespace nv::db
