/*
 * Keeps the serials of articles in table Series, singly or by numeric range, and moves them in and
 * out of stock. connect must succeed first: statements run on the connection of the owning
 * articles object, which also leads to the settings and the user's rights. Adding, editing and
 * deleting check a right, then write in a transaction. Item remembers the edited columns as read;
 * rewrite and Remove compare them with the row to notice a change made elsewhere. Presence and
 * warehouse of a stored serial change only through Transaction and Transaction_Range.
 */
#include "datalayer/stock/clsSeries.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/frame/DataCollection.h"
#include "datalayer/frame/DataItem.h"
#include "datalayer/frame/SeenRow.h"
#include "datalayer/frame/WriteRights.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/XmlForms.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "security/clsUser.h"

#include <cmath>

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsSeries");
// The UseSerial value that add_range and Transaction_Range require of an article.
constexpr qint16 RangeMode = 3;

// The serial's text without blanks and sign; a range member has digits only there.
const QString Unsigned = QStringLiteral(
    "(CASE WHEN substr(trim(Serie), 1, 1) IN ('-', '+') THEN substr(trim(Serie), 2) ELSE trim(Serie) END)");
// The article's serials whose whole text is a whole number between :first and :last.
const QString InRange = QStringLiteral("CodigoArticulo = :articulo AND %1 <> '' AND %1 NOT GLOB '*[^0-9]*' "
                                       "AND CAST(trim(Serie) AS INTEGER) BETWEEN :first AND :last")
                            .arg(Unsigned);

// What an editor's save writes: the remarks and the flags, then the serial text.
const QStringList EditedColumns = {u"Remark1"_qs, u"Remark2"_qs, u"Remark3"_qs, u"Remark4"_qs, u"Remark5"_qs,
                                   u"Attrib1"_qs, u"Attrib2"_qs, u"Attrib3"_qs, u"Serie"_qs};

// Gives the source text an error carries, such as clsSeries.add for the method name add.
QString source(const char16_t* method)
{
    return ClassName + QLatin1Char('.') + QString::fromUtf16(method);
}

// Only builds the error; the caller has to throw it.
NvError incompatible(const char16_t* detail, const QString& src)
{
    return dataError(dataerr::IncompatibleNature, src, QString::fromUtf16(detail));
}

// Fills the three parameters of InRange, so it suits any statement that contains that condition.
// The digit test in InRange is needed beside the cast, because SQLite casts text by its leading
// number: 12B would otherwise count as 12 and A5 as 0.
db::Command& bindRange(db::Command& command, const ArticuloPtr& articulo, double first, double last)
{
    return command.bind(QStringLiteral("articulo"), Value(articulo->CodigoArticulo()))
        .bind(QStringLiteral("first"), Value(first))
        .bind(QStringLiteral("last"), Value(last));
}

// The range check shared by add_range and Transaction_Range: ordered bounds whose sum is not negative.
bool consistent(double first, double last)
{
    // For example 10 to 19 passes, 19 to 10 fails on the order, -3 to 5 passes with sum 2 and -5
    // to 3 fails with sum -2. A single serial such as 7 to 7 is a valid range.
    return first + last >= 0 && last >= first;
}

}  // namespace

// Starts with an empty article, so a new serial can be saved to XML; SaveXML raises an error when
// the article is null.
clsSerie::clsSerie() : m_articulo(std::make_shared<clsArticulo>()) {}

// Writes the serial's values and then the article's node inside its own node. Remarks are numbered
// 1 to 5 and flags 1 to 3, and LoadXML rebuilds the same names.
qint16 clsSerie::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    try {
        pXML->CreateNode(QStringLiteral("clsSerie"));
        pXML->EnterNode(QStringLiteral("clsSerie"));
        pXML->WriteValue(QStringLiteral("ID_SERIE"), QString::number(m_id));
        pXML->WriteValue(QStringLiteral("Serie"), m_serie);
        pXML->WriteValue(QStringLiteral("Existe"), QString::number(m_existe));
        pXML->WriteValue(QStringLiteral("Bodega"), m_bodega);
        for (int i = 1; i <= 5; ++i)
            pXML->WriteValue(QStringLiteral("Remark%1").arg(i), Remark(i));
        for (int i = 1; i <= 3; ++i)
            pXML->WriteValue(QStringLiteral("Attrib%1").arg(i), QString::number(Attrib(i)));
        if (!m_articulo)
            throw NvError::runtime(rt::ObjectNotSet);
        m_articulo->SaveXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, u"clsSerie.SaveXML"_qs);
    }
    return 0;
}

