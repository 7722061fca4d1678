#pragma once

#include "platform/db/ListFilter.h"

#include "datalayer/stock/clsArticulo.h"
#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"
#include "runtime/NvError.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>

namespace nv {

class clsArticulos;
class clsBodega;
class XmlNode;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// One serial number of an article (table Series): its stock flag (Existe, 0
// or 1), the warehouse of its last movement, five remarks (Remark2 holds a
// telephone number) and three flags.
class clsSerie {
public:
    clsSerie();

    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    qint32 ID_SERIE() const { return m_id; }
    void setID_SERIE(qint32 value) { m_id = value; }
    // Never none: a new serial holds a new empty article.
    const ArticuloPtr& CodigoArticulo() const { return m_articulo; }
    void setCodigoArticulo(ArticuloPtr value) { m_articulo = std::move(value); }
    const QString& Serie() const { return m_serie; }
    void setSerie(const QString& value) { m_serie = value; }
    qint16 Existe() const { return m_existe; }
    void setExiste(qint16 value) { m_existe = value; }
    const QString& Bodega() const { return m_bodega; }
    void setBodega(const QString& value) { m_bodega = value; }
    // Remarks 1..5 and flags 1..3.
    const QString& Remark(int index) const { return m_remarks.at(static_cast<size_t>(index - 1)); }
    void setRemark(int index, const QString& value) { m_remarks.at(static_cast<size_t>(index - 1)) = value; }
    qint16 Attrib(int index) const { return m_attribs.at(static_cast<size_t>(index - 1)); }
    void setAttrib(int index, qint16 value) { m_attribs.at(static_cast<size_t>(index - 1)) = value; }
    // What the row held in the remarks, the flags and the serial text when the
    // serial was read or last saved; empty for a serial never read from a row.
    const QList<Value>& seenRow() const { return m_seenRow; }
    void setSeenRow(QList<Value> values) { m_seenRow = std::move(values); }

    // The node "clsSerie" with its values and the article's node inside. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    qint32 m_id = 0;
    ArticuloPtr m_articulo;
    QString m_serie;
    qint16 m_existe = 0;
    QString m_bodega;
    std::array<QString, 5> m_remarks;
    std::array<qint16, 3> m_attribs{};
    QList<Value> m_seenRow;
};

using SeriePtr = std::shared_ptr<clsSerie>;

// The serial numbers of a working year. Nothing is cached: every lookup reads
// the table and answers a new clsSerie. Writes check only the user's right.
//
// A serial belongs to a numeric range only when its whole trimmed text is a
// signed whole number ("7", "007", "-2"); "ABC" or "12abc" never do.
class clsSeries : public QObject {
    Q_OBJECT
public:
    explicit clsSeries(QObject* parent = nullptr);
    ~clsSeries() override;

    StatusObjectEnum Status() const { return m_status; }
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }

    // Once: keeps the article collection, takes the year's connection and
    // reads the company's switch "Inventarios" / "DisableValidateExistenciaSeries"
    // (exactly "1" lifts the rules of Transaction).
    bool connect(clsArticulos& owner);

    // Stores a new serial (not in stock unless it says so); it gets its ID_SERIE.
    // A serial without an article code is refused.
    SeriePtr add(const SeriePtr& xItem);
    SeriePtr Paste(const SeriePtr& xItem) { return add(xItem); }
    // One serial per whole number from the first bound (rounded half to even)
    // to the last, for an article of serial mode 3; numbers already stored are passed over.
    bool add_range(const ArticuloPtr& pCodigoArticulo, double pSerieInicial, double pSerieFinal);
    // The serial of that identity read afresh, or none.
    SeriePtr Item(qint32 id);
    // Rewrites the remarks, the flags and the serial text (edit right).
    // Refused (ChangedElsewhere) when another workstation wrote them after the serial was read.
    bool Update(const SeriePtr& xItem);
    // Rewrites the remarks and the flags only (append right): what the serial
    // editor saves; refused as Update is when another workstation wrote them.
    bool UpdateByOwner(const SeriePtr& xItem);
    // Deletes a serial no document line lists; 1. Refused as Update is when
    // another workstation wrote its row after the serial was read.
    qint16 Remove(const SeriePtr& xItem);
    // Deletes the article's serials of the range; refused while a document line lists one or a
    // range of a document line overlaps it. 1.
    qint16 RemoveRange(const ArticuloPtr& articulo, qint32 pSerieInicial, qint32 pSerieFinal);
    // True when no document line lists the serial.
    bool RecordIsEmpty(qint32 id);
    // The type's name and the number of the first document a line of which
    // lists the serial ("FACTURA 12"); none when no line does.
    std::optional<QString> documentListing(qint32 id);

