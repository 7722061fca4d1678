#pragma once

#include <QDateTime>

namespace nv {

namespace db {
class Connection;
class Recordset;
}

// The four steps that recompute a year's running figures from its stored
// movements, read through the year's stored queries. Each step writes inside
// the caller's transaction; rows whose figures come out unchanged are not written.
class YearRecalculation {
public:
    explicit YearRecalculation(db::Connection& connection) : m_connection(connection) {}

    // Copies aside into tables named by the prefix and `stamp` (article lines,
    // their serial links and payment applications whose document is gone),
    // then deletes them. A table of that name already there fails the step.
    void removeOrphans(const QDateTime& stamp);
    // Refuses, before any step writes, a stored query of the steps that the
    // limits of outside SQL would refuse when its step runs.
    void checkQueries() const;
    // Document Saldo, what each application found still open, and the
    // customer and supplier balances of every account.
    void documentBalances();
    void cashBalances();
    // Stock by article and warehouse, total stock, average cost, last purchase
    // and sale of every article, and the unit cost of the lines that move stock.
    void stock();

private:
    // The rows of the year's stored query of that name.
    db::Recordset storedRows(const QString& query) const;

    db::Connection& m_connection;
};

}  // namespace nv