qint16 clsSerie::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    try {
        pXML->EnterNode(QStringLiteral("clsSerie"));
        // Another node name leaves the serial unchanged and answers 0, the same as a successful
        // load.
        if (pXML->NodeName() != QStringLiteral("clsSerie"))
            return 0;
        assignField(m_id, Value(pXML->ReadValue(QStringLiteral("ID_SERIE"))));
        m_serie = pXML->ReadValue(QStringLiteral("Serie"));
        assignField(m_existe, Value(pXML->ReadValue(QStringLiteral("Existe"))));
        m_bodega = pXML->ReadValue(QStringLiteral("Bodega"));
        for (int i = 1; i <= 5; ++i)
            setRemark(i, pXML->ReadValue(QStringLiteral("Remark%1").arg(i)));
        // The flags are stored from position 0, so Attrib1 goes to position 0 and Attrib3 to
        // position 2.
        for (int i = 1; i <= 3; ++i)
            assignField(m_attribs.at(static_cast<size_t>(i - 1)), Value(pXML->ReadValue(QStringLiteral("Attrib%1").arg(i))));
        // An article already held is filled in place, which shows in every other holder of that
        // pointer.
        if (!m_articulo)
            m_articulo = std::make_shared<clsArticulo>();
        m_articulo->LoadXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, u"clsSerie.LoadXML"_qs);
    }
    return 0;
}

clsSeries::clsSeries(QObject* parent) : QObject(parent) {}

clsSeries::~clsSeries() = default;

db::Connection& clsSeries::connection() const
{
    // Methods called before connect, or after it failed, end here with a run-time error instead of
    // using a null pointer.
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_connection;
}

// Keeps the owner's address and goes back to it for rights and articles, so the owner must live as
// long as this object is in use. A second call after success changes nothing, even with another
// owner.
bool clsSeries::connect(clsArticulos& owner)
{
    if (m_connected)
        return true;
    try {
        m_owner = &owner;
        m_connection = owner.Connection();
        // Called for its check alone: an owner without a connection raises here and takes the
        // failure path below.
        connection();
        // Read once, so a later change of the setting has no effect on this object. Only the exact
        // text 1 lifts the balance rules in Transaction.
        m_rulesLifted = owner.yearContext().companySetting(u"Inventarios"_qs, u"DisableValidateExistenciaSeries"_qs,
                                                           u"0"_qs) == u"1";
        m_connected = true;
        return true;
    } catch (const NvError& e) {
        errorReporter()->report(e, source(u"connect"), true);
    }
    // Clears what the try block had already set, so that connection() raises again and another
    // connect can be tried.
    m_connection.reset();
    m_owner = nullptr;
    m_status = StatusObjectEnum::SOProcessCancel;
    return false;
}

// Resets the status first, so a refusal from an earlier call does not linger. The caller chooses
// the refusal error, because the right asked for and the error reported do not always pair up, as
// in UpdateByOwner.
void clsSeries::requireRight(RoleAction action, const QString& src, const DataErrorCode& refusal)
{
    m_status = StatusObjectEnum::SONormal;
    const std::shared_ptr<clsUser> user = m_owner ? m_owner->yearContext().loggedUser() : nullptr;
    if (!user)
        throw NvError::runtime(rt::ObjectNotSet, src);
    if (!hasRight(m_owner->yearContext().loggedRights(), action)) {
        m_status = StatusObjectEnum::SONotRight;
        throw dataError(refusal, src);
    }
}

// Passes no undo action, as only signals wait here; writes that must restore an object bring their
// own WriteEffects.
void clsSeries::whenCommitted(std::function<void()> apply)
{
    settleAfterCommit(connection(), ClassName, {this, std::move(apply), {}});
}