    // Serials are never held in memory: no items to count, no code to propose.
    int Count() const { return 0; }
    QString getCorrelat() const { return {}; }
    // Keeps the condition GetRecordSet applies when it is given none (all serials when empty).
    void Filter(const ListFilter& xfilter) { m_filter = xfilter; }
    // Nothing is cached, so the next read already sees every workstation's rows.
    void Refresh() {}
    // Every column of the serials with the name of their article (Nombre), read
    // at once, under `pFilter`, or the kept condition when it is empty.
    std::unique_ptr<db::Recordset> GetRecordSet(const ListFilter& pFilter = {});

    // The finders answer the lowest identity that matches, 0 for none.
    bool Find(const QString& pCodigoArticulo, const QString& pSerie);
    qint32 FIND_ID(const QString& pCodigoArticulo, const QString& pSerie);
    qint32 FindIDByPhone(const QString& pCodigoArticulo, const QString& pTelefono);
    qint32 FindIDBySerie(const QString& pSerie);

    // For posting, inside its transaction: +1 brings the serial in, -1 takes it out of
    // pBodega. Answers 1, or -1 when no row has the serial's identity.
    qint16 Transaction(const clsSerie& item, qint16 pValor, const QString& pBodega);
    // Moves a whole range at once (-1 out of pBodega, any other value into it), all or nothing. 1.
    qint16 Transaction_Range(const ArticuloPtr& pCodigoArticulo, qint32 pSerieInicial, qint32 pSerieFinal,
                             qint16 pValor, const QString& pBodega);
    // No document line lists a serial of the range.
    bool RangeIsEmpty(const ArticuloPtr& pCodigoArticulo, qint32 pSerieInicial, qint32 pSerieFinal);
    // Every number of the range is a serial of the article (in stock or not).
    bool ExisteCompletoRange(const ArticuloPtr& pCodigoArticulo, double pSerieInicial, double pSerieFinal);
    // Every number of the range is a serial of the article in the warehouse.
    bool ExisteRangoEnBodega(const ArticuloPtr& pCodigoArticulo, double pSerieInicial, double pSerieFinal,
                             const clsBodega& pBodega);

Q_SIGNALS:
    void NewItem(const std::shared_ptr<nv::clsSerie>& item);
    void ChangeItem(const std::shared_ptr<nv::clsSerie>& item);
    void RemoveItem(const std::shared_ptr<nv::clsSerie>& item);

private:
    db::Connection& connection() const;
    void requireRight(RoleAction action, const QString& src, const DataErrorCode& refusal);
    bool rewrite(const SeriePtr& item, bool withSerie, const QString& src);
    qint64 writeSerial(const clsSerie& item, const QString& sql, bool withSerie);
    // What the row of that identity holds in the columns an editor writes; none without a row.
    std::optional<QList<Value>> editedValues(qint32 id);
    // The identity of the first serial meeting `condition` (code-written, with :a the
    // article, when given, and :v the value bound); 0 when none does.
    qint32 firstId(const QString& condition, const std::optional<QString>& article, const QString& value);
    qint64 countInRange(const ArticuloPtr& articulo, double first, double last, const QString* bodega);
    void whenCommitted(std::function<void()> apply);

    clsArticulos* m_owner = nullptr;
    ListFilter m_filter;
    std::shared_ptr<db::Connection> m_connection;
    bool m_rulesLifted = false;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
