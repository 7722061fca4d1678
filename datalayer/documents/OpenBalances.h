#pragma once

#include <QSet>
#include <QString>

namespace nv {

namespace db {
class Connection;
class Recordset;
}

// What documents and accounts owe, recomputed from the documents' totals and
// the payments applied to them: a document on credit starts at its total,
// signed by the sides its type moves, and each payment, in the order of the
// stored query SQLDetDocCredito, moves it towards zero; each payment records
// the balance it found; the accounts take the sums of SQLrccTotalSaldoCuenta.
// Writes inside the caller's transaction, only what comes out changed.
class OpenBalances {
public:
    explicit OpenBalances(db::Connection& connection) : m_connection(connection) {}

    // Every document and account of the year.
    void recompute();
    // Only the accounts of these codes (as stored) and their documents.
    void recompute(const QSet<QString>& accounts);

private:
    void openingBalances(const QString* account);
    void partyBalances(const QSet<QString>* accounts);
    void chargePayments(const QSet<QString>* controls);
    db::Recordset storedRows(const QString& query) const;

    db::Connection& m_connection;
};

}  // namespace nv