// Stores the serial under an article with a non-blank code and writes the new identifier back into
// the caller's object, which is also the answer. Presence and warehouse are stored as the object
// holds them, without the balance check of Transaction.
SeriePtr clsSeries::add(const SeriePtr& xItem)
{
    const QString src = source(u"add");
    requireRight(RoleAction::Add, src, dataerr::NoAppendRight);
    if (!xItem || !xItem->CodigoArticulo() || xItem->CodigoArticulo()->CodigoArticulo().trimmed().isEmpty())
        throw incompatible(u"el articulo no existe", src);
    WritePath path(m_status, src, WriteCore::Raise::Extended);
    // The old identifier and bookmark are copied now, before the insert replaces them, so the undo
    // step can put them back if the row does not stay.
    WriteEffects effects{this, [this, xItem] { Q_EMIT NewItem(xItem); },
                         [xItem, id = xItem->ID_SERIE(), bookmark = xItem->Bookmark()] {
                             xItem->setID_SERIE(id);
                             xItem->setBookmark(bookmark);
                         }};
    path.run([&] {
        path.transact(connection(), effects, [&] {
            db::Command insert(connection(),
                               u"INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega, Remark1, Remark2, Remark3, "
                               u"Remark4, Remark5, Attrib1, Attrib2, Attrib3) VALUES (:articulo, :serie, :existe, "
                               u":bodega, :r1, :r2, :r3, :r4, :r5, :a1, :a2, :a3)"_qs);
            insert.bind(u"articulo"_qs, db::FieldType::Text, Value(xItem->CodigoArticulo()->CodigoArticulo()), 14)
                .bind(u"serie"_qs, db::FieldType::Text, Value(xItem->Serie()), 25)
                .bind(u"existe"_qs, db::FieldType::Integer, Value(int(xItem->Existe())))
                .bind(u"bodega"_qs, db::FieldType::Text, Value(xItem->Bodega()), 2);
            for (int i = 1; i <= 5; ++i)
                insert.bind(QStringLiteral("r%1").arg(i), db::FieldType::Text, Value(xItem->Remark(i)), 50);
            for (int i = 1; i <= 3; ++i)
                insert.bind(QStringLiteral("a%1").arg(i), db::FieldType::Integer, Value(int(xItem->Attrib(i))));
            insert.execute();
            // Must be read right after the insert, as another insert on the connection would
            // replace it.
            const qint64 id = insert.lastInsertId();
            xItem->setID_SERIE(static_cast<qint32>(id));
            xItem->setBookmark(Value(id));
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return xItem;
}

// Creates one serial for each whole number of the range. Only article and text are given, so the
// other columns take the table's defaults. The range is refused when one of its serials is in
// stock, while serials that are stored but out of stock are kept as they are.
bool clsSeries::add_range(const ArticuloPtr& pCodigoArticulo, double pSerieInicial, double pSerieFinal)
{
    const QString src = source(u"add_range");
    requireRight(RoleAction::Add, src, dataerr::NoAppendRight);
    if (!pCodigoArticulo)
        throw incompatible(u"el articulo no existe", src);
    if (!consistent(pSerieInicial, pSerieFinal))
        throw incompatible(u"el rango a adicionar no es consistente", src);
    if (pCodigoArticulo->UseSerial() != RangeMode)
        throw incompatible(u"Este articulo no permite adicionar por rangos", src);
    {
        db::Command inStock(connection(), u"SELECT 1 FROM Series WHERE Existe = 1 AND "_qs + InRange + u" LIMIT 1"_qs);
        db::Recordset rows;
        rows.openStatic(bindRange(inStock, pCodigoArticulo, pSerieInicial, pSerieFinal));
        if (!rows.eof())
            throw incompatible(u"ya existe una serie con existencia en el rango seleccionado", src);
    }
    WritePath path(m_status, src, WriteCore::Raise::Extended);
    path.run([&] {
        path.transact(connection(), [&] {
            const double first = std::nearbyint(pSerieInicial);  // half to even in the default rounding mode
            // Serials made here fit in 32 bits: a last number of 2147483648 raises Overflow before
            // the first insert.
            if (pSerieFinal > std::numeric_limits<qint32>::max() || first < std::numeric_limits<qint32>::min())
                throw NvError::runtime(rt::Overflow);
            // A number already stored for the article is passed over, as the unique index would refuse it.
            db::Command insert(connection(), u"INSERT INTO Series (CodigoArticulo, Serie) SELECT :articulo, :serie "
                                             u"WHERE NOT EXISTS (SELECT 1 FROM Series WHERE CodigoArticulo = :articulo "
                                             u"AND Serie = :serie)"_qs);
            // Counts in 64 bits so that n can pass a last number of 2147483647 and end the loop. A
            // bound with a fraction works too: 2.5 to 5.7 stores 2, 3, 4 and 5.
            for (qint64 n = static_cast<qint64>(first); n <= pSerieFinal; ++n) {
                insert.bind(u"articulo"_qs, Value(pCodigoArticulo->CodigoArticulo()))
                    .bind(u"serie"_qs, Value(QString::number(n)));
                insert.execute();
            }
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return true;
}

// Answers null for an unknown identifier. Errors are reported here and then raised again with this
// method added to their source.
SeriePtr clsSeries::Item(qint32 id)
{
    try {
        db::Recordset row;
        row.openStatic(db::Command(connection(), u"SELECT * FROM Series WHERE ID_SERIE = :id"_qs)
                           .bind(u"id"_qs, Value(int(id))));
        if (row.eof())
            return nullptr;
        auto serie = std::make_shared<clsSerie>();
        serie->setBookmark(row.field(u"ID_SERIE"_qs));
        // A null column is skipped, so the serial keeps the value a new clsSerie has.
        const auto read = [&](const QString& column, const auto& set) {
            if (const Value v = row.field(column); !v.isNull())
                set(v);
        };
        read(u"ID_SERIE"_qs, [&](const Value& v) { serie->setID_SERIE(v.toInt32()); });
        read(u"Bodega"_qs, [&](const Value& v) { serie->setBodega(v.toString()); });
        // Reads the article from the database on each call, so fetching many serials this way
        // costs at least one more read per serial.
        serie->setCodigoArticulo(m_owner->Item(row.field(u"CodigoArticulo"_qs).textOr()));
        read(u"Existe"_qs, [&](const Value& v) { serie->setExiste(static_cast<qint16>(v.toInt32())); });
        for (int i = 1; i <= 5; ++i)
            read(QStringLiteral("Remark%1").arg(i), [&](const Value& v) { serie->setRemark(i, v.toString()); });
        for (int i = 1; i <= 3; ++i)
            read(QStringLiteral("Attrib%1").arg(i),
                 [&](const Value& v) { serie->setAttrib(i, static_cast<qint16>(v.toInt32())); });
        read(u"Serie"_qs, [&](const Value& v) { serie->setSerie(v.toString()); });
        // Remembers the row as read; rewrite and Remove later compare against these values.
        serie->setSeenRow(rowValues(row, EditedColumns));
        return serie;
    } catch (const NvError& e) {
        errorReporter()->report(e, source(u"item"), true);
        throw NvError(e.number(), e.description(), e.source() + QLatin1Char('.') + source(u"item"));
    }
}

// Shared by Update, which also writes the serial text, and UpdateByOwner, which does not. Inside
// one transaction it reads the row, compares it with what the item saw, writes, and reads it again
// so that the item can be saved a second time without a false conflict.
bool clsSeries::rewrite(const SeriePtr& item, bool withSerie, const QString& src)
{
    // Presence, warehouse and article are the movements' and add's: a stale serial
    // saved by an editor never puts them back.
    QString sql = u"UPDATE Series SET Remark1 = :r1, Remark2 = :r2, Remark3 = :r3, Remark4 = :r4, Remark5 = :r5, "
                  u"Attrib1 = :a1, Attrib2 = :a2, Attrib3 = :a3"_qs;
    if (withSerie)
        sql += u", Serie = :serie"_qs;
    // Update compares the serial text as well as what UpdateByOwner writes.
    const qsizetype compared = withSerie ? EditedColumns.size() : EditedColumns.size() - 1;
    WritePath path(m_status, src, WriteCore::Raise::Extended);
    // On a rollback the item gets its earlier seen values back, since the row then holds them
    // again. This runs before the null check below, hence the tests for a null item.
    WriteEffects effects{this, {}, [item, seen = item ? item->seenRow() : QList<Value>()] {
                             if (item)
                                 item->setSeenRow(seen);
                         }};
    const qint64 changed = path.run([&] {
        if (!item)
            throw NvError::runtime(rt::ObjectNotSet);
        return path.transact(connection(), effects, [&]() -> qint64 {
            // The row is compared with what the serial saw and written under one lock.
            const std::optional<QList<Value>> before = editedValues(item->ID_SERIE());
            if (!before)
                return 0;
            // Serie is the last of the nine edited columns, so leaving it out compares the first
            // eight. A serial text changed elsewhere therefore stops Update but not UpdateByOwner.
            if (changedSinceSeen(item->seenRow().mid(0, compared), before->mid(0, compared))) {
                m_status = StatusObjectEnum::SONormal;
                path.reject(dataerr::ChangedElsewhere);
            }
            const qint64 rows = writeSerial(*item, sql, withSerie);
            // The serial text UpdateByOwner leaves is still the one the serial saw, not the row's.
            QList<Value> seen = editedValues(item->ID_SERIE()).value_or(QList<Value>());
            // Keeping the old text lets a later Update still notice that the serial text was
            // changed elsewhere. If the two lists differ in length there is no old text to keep,
            // and the seen values are dropped.
            if (!withSerie && !seen.isEmpty()) {
                if (item->seenRow().size() == seen.size())
                    seen.last() = item->seenRow().last();
                else
                    seen.clear();
            }
            item->setSeenRow(std::move(seen));
            return rows;
        });
    });
    m_status = StatusObjectEnum::SONormal;
    // The row was gone when the transaction looked for it, or the UPDATE matched none.
    if (changed == 0)
        throw dataError(dataerr::RecordNotFound, src);
    return true;
}

// The values come in the order of EditedColumns, which the comparisons rely on; no value at all
// means that the row does not exist.
std::optional<QList<Value>> clsSeries::editedValues(qint32 id)
{
    db::Recordset row;
    row.openStatic(db::Command(connection(), u"SELECT * FROM Series WHERE ID_SERIE = :id"_qs).bind(u"id"_qs, Value(int(id))));
    if (row.eof())
        return std::nullopt;
    return rowValues(row, EditedColumns);
}

// The SQL passed in must contain :serie exactly when withSerie is set, as the parameter is bound
// only then. Answers the number of rows changed.
qint64 clsSeries::writeSerial(const clsSerie& item, const QString& sql, bool withSerie)
{
    db::Command update(connection(), sql + u" WHERE ID_SERIE = :id"_qs);
    for (int i = 1; i <= 5; ++i)
        update.bind(QStringLiteral("r%1").arg(i), db::FieldType::Text, Value(item.Remark(i)), 50);
    for (int i = 1; i <= 3; ++i)
        update.bind(QStringLiteral("a%1").arg(i), db::FieldType::Integer, Value(int(item.Attrib(i))));
    if (withSerie)
        update.bind(u"serie"_qs, db::FieldType::Text, Value(item.Serie()), 25);
    update.bind(u"id"_qs, Value(int(item.ID_SERIE())));
    return update.execute();
}

// Saves remarks, flags and serial text. ChangeItem is registered only after rewrite has succeeded,
// since a failure there throws.
bool clsSeries::Update(const SeriePtr& xItem)
{
    const QString src = source(u"Update");
    requireRight(RoleAction::Update, src, dataerr::NoEditRight);
    rewrite(xItem, true, src);
    whenCommitted([this, xItem] { Q_EMIT ChangeItem(xItem); });
    return true;
}

// Asks for the right to add, though a refusal is reported as NoEditRight. It leaves the serial
// text alone and raises no ChangeItem.
bool clsSeries::UpdateByOwner(const SeriePtr& xItem)
{
    const QString src = source(u"UpdateByOwner");
    requireRight(RoleAction::Add, src, dataerr::NoEditRight);
    return rewrite(xItem, false, src);
}

// True when no document line lists the serial; Remove depends on this.
bool clsSeries::RecordIsEmpty(qint32 id)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), u"SELECT 1 FROM DetSeries WHERE ID_SERIE = :id LIMIT 1"_qs)
                        .bind(u"id"_qs, Value(int(id))));
    return rows.eof();
}

// Names the first document that lists the serial, by the lowest ID_DETSERIE, and answers no value
// when there is none. The left joins keep the line when its document or type is missing.
std::optional<QString> clsSeries::documentListing(qint32 id)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), u"SELECT tt.Nombre, t.Numero, t.Codigo FROM DetSeries s "
                                              u"JOIN DetArticulos d ON d.ID_DETARTICULO = s.ID_DETARTICULO "
                                              u"LEFT JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                                              u"LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
                                              u"WHERE s.ID_SERIE = :id ORDER BY s.ID_DETSERIE LIMIT 1"_qs)
                        .bind(u"id"_qs, Value(int(id))));
    if (rows.eof())
        return std::nullopt;
    const QString type = rows.field(u"Nombre"_qs).textOr().trimmed();
    // The type's code stands in for a blank name: name Entrada and number 120 give Entrada 120,
    // while a blank name with code E1 gives E1 120.
    const QString named = type.isEmpty() ? rows.field(u"Codigo"_qs).textOr().trimmed() : type;
    return (named + QLatin1Char(' ') + rows.field(u"Numero"_qs).textOr().trimmed()).trimmed();
}

