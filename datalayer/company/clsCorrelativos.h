#pragma once

#include "platform/errors/DataEnums.h"

#include <QString>
#include <memory>

namespace nv {

class DataParent;
namespace db {
class Connection;
}

// The document counters of a working year (table Correlativos: Codigo, the
// counter's key as its callers build it, and Correlativo, the last number
// used). Nothing is cached: every call reads the table.
class clsCorrelativos {
public:
    clsCorrelativos();
    ~clsCorrelativos();
    clsCorrelativos(const clsCorrelativos&) = delete;
    clsCorrelativos& operator=(const clsCorrelativos&) = delete;

    const QString& Codigo() const { return m_codigo; }
    void setCodigo(const QString& value) { m_codigo = value; }
    // The number the last GetCorrelativo computed.
    const QString& Correlativo() const { return m_correlativo; }
    void setCorrelativo(const QString& value) { m_correlativo = value; }

    // The next number of the counter: "1" for a new key (or a Null number),
    // otherwise the stored number advanced in its last run of digits, keeping
    // its width ("9" -> "10", "A-0009" -> "A-0010", "A12" -> "A13"). Stores nothing.
    QString GetCorrelativo(const QString& pCodigo);

    // Keeps the owner (the year's document collection) and takes the year's
    // connection through it. A failure is reported and answers false.
    bool connect(DataParent& owner);
    // Stores `number` as the last number of the counter, creating its row when
    // the key is new, inside one transaction (a savepoint of the caller's). A
    // counter never moves backwards: a number not later than the stored one in
    // the same series leaves the row as it is. A lock conflict asks whether to
    // try again; other failures are reported and raised with the source they
    // came with followed by ".clsCorrelativos.UpdateCorrelativo". True on success.
    bool UpdateCorrelativo(const QString& key, const QString& number);

    StatusObjectEnum status() const { return m_status; }

private:
    void store(const QString& key, const QString& number);

    QString m_codigo;
    QString m_correlativo;
    std::shared_ptr<db::Connection> m_connection;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
