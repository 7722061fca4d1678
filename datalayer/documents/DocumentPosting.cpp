/*
 * Applies a stored document to document balances, account balances and stock, or takes it back by
 * running the same steps with the sign turned. post runs receivables, payables and inventory as
 * the type's flags ask; the first two add up what they did to the document's own balance, and post
 * returns that sum. No transaction is opened here, so the caller must hold one if a failure midway
 * is to undo the earlier steps.
 */
#include "datalayer/documents/DocumentPosting.h"

#include "datalayer/documents/PostingRules.h"
#include "datalayer/documents/StoredDocument.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/ArticleCost.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/StockPosting.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/Today.h"

#include <QHash>

namespace nv {

namespace {

const QString InternalSource = QStringLiteral("clstransacciones.actualizar");
const QString Procedure = QStringLiteral("clsTransacciones.Actualizar");

// Turns a lookup or write that touched nothing into an internal error, with the source
// isOwnRefusal looks for.
void require(bool moved)
{
    if (!moved)
        throw dataError(dataerr::InternalError, InternalSource);
}

// Number and source must both match: an internal error with another source is still reported and
// gets the procedure added.
bool isOwnRefusal(const NvError& error)
{
    return error.number() == dataerr::InternalError && error.source() == InternalSource;
}

}  // namespace

Currency DocumentPosting::post(const StoredDocument& doc, bool reverse)
{
    const qint64 sign = reverse ? -1 : 1;
    Currency ownChange;
    try {
        if (doc.type.appCxc)
            receivables(doc, sign, ownChange);
        if (doc.type.appCxp)
            payables(doc, sign, ownChange);
        if (doc.type.appInventario)
            inventory(doc, sign);
    } catch (const NvError& error) {
        // These refusals already carry their final source and text, so they go up unreported and
        // unchanged.
        if (isOwnRefusal(error))
            throw;
        errorReporter()->report(error, Procedure, true);
        throw withMethodSource(error, Procedure);
    }
    return ownChange;
}

void DocumentPosting::receivables(const StoredDocument& doc, qint64 sign, Currency& ownChange)
{
    // Tested ahead of both kinds of move, so a document without dias stops here even if only its
    // applications would move.
    if (!doc.dias)
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    const Currency total = doc.total() * sign;
    // own must be -1, 0 or 1: moveBalances uses only its sign while ownChange is multiplied by it,
    // and the two agree only for those values. With a total of 100 and own -1, posting adds -100
    // to ownChange and taking back adds 100.
    if (const int own = postingrules::ownMoves(doc.type, doc.dias).receivable) {
        moveBalances(doc.control, doc.cuenta, total, true, own > 0);
        ownChange += total * own;
    }
    if (postingrules::applicationMoves(doc.type, doc.flujoMovimiento).receivable)
        for (const auto& application : doc.applications) {
            // Only posting is tested, because taking an application back raises the paid
            // document's balance again.
            if (sign > 0)
                refuseAboveBalance(application.paidControl, application.valor);
            // The empty braces make a null account, which tells moveBalances to look up the paid
            // document's own.
            moveBalances(application.paidControl, {}, application.valor * sign, true, false);
        }
}

void DocumentPosting::payables(const StoredDocument& doc, qint64 sign, Currency& ownChange)
{
    if (!doc.dias)
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    const Currency total = doc.total() * sign;
    if (const int own = postingrules::ownMoves(doc.type, doc.dias).payable) {
        moveBalances(doc.control, doc.cuenta, total, false, own > 0);
        ownChange += total * own;
    }
    // The applications follow the same steps as in receivables, but move the supplier side of the
    // account.
    if (postingrules::applicationMoves(doc.type, doc.flujoMovimiento).payable)
        for (const auto& application : doc.applications) {
            if (sign > 0)
                refuseAboveBalance(application.paidControl, application.valor);
            moveBalances(application.paidControl, {}, application.valor * sign, false, false);
        }
}

// Moves a document's Saldo and its account together. raise gives the direction and the sign of
// amount tells posting from taking back: raise with -100 lowers Saldo by 100.
void DocumentPosting::moveBalances(const QString& control, const QString& cuenta, Currency amount, bool receivable,
                                   bool raise)
{
    moveOwnSaldo(control, raise ? amount : -amount);
    QString code = cuenta;
    // The test is for null, not empty: an empty account code that is not null is used as it
    // stands.
    if (code.isNull()) {  // a paid document: its own account
        db::Recordset row;
        row.openStatic(db::Command(m_connection, QStringLiteral("SELECT Cuenta FROM Transaccion WHERE CONTROL = :c"))
                           .bind(QStringLiteral("c"), db::FieldType::Text, Value(control), 20));
        require(!row.eof());
        code = row.field(QStringLiteral("Cuenta")).textOr();
    }
    // Raising a balance is a charge for a customer but a credit for a supplier, so the two pairs
    // are crossed. A reversal keeps the kind and passes a negative amount.
    const TransactionEnum kind = receivable
                                     ? (raise ? TransactionEnum::TranCargoCliente : TransactionEnum::TranAbonoCliente)
                                     : (raise ? TransactionEnum::TranAbonoProveedor : TransactionEnum::TranCargoProveedor);
    require(m_cuentas.Transaction(m_cuentas.accountToMove(code), amount, kind) > 0);
}

void DocumentPosting::refuseAboveBalance(const QString& control, Currency valor)
{
    // Read inside the write, after the applications before it moved the balance.
    db::Recordset row;
    row.openStatic(db::Command(m_connection, QStringLiteral("SELECT Saldo FROM Transaccion WHERE CONTROL = :c"))
                       .bind(QStringLiteral("c"), db::FieldType::Text, Value(control), 20));
    require(!row.eof());
    const Value saldo = row.field(0);
    // An amount equal to the balance is accepted, and a null balance counts as zero. With a
    // balance of 50 and two applications of 30, the first leaves 20 and the second is refused.
    if (valor > (saldo.isNull() ? Currency() : saldo.toCurrency()))
        throw dataError(dataerr::InternalError, InternalSource, QStringLiteral("El Valor del abono es mayor al saldo"));
}

void DocumentPosting::moveOwnSaldo(const QString& control, Currency change)
{
    // One row by its key: a refused write changes nothing, so it needs no copy of the page to undo it alone.
    db::Command update(m_connection,
                       QStringLiteral("UPDATE OR FAIL Transaccion SET Saldo = Saldo + :change WHERE CONTROL = :c"));
    update.bind(QStringLiteral("change"), db::FieldType::Currency, Value(change))
        .bind(QStringLiteral("c"), db::FieldType::Text, Value(control), 20);
    // A control key without a row updates nothing and ends in a refusal.
    require(update.execute() > 0);
}

void DocumentPosting::inventory(const StoredDocument& doc, qint64 sign)
{
    StockPosting writes(m_connection, m_articulos, doc.bodega);
    const bool entry = doc.type.naturaleza == 1;
    // Posting an entry and taking back an exit give 1; posting an exit and taking back an entry
    // give -1.
    const qint16 serialMove = static_cast<qint16>(entry ? sign : -sign);
    // Taken back last line first, so that the average cost returns through the
    // same steps it went: each line sees the stock the later lines left.
    // The articles as read with the lines; one object per article, so that a
    // second line of it sees the cost the first one left.
    QHash<QString, ArticuloPtr> articles;
    articles.reserve(doc.lines.size());
    // Read once: the clock costs a look at the time zone, and the articles' own dates are never written here.
    const QDate today = nv::today();
    const postingrules::CostMove move = postingrules::costMove(doc.type);
    const auto count = doc.lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        // With three lines, posting visits 0, 1, 2 and taking back visits 2, 1, 0.
        const StoredDocument::Line& line = doc.lines[sign > 0 ? i : count - 1 - i];
        if (!postingrules::movesStock(line.articulo, line.tipo))
            continue;
        ArticuloPtr& articulo = articles[line.articulo];
        // The hash hands out a null pointer the first time an article comes up. The cost read with
        // that line is the starting point, and the costs stored in later lines of the same article
        // are not used.
        if (!articulo) {
            articulo = std::make_shared<clsArticulo>(today);
            articulo->setCodigoArticulo(line.articulo);
            articulo->setTipo(Currency::fromInt(line.tipo));
            articulo->setCostoPromedio(line.costoPromedio);
        }
        if (move != postingrules::CostMove::None) {
            if (move == postingrules::CostMove::Entry) {
                // Must be read before moveStock below: posting needs the stock without this line,
                // and taking back needs it with the line still in.
                const Currency stock = m_articulos.GetExistenciaTotal(articulo->CodigoArticulo());
                const double cost =
                    sign > 0 ? ArticleCost::afterEntry(stock, articulo->CostoPromedio(), line.cantidad, line.precioCosto)
                             : ArticleCost::afterEntryReversal(stock, articulo->CostoPromedio(), line.cantidad,
                                                               line.precioCosto);
                // An exact comparison is enough, as it only spares a write when the cost came out
                // unchanged.
                if (cost != articulo->CostoPromedio())
                    writes.averageCost(articulo, cost);
                // Taking an entry back corrects the average cost but leaves the last purchase as
                // it is.
                if (sign > 0)
                    writes.lastPurchase(articulo, doc.fecha, line.precioCosto);
            } else if (sign > 0) {
                // Taking a sale back leaves the last sale as it is: the history is not rewritten.
                writes.lastSale(articulo, doc.fecha, line.precioVenta);
            }
        }
        // A type that is neither an entry nor an exit cannot move stock.
        require(doc.type.naturaleza == 1 || doc.type.naturaleza == 2);
        // For a quantity of 5, posting an exit moves stock by -5. Taking it back makes moved -5,
        // and the second change of sign returns 5 to stock.
        const Currency moved = line.cantidad * sign;
        require(writes.moveStock(articulo, entry ? moved : -moved));
        // An id for which no serial is found is passed over, whereas a stock move that fails
        // refuses the whole document.
        for (const qint32 id : line.serials)
            if (const SeriePtr serie = m_articulos.Series().Item(id))
                m_articulos.Series().Transaction(*serie, serialMove, doc.bodega);
    }
}

}  // namespace nv