qint16 clsSeries::Remove(const SeriePtr& xItem)
{
    const QString src = source(u"remove");
    requireRight(RoleAction::Remove, src, dataerr::NoDeleteRight);
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, src);
    qint64 removed = 0;
    {
        // The check and the delete together: nobody lists the serial in between.
        db::Transaction tx(connection());
        // All nine edited columns are compared. A row that no longer exists passes this test and
        // is caught by the delete, which then removes 0 rows.
        if (const auto stored = editedValues(xItem->ID_SERIE()); stored && changedSinceSeen(xItem->seenRow(), *stored))
            throw dataError(dataerr::ChangedElsewhere, src);
        if (!RecordIsEmpty(xItem->ID_SERIE()))
            throw dataError(dataerr::RecordRelated, src);
        removed = db::Command(connection(), u"DELETE FROM Series WHERE ID_SERIE = :id"_qs)
                      .bind(u"id"_qs, Value(int(xItem->ID_SERIE())))
                      .execute();
        if (removed == 0)
            throw dataError(dataerr::RecordNotFound, src);
        tx.commit();
    }
    whenCommitted([this, xItem] { Q_EMIT RemoveItem(xItem); });
    return 1;
}

// Looks only at serials listed one by one in DetSeries; RemoveRange checks the ranges of document
// lines itself.
bool clsSeries::RangeIsEmpty(const ArticuloPtr& pCodigoArticulo, qint32 pSerieInicial, qint32 pSerieFinal)
{
    db::Command select(connection(), u"SELECT 1 FROM DetSeries WHERE ID_SERIE IN (SELECT ID_SERIE FROM Series WHERE "_qs
                                         + InRange + u") LIMIT 1"_qs);
    db::Recordset rows;
    rows.openStatic(bindRange(select, pCodigoArticulo, pSerieInicial, pSerieFinal));
    return rows.eof();
}

