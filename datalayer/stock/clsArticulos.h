#pragma once

#include "platform/db/ListFilter.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/stock/clsArticulo.h"
#include "platform/errors/DataEnums.h"
#include "runtime/NvError.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <vector>

namespace nv {

class clsArticuloBodegas;
class clsBodegas;
class clsGrupos;
class clsLineas;
class clsMarcas;
class clsSeries;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// The articles of a working year (table Articulos), the catalogs an
// article refers to (product lines, groups, brands, warehouses) and its serials. Articles
// are not cached: every Item reads the row afresh into a new clsArticulo.
//
// Writes check the user's right and the role request for "Articulos"; add,
// Update and Remove each run in one transaction (nested in the caller's when
// one is open). Events and the values an update sets on an article follow
// the outermost commit: a rollback raises nothing and gives the article its
// earlier values back.
// One row of the article list: code, name, minimum stock and the stock over all warehouses.
struct ArticleListRow {
    QString codigo;
    QString nombre;
    Currency exiMinima;
    Currency existencia;
};

class clsArticulos : public QObject, public DataParent {
    Q_OBJECT
public:
    explicit clsArticulos(QObject* parent = nullptr);
    ~clsArticulos() override;

    StatusObjectEnum Status() const { return m_status; }
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    YearContext& yearContext() override;

    // The catalogs; raise run-time error 91 before a successful connect.
    clsLineas& Lineas() const;
    clsGrupos& Grupos() const;
    clsMarcas& Marcas() const;
    clsBodegas& Bodegas() const;
    clsSeries& Series() const;

    // Once (later calls answer true): keeps the parent, takes the year's
    // connection, connects lines, groups, brands, warehouses and serials in that order
    // and opens the article rows. A failure releases the catalogs, is reported,
    // leaves Status SOProcessCancel and answers false.
    bool connect(DataParent& parent);

    // Stores a new article with a zero stock row in every warehouse. The five
    // values posting keeps are written as the article holds them.
    ArticuloPtr add(const ArticuloPtr& xItem);
    ArticuloPtr Paste(const ArticuloPtr& xItem) { return add(xItem); }
    // Rewrites the article's row, except the values posting keeps (average
    // cost, last purchase and last sale) and the code, which finds the row.
    bool Update(const ArticuloPtr& xItem);
    // Deletes the article and its stock rows; 1. Refused (0x8004020D) while a
    // document line or a serial names it or it holds stock in some warehouse.
    qint16 Remove(const QString& codigo);
    // The same for the article as an item read earlier saw it: refused
    // (ChangedElsewhere) when another workstation wrote its row since.
    qint16 Remove(const ArticuloPtr& xItem);
    // The article read afresh, or none.
    ArticuloPtr Item(const QString& codigo);
    // Whether a read article carries its stock in each warehouse (`Bodegas`).
    enum class StockRows { Read, Skipped };
    // The articles of the codes read afresh in as few statements as the engine
    // allows, by their stored code; a code no article has is absent. Skipped
    // stock leaves each article's warehouse list empty: a document's lines,
    // which post stock by statement, never read it.
    QHash<QString, ArticuloPtr> Items(const QStringList& codigos, StockRows stock = StockRows::Read);
    bool Find(const QString& codigo);
    // The rows that met the filter when it was last applied, with those added since.
    int Count() const;
    void Filter(const ListFilter& xfilter);
    // Reads the article rows again, then the lines, groups, brands and warehouses.
    void Refresh();
    // The listing: code, name, minimum stock (as ExiMinima), the five prices,
    // line and group, ordered by code.
    std::unique_ptr<db::Recordset> GetRecordSet(const ListFilter& xfilter = {});

    // Stock in all warehouses, or in one; 0 without rows. Read on the year's
    // connection, so a caller's open transaction sees its own moves.
    Currency GetExistenciaTotal(const QString& codigo);
    // The article list in one read, ordered by code: the articles that meet the
    // filter, with their stock over all warehouses. Conditions name columns of
    // Articulos, or StockTotal for that stock.
    std::vector<ArticleListRow> ListRows(const ListFilter& xfilter = {});
    static const QString StockTotal;
    Currency GetExistenciaBodega(const QString& codigo, const QString& bodega);

    // For posting, inside its transaction: store the last entry, the last sale
    // or the new average cost of the article and set them on the object.
    bool update_ultima_compra(const ArticuloPtr& articulo, const QDate& fecha, double costo);
    bool update_ultima_venta(const ArticuloPtr& articulo, const QDate& fecha, double valor);
    bool update_costo_promedio(const ArticuloPtr& articulo, double costo);

    // For the year's opening, among the system's own writes: articles stored
    // without a kind (0 or none: an import that gave none) take the one a new
    // article takes, so the list shows them; posting moves their stock as it did.
    void giveKindToKindless();

    // Switched off: always raises 99999.
    Value CierreMensual(const QDate& inicio, const QDate& fin);

Q_SIGNALS:
    void NewItem(const std::shared_ptr<nv::clsArticulo>& item);
    void ChangeItem(const std::shared_ptr<nv::clsArticulo>& item);
    void RemoveItem(const std::shared_ptr<nv::clsArticulo>& item);
    void ChangeCosto(const std::shared_ptr<nv::clsArticulo>& item);
    void ChangeExistencia(const std::shared_ptr<nv::clsArticulo>& item);

private:
    struct Catalogs;

    db::Connection& connection() const;
    void openMain();
    void check(RoleAction action, const QString& src);
    [[noreturn]] void raiseFailure(const NvError& error, const QString& src);
    qint16 removeArticle(const QString& codigo, const QList<Value>& seen);
    bool exists(const QString& sql, const QString& codigo);
    struct ReadBatch;
    void readRecord(clsArticulo& articulo, const db::Recordset& row, ReadBatch& batch);
    // Gives each article its stock rows, read for all of them in one statement.
    void attachStock(const QList<ArticuloPtr>& articulos);
    void writeRecord(const clsArticulo& articulo, db::Recordset& row, bool isNew);
    // Runs `apply` once the write commits, `undo` when the caller's transaction rolls it back.
    void whenCommitted(std::function<void()> apply, std::function<void()> undo = {});
    // Runs the UPDATE `sql` of one article; a failure names `method` as its source.
    bool updateColumns(const ArticuloPtr& articulo, const QString& sql, const QDate* fecha, double valor,
                       const char16_t* method);

    DataParent* m_parent = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<db::Recordset> m_main;
    std::unique_ptr<Catalogs> m_catalogs;
    ListFilter m_filter;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
