#pragma once

#include "datalayer/documents/clsTransaccion.h"

#include <QHash>
#include <QString>

#include <any>
#include <map>
#include <memory>
#include <utility>

namespace nv {

class clsArticulo;
class clsCuentaCliente;
class clsTransacciones;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// What the check of one document of an exchange file gives: the document
// ready to be added, or none with the message that names the missing code
// (empty when a failure was raised instead, which shows nothing).
struct Validation {
    TransaccionPtr document;
    QString message;
};

// The masters the documents of one transaction of the copy run name, each
// read from the year once: nobody else writes to the year while the
// transaction is open, what the documents post changes none of what a
// document takes from them, and what a refused document created is never kept.
class ValidationMemo {
public:
    // The catalog's item of `code`, read once; an unknown code is sought (and
    // logged by the catalog) each time.
    template <class Catalog>
    auto item(Catalog& catalog, const QString& code) -> decltype(catalog.Item(code))
    {
        using Ptr = decltype(catalog.Item(code));
        const auto key = std::make_pair(static_cast<const void*>(&catalog), code);
        if (const auto found = m_items.find(key); found != m_items.end())
            return std::any_cast<Ptr>(found->second);
        Ptr read = catalog.Item(code);
        if (read)
            m_items.emplace(key, std::any(read));
        return read;
    }
    void clear()
    {
        m_items.clear();
        articles.clear();
        accounts.clear();
    }

    QHash<QString, std::shared_ptr<clsArticulo>> articles;  // by the code the file gives
    QHash<QString, std::shared_ptr<clsCuentaCliente>> accounts;

private:
    std::map<std::pair<const void*, QString>, std::any> m_items;
};

// Turns the document on the current row of the file's Transaccion rows into a
// new document of the receiving year: every code resolved against the year's
// masters, a missing account or serial that the file supplies created through
// the data layer, lines with serial links or ranges and applications built.
// It runs inside the caller's transaction, so what it creates goes with the
// document when that is refused. Every value taken from the file is bound.
Validation ValidarTransaccion(db::Connection& file, const db::Recordset& row, clsTransacciones& documents,
                              ValidationMemo& memo);

// A quantity as a serial range's last number: "3" for 3, "2.5" for 2.5.
QString quantityText(const Currency& quantity);

}  // namespace nv