// Deletes the stored serials of the range all together, or none if a document line refers to one
// of them. Gaps are accepted: the answer is 1 even when no serial was stored, and RemoveItem is
// not raised.
qint16 clsSeries::RemoveRange(const ArticuloPtr& articulo, qint32 pSerieInicial, qint32 pSerieFinal)
{
    const QString src = source(u"remove");
    requireRight(RoleAction::Remove, src, dataerr::NoDeleteRight);
    if (!articulo)
        throw NvError::runtime(rt::ObjectNotSet, src);
    WritePath path(m_status, src, WriteCore::Raise::Extended);
    bool related = false;
    path.run([&] {
        path.transact(connection(), [&] {
            // A range a document line holds names the serials by number only.
            const QString wholeNumber = QStringLiteral("(CASE WHEN substr(trim(%1), 1, 1) IN ('-', '+') THEN substr(trim(%1), 2) "
                                                       "ELSE trim(%1) END) NOT GLOB '*[^0-9]*' AND trim(%1) NOT IN ('', '-', '+')");
            // Two ranges overlap when each starts no later than the other ends. A line with 5 to
            // 10 blocks the removal of 8 to 20, as 5 <= 20 and 10 >= 8, but not that of 11 to 20,
            // as 10 < 11.
            db::Command lineRanges(
                connection(),
                u"SELECT 1 FROM DetRangoSeries r JOIN DetArticulos d ON d.ID_DETARTICULO = r.ID_DETARTICULO "
                u"WHERE d.CodigoArticulo = :articulo AND "_qs
                    + wholeNumber.arg(u"r.SerieInicial"_qs) + u" AND "_qs + wholeNumber.arg(u"r.SerieFinal"_qs)
                    + u" AND CAST(trim(r.SerieInicial) AS INTEGER) <= :last AND CAST(trim(r.SerieFinal) AS INTEGER) >= :first "
                      u"LIMIT 1"_qs);
            db::Recordset held;
            held.openStatic(bindRange(lineRanges, articulo, pSerieInicial, pSerieFinal));
            // Checked inside the transaction, so nobody lists a serial of the range in between.
            related = !RangeIsEmpty(articulo, pSerieInicial, pSerieFinal) || !held.eof();
            // Leaves only the lambda, without deleting; the flag makes the method raise
            // RecordRelated once the write path has ended.
            if (related)
                return;
            db::Command remove(connection(), u"DELETE FROM Series WHERE "_qs + InRange);
            bindRange(remove, articulo, pSerieInicial, pSerieFinal).execute();
        });
    });
    m_status = StatusObjectEnum::SONormal;
    if (related)
        throw dataError(dataerr::RecordRelated, src);
    return 1;
}

