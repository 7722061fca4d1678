#pragma once

#include "datalayer/documents/StoredDocument.h"

#include <optional>

namespace nv::postingrules {

// Which open balances a document moves: +1 raises, -1 lowers, 0 leaves.
struct Sides {
    int receivable = 0;
    int payable = 0;
};

// What the document's own total does to its Saldo and to its account's
// customer and supplier balances. Only documents on credit move them.
Sides ownMoves(const PostingFlags& type, std::optional<qint16> dias);

// What a paying document's applications do to each paid document's Saldo and
// to the paid document's account: income on the receivable side and expense on
// the payable side lower them by the applied value.
Sides applicationMoves(const PostingFlags& type, qint16 flujoMovimiento);

// A line moves stock and cost only when it names an article that is no service.
bool movesStock(const QString& articulo, qint16 articleTipo);

// What a stocked line does to its article's cost and history: an entry sets the
// average cost and the last purchase, an exit the last sale; transfers neither.
enum class CostMove { None, Entry, Exit };
CostMove costMove(const PostingFlags& type);

}  // namespace nv::postingrules
