#pragma once

#include "platform/db/RowCopy.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace nv {

class clsArticulo;
class clsArticulos;
namespace db {
class Connection;
}

// The article rows a document's posting writes line after line, in one
// warehouse: each kind of write prepared once for all the lines. The articles
// given take the values written; once the caller's transaction commits their
// events follow in the order of the writes, and a rollback gives them their
// earlier values back. Runs inside the caller's transaction. Each write
// changes one row by its key, OR FAIL: a refused one changes nothing, so the
// engine keeps no copy of the page to undo the statement alone.
class StockPosting {
public:
    StockPosting(db::Connection& connection, clsArticulos& articulos, QString bodega);
    ~StockPosting();
    StockPosting(const StockPosting&) = delete;
    StockPosting& operator=(const StockPosting&) = delete;

    void lastSale(const std::shared_ptr<clsArticulo>& articulo, const QDate& fecha, double valor);
    void lastPurchase(const std::shared_ptr<clsArticulo>& articulo, const QDate& fecha, double costo);
    void averageCost(const std::shared_ptr<clsArticulo>& articulo, double costo);
    // Moves the article's stock in the warehouse; false when it has no row there.
    bool moveStock(const std::shared_ptr<clsArticulo>& articulo, Currency change);

private:
    struct Settled;

    void keep(const std::shared_ptr<clsArticulo>& articulo);
    void lastValue(std::optional<db::RowWrite>& write, const char* sql, const std::shared_ptr<clsArticulo>& articulo,
                   const QDate& fecha, double valor);

    db::Connection& m_connection;
    clsArticulos& m_articulos;
    const QString m_bodega;
    std::shared_ptr<Settled> m_settled;
    std::optional<db::RowWrite> m_lastSale;
    std::optional<db::RowWrite> m_lastPurchase;
    std::optional<db::RowWrite> m_averageCost;
    std::optional<db::RowWrite> m_stock;
};

}  // namespace nv