// Counts stored serials whether they are in stock or not. A null bodega means all warehouses,
// which keeps an empty code usable as a real filter value.
qint64 clsSeries::countInRange(const ArticuloPtr& articulo, double first, double last, const QString* bodega)
{
    QString sql = u"SELECT count(*) FROM Series WHERE "_qs + InRange;
    if (bodega)
        sql += u" AND Bodega = :bodega"_qs;
    db::Command select(connection(), sql);
    bindRange(select, articulo, first, last);
    if (bodega)
        select.bind(u"bodega"_qs, Value(*bodega));
    db::Recordset rows;
    rows.openStatic(select);
    // A count without grouping gives exactly one row, so no test for an empty result is needed.
    return rows.field(0).toInt64();
}

// Complete means one row per number: 10 to 19 needs 19 - 10 + 1 = 10 rows, and 9 rows answer
// false.
bool clsSeries::ExisteCompletoRange(const ArticuloPtr& pCodigoArticulo, double pSerieInicial, double pSerieFinal)
{
    return double(countInRange(pCodigoArticulo, pSerieInicial, pSerieFinal, nullptr))
           == pSerieFinal - pSerieInicial + 1;
}

bool clsSeries::ExisteRangoEnBodega(const ArticuloPtr& pCodigoArticulo, double pSerieInicial, double pSerieFinal,
                                    const clsBodega& pBodega)
{
    const QString bodega = pBodega.Bodega();
    return double(countInRange(pCodigoArticulo, pSerieInicial, pSerieFinal, &bodega))
           == pSerieFinal - pSerieInicial + 1;
}

