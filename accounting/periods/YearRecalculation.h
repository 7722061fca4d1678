#pragma once

#include <QDateTime>

namespace nv {

namespace db {
class Connection;
}

// The four steps that recompute a year's running figures from its stored
// movements, by the rules posting keeps them with. Each step writes inside the
// caller's transaction; rows whose figures come out unchanged are not written.
class YearRecalculation {
public:
    explicit YearRecalculation(db::Connection& connection) : m_connection(connection) {}

    // Copies aside into tables named by the prefix and `stamp` (article lines,
    // their serial links and payment applications whose document is gone),
    // then deletes them. A table of that name already there fails the step.
    void removeOrphans(const QDateTime& stamp);
    // Document Saldo, what each application found still open, and the
    // customer and supplier balances of every account.
    void documentBalances();
    void cashBalances();
    // Stock by article and warehouse, total stock, average cost, last purchase
    // and sale of every article, and the unit cost of the lines that move stock.
    void stock();

private:
    db::Connection& m_connection;
};

}  // namespace nv
