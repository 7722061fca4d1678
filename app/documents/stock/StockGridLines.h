#pragma once

#include "app/documents/common/LineRowStores.h"
#include "app/documents/stock/PurchaseTotals.h"
#include "datalayer/documents/clsTransaccion.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace nv {

class Grid;
class clsBodega;
class clsTransacciones;

// The article grid of an inventory or purchase document: its columns, a
// document's lines shown in the rows and read back, and the rules of the
// code and quantity cells.
class StockGridLines {
public:
    // Lays out the grid's columns.
    explicit StockGridLines(Grid& grid);

    void setDocuments(clsTransacciones* documents) { m_documents = documents; }
    // "RoundDecimalPlaces": the places of a row's total.
    void setDecimals(int decimals) { m_decimals = decimals; }

    void show(const clsTransaccion& document);
    // The filled rows become the document's lines, each of `warehouse` and `nature`.
    void save(clsTransaccion& document, const std::shared_ptr<clsBodega>& warehouse, qint16 nature);
    // Only the article code, reference, quantity, discount and cost take typing, and none while locked.
    void setLocked(bool locked);

    // The code cell of `document`'s row was left: the article is looked up ("0"
    // opens the list over `window`) and the row takes its name, tax mark and
    // proposed cost (`lastPurchaseCost`: the last purchase's, else the
    // average). False when the code is refused and the cell keeps the focus.
    bool codeLeft(qint16 row, const TransaccionPtr& document, bool lastPurchaseCost, QWidget* window);
    // The quantity cell was left: a quantity over the stock of `warehouse` is
    // cut to it. `stored`: the stored document shown, whose own quantities stay
    // its own to take.
    void quantityLeft(qint16 row, int stockCheckOption, bool issue, const clsBodega& warehouse,
                      const clsTransaccion* stored);
    void rowTotal(qint16 row);
    // Every filled row's cost as `change` makes it, its total following.
    void changeCosts(const std::function<ExactDecimal(ExactDecimal)>& change);

    // The filled rows as the totals read them.
    std::vector<PurchaseLine> purchaseLines() const;
    // The article of the row, as stored now.
    ArticuloPtr article(qint16 row) const;
    LineSerialControl::Row serialRow(qint16 row, const ArticuloPtr& article, const TransaccionPtr& document) const;

private:
    void setRowCount(qint16 rows);
    void clearRow(qint16 row);

    Grid& m_grid;
    clsTransacciones* m_documents = nullptr;
    int m_decimals = 2;
    LineRowStores m_rows;
};

}  // namespace nv