// Lists serials with their article's name, ordered by identifier. An empty filter falls back to
// the one kept in m_filter. The caller owns the result.
std::unique_ptr<db::Recordset> clsSeries::GetRecordSet(const ListFilter& pFilter)
{
    const ListFilter& condition = pFilter.isEmpty() ? m_filter : pFilter;
    const QString listed = QStringLiteral("SELECT s.*, a.Nombre AS Nombre FROM Series s "
                                          "LEFT JOIN Articulos a ON a.CodigoArticulo = s.CodigoArticulo");
    // The join is wrapped as a subquery so that a condition can use the article's Nombre like a
    // column of Series.
    QString sql = QStringLiteral("SELECT * FROM (%1)").arg(listed);
    if (!condition.isEmpty()) {
        QStringList columns;
        for (const db::ResultColumn& column : db::Catalogue(connection()).resultColumns(listed))
            columns << column.name;
        sql += QStringLiteral(" WHERE ") + condition.sql(columns);
    }
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY ID_SERIE"));
    condition.bind(select);
    auto rows = std::make_unique<db::Recordset>();
    rows->openStatic(select);
    return rows;
}

bool clsSeries::Find(const QString& pCodigoArticulo, const QString& pSerie)
{
    return FIND_ID(pCodigoArticulo, pSerie) != 0;
}

// Answers 0 when nothing matches, which Find reads as not found. The texts must match exactly,
// without trimming.
qint32 clsSeries::FIND_ID(const QString& pCodigoArticulo, const QString& pSerie)
{
    return firstId(u"CodigoArticulo = :a AND Serie = :v"_qs, pCodigoArticulo, pSerie);
}

// The phone number is looked up in Remark2.
qint32 clsSeries::FindIDByPhone(const QString& pCodigoArticulo, const QString& pTelefono)
{
    return firstId(u"CodigoArticulo = :a AND Remark2 = :v"_qs, pCodigoArticulo, pTelefono);
}

// Searches across articles, so when several have the same serial text the lowest identifier wins.
qint32 clsSeries::FindIDBySerie(const QString& pSerie)
{
    return firstId(u"Serie = :v"_qs, std::nullopt, pSerie);
}

// The condition becomes part of the SQL, so callers pass fixed text and give the values as
// parameters. It must name :a exactly when an article is given.
qint32 clsSeries::firstId(const QString& condition, const std::optional<QString>& article, const QString& value)
{
    db::Command select(connection(), u"SELECT ID_SERIE FROM Series WHERE "_qs + condition + u" ORDER BY ID_SERIE LIMIT 1"_qs);
    if (article)
        select.bind(u"a"_qs, Value(*article));
    select.bind(u"v"_qs, Value(value));
    db::Recordset rows;
    rows.openStatic(select);
    return rows.eof() ? 0 : rows.field(0).toInt32();
}

