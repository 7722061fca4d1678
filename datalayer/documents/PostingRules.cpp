/*
 * Pure functions from a document type's flags to signs and stock decisions, with no state and no
 * database access.
 */
#include "datalayer/documents/PostingRules.h"

namespace nv::postingrules {

Sides ownMoves(const PostingFlags& type, std::optional<qint16> dias)
{
    Sides sides;
    // A missing term counts as no credit, like zero days; dias 30 with naturaleza 2 on a
    // receivable type gives receivable +1.
    const bool onCredit = dias && *dias > 0;
    if (!onCredit || (type.naturaleza != 1 && type.naturaleza != 2))
        return sides;
    if (type.appCxc)
        sides.receivable = type.naturaleza == 2 ? 1 : -1;  // a sale raises what the customer owes
    if (type.appCxp)
        sides.payable = type.naturaleza == 1 ? 1 : -1;  // a purchase raises what is owed to the supplier
    return sides;
}

Sides applicationMoves(const PostingFlags& type, qint16 flujoMovimiento)
{
    Sides sides;
    if (type.appCxc && flujoMovimiento == 1)
        sides.receivable = -1;
    if (type.appCxp && flujoMovimiento == 2)
        sides.payable = -1;
    return sides;
}

bool movesStock(const QString& articulo, qint16 articleTipo)
{
    return !QStringView(articulo).trimmed().isEmpty() && articleTipo < 3;
}

CostMove costMove(const PostingFlags& type)
{
    // Tested first, since a transfer whose naturaleza is 1 would otherwise come out as an entry.
    if (type.isTraslado)
        return CostMove::None;
    return type.naturaleza == 1 ? CostMove::Entry : CostMove::Exit;
}

}  // namespace nv::postingrules
