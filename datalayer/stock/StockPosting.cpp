/*
 * Writes an article's last sale, last purchase, average cost and warehouse stock inside the
 * caller's transaction. Every write runs the same course: keep() records what the article holds, a
 * statement prepared on first use takes the bound values and runs, and then the article object or
 * the event list is brought up to date. The shared Settled record ties the writes to the
 * transaction's end, where its events are emitted on commit or its recorded values restored on
 * rollback.
 */
#include "datalayer/stock/StockPosting.h"

#include "datalayer/stock/ArticlePostingValues.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/writes/WriteCore.h"

#include <vector>

namespace nv {

namespace {

const QString ArticlesSource = QStringLiteral("clsArticulos");
const QString LastValueSource = QStringLiteral("clsArticulos.update_ultima_transaccion");
const QString CostSource = QStringLiteral("clsArticulos.update_costo_promedio");
const QString StockSource = QStringLiteral("ClsBodegas.Transaction");

}  // namespace

// What the writes leave to the end of the caller's transaction: each
// article's values before each write, and the events of the writes.
struct StockPosting::Settled {
    enum class Event { Cost, Stock };
    // One entry per write, not per article, in write order. The shared pointers keep the articles
    // alive until the transaction ends, even if the caller drops them.
    std::vector<std::pair<std::shared_ptr<clsArticulo>, ArticlePostingValues>> before;
    std::vector<std::pair<Event, std::shared_ptr<clsArticulo>>> events;
};

StockPosting::StockPosting(db::Connection& connection, clsArticulos& articulos, QString bodega)
    : m_connection(connection), m_articulos(articulos), m_bodega(std::move(bodega))
{
}

// The hooks share ownership of Settled, so destroying this object before the transaction ends
// loses neither the events nor the values to restore.
StockPosting::~StockPosting() = default;

void StockPosting::keep(const std::shared_ptr<clsArticulo>& articulo)
{
    if (!articulo)
        throw NvError::runtime(rt::ObjectNotSet, ArticlesSource);
    // The record is made once and never renewed, so one object serves one transaction.
    if (!m_settled) {
        // One pair of hooks for all the lines, however many they are.
        m_settled = std::make_shared<Settled>();
        // The hooks may outlive this object, so they take a pointer to the collection rather than
        // `this`; the collection itself has to live until the transaction ends.
        clsArticulos* articulos = &m_articulos;
        settleAfterCommit(m_connection, ArticlesSource,
                          {articulos,
                           [articulos, settled = m_settled] {
                               // A failing receiver of one event leaves the others theirs.
                               for (const auto& [event, item] : settled->events) {
                                   try {
                                       if (event == Settled::Event::Cost)
                                           Q_EMIT articulos->ChangeCosto(item);
                                       else
                                           Q_EMIT articulos->Bodegas().ChangeExistencia(item);
                                   } catch (const NvError& e) {
                                       errorReporter()->report(e, ArticlesSource, true);
                                   }
                               }
                           },
                           [settled = m_settled] {
                               // Latest first, so each article ends with what it held before the first write.
                               for (auto it = settled->before.rbegin(); it != settled->before.rend(); ++it)
                                   it->second.restore(*it->first);
                           }});
    }
    // Recorded before the write, and for every write: with a last value of 5 written as 8 and then
    // 9, the entries hold 5 and 8, and a rollback restores 8, then 5.
    m_settled->before.emplace_back(articulo, ArticlePostingValues(*articulo));
}

// Both SQL texts passed in share one parameter order: date, value, article code. A new caller's
// text must keep it.
void StockPosting::lastValue(std::optional<db::RowWrite>& write, const char* sql,
                             const std::shared_ptr<clsArticulo>& articulo, const QDate& fecha, double valor)
{
    keep(articulo);
    try {
        if (!write)
            write.emplace(m_connection, QString::fromLatin1(sql));
        // An invalid date goes in as NULL.
        write->set(0, fecha.isValid() ? Value(fecha) : Value::null());
        write->set(1, Value(valor));
        write->set(2, Value(articulo->CodigoArticulo()));
        write->write();
    } catch (const NvError& e) {
        // Number and description stay as raised and only the source changes. The caller's setters
        // are skipped, so the article keeps its old values.
        throw NvError(e.number(), e.description(), LastValueSource);
    }
}

void StockPosting::lastSale(const std::shared_ptr<clsArticulo>& articulo, const QDate& fecha, double valor)
{
    lastValue(m_lastSale, "UPDATE OR FAIL Articulos SET FechaUltVenta = ?, ValorUltVenta = ? WHERE CodigoArticulo = ?",
              articulo, fecha, valor);
    articulo->setFechaUltVen(fecha);
    articulo->setValorUltVen(valor);
}

void StockPosting::lastPurchase(const std::shared_ptr<clsArticulo>& articulo, const QDate& fecha, double costo)
{
    lastValue(m_lastPurchase,
              "UPDATE OR FAIL Articulos SET FechaUltCompra = ?, ValorUltCompra = ? WHERE CodigoArticulo = ?", articulo,
              fecha, costo);
    articulo->setFechaUltCom(fecha);
    articulo->setValorUltCom(costo);
}

void StockPosting::averageCost(const std::shared_ptr<clsArticulo>& articulo, double costo)
{
    keep(articulo);
    try {
        if (!m_averageCost)
            m_averageCost.emplace(
                m_connection, QStringLiteral("UPDATE OR FAIL Articulos SET CostoPromedio = ? WHERE CodigoArticulo = ?"));
        m_averageCost->set(0, Value(costo));
        m_averageCost->set(1, Value(articulo->CodigoArticulo()));
        m_averageCost->write();
    } catch (const NvError& e) {
        throw NvError(e.number(), e.description(), CostSource);
    }
    articulo->setCostoPromedio(costo);
    m_settled->events.emplace_back(Settled::Event::Cost, articulo);
}

bool StockPosting::moveStock(const std::shared_ptr<clsArticulo>& articulo, Currency change)
{
    keep(articulo);
    qint64 changed = 0;
    try {
        // The database adds the change itself, so no earlier read of the stock is needed: 10 with
        // a change of -3 becomes 7.
        if (!m_stock)
            m_stock.emplace(m_connection, QStringLiteral("UPDATE OR FAIL ControlBodegas SET Existencia = Existencia + "
                                                         "? WHERE Bodega = ? AND CodigoArticulo = ?"));
        m_stock->set(0, Value(change));
        m_stock->set(1, Value(m_bodega));
        m_stock->set(2, Value(articulo->CodigoArticulo()));
        changed = m_stock->write();
    } catch (const NvError& e) {
        errorReporter()->report(e, StockSource, true);
        throw withMethodSource(e, StockSource);
    }
    // No row for this warehouse and article means nothing moved, so no event is queued.
    if (changed > 0)
        m_settled->events.emplace_back(Settled::Event::Stock, articulo);
    return changed > 0;
}

}  // namespace nv