// Moves one serial by pValor, 1 for an entry and -1 for an exit, starting from the stored row and
// not from the item's fields, which it does not update either. It opens no transaction, checks no
// user right and answers -1 when the row does not exist.
qint16 clsSeries::Transaction(const clsSerie& item, qint16 pValor, const QString& pBodega)
{
    const QString src = source(u"Transaction");
    db::Recordset row;
    row.openStatic(db::Command(connection(), u"SELECT CodigoArticulo, Serie, Existe, Bodega FROM Series "
                                             u"WHERE ID_SERIE = :id"_qs)
                       .bind(u"id"_qs, Value(int(item.ID_SERIE()))));
    if (row.eof())
        return -1;
    const int existe = row.field(u"Existe"_qs).toInt32() + pValor;
    if (!m_rulesLifted) {
        // Presence must end as 0 or 1: an entry for a serial in stock gives 2 and an exit for one
        // out of stock gives -1, and both raise SerialBalance. With the rules lifted such values
        // are stored.
        if (existe > 1 || existe < 0)
            throw dataError(dataerr::SerialBalance, src,
                            u" Referencia:"_qs + (row.field(u"CodigoArticulo"_qs).textOr() + QLatin1Char('/')
                                                  + row.field(u"Serie"_qs).textOr())
                                                     .trimmed(),
                            DetailJoin::Direct);
        const Value stored = row.field(u"Bodega"_qs);
        // An exit must name the warehouse that holds the serial; a null warehouse fits any.
        // Entries are not compared, as they may bring the serial into another one.
        if (pValor == -1 && !stored.isNull() && stored.toString() != pBodega)
            throw dataError(dataerr::SerialBalance, src,
                            u"la serie no existen en la bodega respectiva \r\nRef: "_qs
                                + (item.CodigoArticulo() ? item.CodigoArticulo()->CodigoArticulo() : QString())
                                + QLatin1Char('/') + item.Serie());
    }
    db::Command(connection(), u"UPDATE Series SET Existe = :existe, Bodega = :bodega WHERE ID_SERIE = :id"_qs)
        .bind(u"existe"_qs, db::FieldType::Integer, Value(existe))
        .bind(u"bodega"_qs, db::FieldType::Text, Value(pBodega), 2)
        .bind(u"id"_qs, Value(int(item.ID_SERIE())))
        .execute();
    return 1;
}

// Moves a whole range or nothing, in a transaction of its own. A pValor of -1 is an exit and any
// other value counts as an entry. The setting that lifts the rules for single serials has no
// effect here.
qint16 clsSeries::Transaction_Range(const ArticuloPtr& pCodigoArticulo, qint32 pSerieInicial, qint32 pSerieFinal,
                                    qint16 pValor, const QString& pBodega)
{
    const QString src = source(u"transaction_range");
    if (!pCodigoArticulo)
        throw incompatible(u"el articulo no existe", src);
    if (pCodigoArticulo->UseSerial() != RangeMode)
        throw incompatible(u"Este articulo no permite adicionar por rangos", src);
    if (!consistent(pSerieInicial, pSerieFinal))
        throw incompatible(u"el rango a adicionar no es consistente", src);
    db::Transaction tx(connection());
    // An exit takes the range out of the warehouse it is in; an entry puts it there.
    const QString sql = pValor == -1
                            ? u"UPDATE Series SET Existe = 0 WHERE Existe = 1 AND Bodega = :bodega AND "_qs + InRange
                            : u"UPDATE Series SET Existe = 1, Bodega = :bodega WHERE Existe = 0 AND "_qs + InRange;
    db::Command update(connection(), sql);
    update.bind(u"bodega"_qs, db::FieldType::Text, Value(pBodega), 2);
    const qint64 changed = bindRange(update, pCodigoArticulo, pSerieInicial, pSerieFinal).execute();
    // Each number must have changed exactly one row. For 10 to 19 that is 10 rows; if one serial
    // is missing or already moved, only 9 change and the error leaves before the commit. The
    // 64-bit cast keeps the subtraction from overflowing.
    if (changed != qint64(pSerieFinal) - pSerieInicial + 1)
        throw incompatible(u"el total de registros actualizados no concuerda con la existencia ", src);
    tx.commit();
    return 1;
}

}  // namespace nv
