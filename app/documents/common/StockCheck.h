#pragma once

#include "runtime/Currency.h"

#include <QString>
#include <optional>

namespace nv {

class Grid;
class clsDetArticulos;

// The check of a line's quantity against the stock of the document's
// warehouse (company option "Verificar Existencia").
struct StockLine {
    Currency quantity;   // as typed
    Currency stock;      // the article's stock in the document's warehouse
    // What a stored document being edited already took of the article there:
    // the stock no longer holds it, yet the line may keep it.
    Currency storedOwn;
    // The article's quantities on the document's other rows.
    Currency otherRows;

    Currency available() const { return stock + storedOwn - otherRows; }
};

// The message an editor shows when a quantity is cut: its text, and whether
// the quantity available follows it as a plain decimal.
struct StockMessage {
    QString text;
    bool withAvailable = false;
};

// Whether a line is checked: the option is exactly 1, the article keeps
// stock (`Tipo` below 3) and the document takes goods out.
bool stockCheckApplies(qint16 attrib6, Currency articleTipo, bool documentExits);
// The quantity the line is cut to (the quantity available when above 0, else
// 0) after the information message; none when the line may keep its quantity
// (no check, a quantity of 0, or not above what is available).
std::optional<Currency> checkStock(bool applies, const StockLine& line, const StockMessage& message);

// The quantities (column 4) of the rows other than `row` whose article code (column 1) is the row's.
Currency quantityOnOtherRows(const Grid& grid, qint16 row);
// What the stored lines hold of the article of that code.
Currency storedQuantity(const clsDetArticulos* lines, const QString& articleCode);

}  // namespace nv
