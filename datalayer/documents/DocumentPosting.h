#pragma once

#include "runtime/Currency.h"

#include <QString>

namespace nv {

class clsArticulos;
class clsCuentaClientes;
struct StoredDocument;
namespace db {
class Connection;
}

// Carries a stored document's effects into the year, or takes them back:
// its own open balance, customer and supplier balances, the open balances of
// the documents it pays, stock of the header's warehouse, average cost, last
// purchase and sale, and serial presence. Runs inside the caller's
// transaction and never begins, commits or rolls one back. The article objects
// it hands to the stock and cost moves (and so to their events) carry what the
// posting read of them: code, type and average cost.
class DocumentPosting {
public:
    DocumentPosting(db::Connection& connection, clsArticulos& articulos, clsCuentaClientes& cuentas)
        : m_connection(connection), m_articulos(articulos), m_cuentas(cuentas)
    {
    }

    // Posts the document (or takes it back) and answers the change of its own
    // stored Saldo. A balance, stock row or article that cannot be moved raises
    // 0x80040212 (source "clstransacciones.actualizar") without a report; other
    // failures are reported under "clsTransacciones.Actualizar" and raised again
    // with that procedure added to their source.
    Currency post(const StoredDocument& doc, bool reverse);

private:
    void receivables(const StoredDocument& doc, qint64 sign, Currency& ownChange);
    void payables(const StoredDocument& doc, qint64 sign, Currency& ownChange);
    void inventory(const StoredDocument& doc, qint64 sign);
    // Moves a document's Saldo and its account's balance by `amount`: `receivable`
    // chooses SaldoCliente, `raise` whether both go up.
    void moveBalances(const QString& control, const QString& cuenta, Currency amount, bool receivable, bool raise);
    // Refuses an application above the paid document's stored balance.
    void refuseAboveBalance(const QString& control, Currency valor);
    void moveOwnSaldo(const QString& control, Currency change);

    db::Connection& m_connection;
    clsArticulos& m_articulos;
    clsCuentaClientes& m_cuentas;
};

}  // namespace nv
