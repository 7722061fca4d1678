/*
 * Keeps the warehouses of a year and moves the stock held in them. The schema and the traits tell
 * KeyedCollection how to store, find and protect a warehouse, while the two related-row methods
 * keep ControlBodegas in step, with one stock row per article and warehouse. Transaction relies on
 * those rows: it only updates the quantity in one of them and never inserts a missing one.
 */
#include "datalayer/stock/clsBodegas.h"

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/stock/CatalogFields.h"
#include "datalayer/stock/clsArticulo.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/LockRetry.h"

namespace nv {

namespace {

// Articles of this tipo16 hold no stock, so Transaction turns them away before it touches
// ControlBodegas.
constexpr qint16 ServiceType = 3;

// Stock carried over from an earlier year has no document behind it: a
// warehouse that still holds some stays.
const CollectionTraits BodegasTraits = CatalogPolicy(u"ClsBodegas"_qs, u"Bodegas"_qs, u"Bodega"_qs, u"Bodegas"_qs)
                                       .inUseBy(u"DetArticulos"_qs, u"Bodega"_qs)
                                       .inUseBy(u"Transaccion"_qs, u"Bodega"_qs)
                                       .inUseBy(u"Transaccion"_qs, u"EnlaceBodega"_qs)
                                       .inUseBy(u"Series"_qs, u"Bodega"_qs, u"Existe <> 0"_qs)
                                       .inUseBy(u"ControlBodegas"_qs, u"Bodega"_qs, u"Existencia <> 0"_qs)
                                       .fixedCodes()
                                       .traits();

QString oneBlankIfEmpty(const QString& value)
{
    return blankFilled(value, 1);
}

}  // namespace

// The two blanks appear only while no code has been set, since setBodega already turns an empty
// code into one blank.
QString clsBodega::Bodega() const
{
    return m_bodega.isEmpty() ? QStringLiteral("  ") : m_bodega;
}

void clsBodega::setBodega(const QString& value)
{
    m_bodega = oneBlankIfEmpty(value);
}

void clsBodega::setNombre(const QString& value)
{
    m_nombre = oneBlankIfEmpty(value);
}

void clsBodega::setUbicacion(const QString& value)
{
    m_ubicacion = oneBlankIfEmpty(value);
}

const ItemSchema& clsBodega::schema() const
{
    using B = clsBodega;
    // Built on the first call and shared by all warehouses. Values written through the schema pass
    // the setters, so an empty text gets its blank here too.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsBodega"))
            .add(textProperty<B>(QStringLiteral("Bodega"), &B::Bodega, &B::setBodega, FieldBinding::Role::Key))
            .add(textProperty<B>(QStringLiteral("Nombre"), &B::Nombre, &B::setNombre, FieldBinding::Role::Name))
            .add(textProperty<B>(QStringLiteral("Ubicacion"), &B::Ubicacion, &B::setUbicacion))
            .add(textProperty<B>(QStringLiteral("IDContab"), &B::IDContab, &B::setIDContab))
            .add(textProperty<B>(QStringLiteral("Cuenta1"), &B::Cuenta1, &B::setCuenta1))
            .add(textProperty<B>(QStringLiteral("Cuenta2"), &B::Cuenta2, &B::setCuenta2))
            .add(textProperty<B>(QStringLiteral("Cuenta3"), &B::Cuenta3, &B::setCuenta3));
    return s;
}

clsBodegas::clsBodegas(QObject* parent) : KeyedCollection<clsBodega>(BodegasTraits, parent) {}

// One statement adds a zero row for each article, so three articles give three rows and none gives
// none. Without these rows a later Transaction for the new warehouse would change 0 rows and the
// movement would not be recorded.
void clsBodegas::addRelatedRows(const DataItem& item)
{
    db::Command insert(*Connection(), QStringLiteral("INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                                     "SELECT CodigoArticulo, :bodega, 0 FROM Articulos"));
    insert.bind(QStringLiteral("bodega"), Value(item.keyText()));
    insert.execute();
}

// Takes away the rows of all articles for this code. The traits hold back a warehouse with a
// quantity other than zero, so the rows that go are zero rows.
void clsBodegas::removeRelatedRows(const QString& code)
{
    db::Command remove(*Connection(), QStringLiteral("DELETE FROM ControlBodegas WHERE Bodega = :bodega"));
    remove.bind(QStringLiteral("bodega"), Value(code));
    remove.execute();
}

qint16 clsBodegas::Transaction(const clsBodega& bodega, const std::shared_ptr<clsArticulo>& articulo,
                               Currency cantidad, TransactionEnum kind)
{
    if (!articulo || articulo->tipo16() == ServiceType)
        return -1;
    if (kind != TransactionEnum::TranEntradaArticulo && kind != TransactionEnum::TranSalidaArticulo)
        return 0;
    const QString procedure = QStringLiteral("ClsBodegas.Transaction");
    // Both kinds share one UPDATE that adds: an entry of 5 adds 5, an exit of 5 adds -5.
    const Currency change = kind == TransactionEnum::TranEntradaArticulo ? cantidad : -cantidad;
    qint64 changed = 0;
    try {
        const auto move = [&] {
            // The sum is made inside the statement, from the stored quantity and not from one read
            // earlier, so no other movement is overwritten.
            db::Command update(*Connection(),
                               QStringLiteral("UPDATE ControlBodegas SET Existencia = Existencia + :cantidad "
                                              "WHERE Bodega = :bodega AND CodigoArticulo = :articulo"));
            update.bind(QStringLiteral("cantidad"), db::FieldType::Currency, Value(change));
            update.bind(QStringLiteral("bodega"), Value(bodega.Bodega()));
            update.bind(QStringLiteral("articulo"), Value(articulo->CodigoArticulo()));
            changed = update.execute();
        };
        // The first argument tells the helper whether a transaction is already open on this
        // connection.
        runAskingOnLockOutsideTransaction(Connection()->transactionLevel() > 0, move, procedure, LockNumbers::Conflict);
    } catch (const NvError& e) {
        if (e.number() != dberr::LockConflict)  // a lock conflict was reported before the question
            errorReporter()->report(e, procedure, true);
        throw withMethodSource(e, procedure);
    }
    // No signal is raised when no row matched. The lambda holds its own pointer to the article,
    // which keeps it alive until the commit.
    if (changed > 0)
        whenCommitted(procedure, [this, articulo] { Q_EMIT ChangeExistencia(articulo); });
    return static_cast<qint16>(changed);
}

}  // namespace nv
