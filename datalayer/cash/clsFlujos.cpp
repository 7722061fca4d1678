/*
 * Ties the cash-flow concepts to their table and refuses a concept that is neither income nor
 * expense. The traits tell the keyed collection which table and key to use and which two columns
 * block a removal, the schema pairs columns with members, and checkValues adds the one rule on
 * values.
 */
#include "datalayer/cash/clsFlujos.h"

#include "platform/errors/DataErrors.h"

namespace nv {

namespace {

const CollectionTraits FlujosTraits = CatalogPolicy(QStringLiteral("clsFlujos"), QStringLiteral("Flujo"),
                                                QStringLiteral("Flujo"), QStringLiteral("Flujos"))
                                      .inUseBy(QStringLiteral("Transaccion"), QStringLiteral("CodigoFlujo"))
                                      .inUseBy(QStringLiteral("TipoTransaccion"), QStringLiteral("DefFlujoEfectivo"))
                                      .source(QStringLiteral("getcorrelat"), QStringLiteral("clsFlujos.Correlativo"))
                                      .fixedCodes()
                                      .traits();

}  // namespace

const ItemSchema& clsFlujo::schema() const
{
    static const ItemSchema s = [] {
        ItemSchema schema(QStringLiteral("clsFlujo"));
        schema.key(QStringLiteral("Flujo"), &clsFlujo::m_flujo)
            .nameField(QStringLiteral("Nombre"), &clsFlujo::m_nombre)
            .field(QStringLiteral("TipoMovimiento"), &clsFlujo::m_tipoMovimiento)
            .field(QStringLiteral("Enlace"), &clsFlujo::m_enlace);
        // The ledger account columns belong to the LedgerAccounts base, which adds them to a
        // schema that already exists; hence the lambda with a local variable instead of one
        // chained expression.
        LedgerAccounts::bindTo<clsFlujo>(schema);
        schema.field(QStringLiteral("IDContab"), &clsFlujo::m_idContab);
        return schema;
    }();
    return s;
}

clsFlujos::clsFlujos(QObject* parent) : KeyedCollection<clsFlujo>(FlujosTraits, parent) {}

void clsFlujos::checkValues(const DataItem& item, const QString& src) const
{
    // A new item starts at 0, so a concept whose direction was never set is refused as well.
    const qint16 direction = static_cast<const clsFlujo&>(item).TipoMovimiento();
    if (direction != 1 && direction != 2)
        throw dataError(dataerr::IncompatibleNature, src,
                        QStringLiteral("el tipo de movimiento debe ser 1 (ingreso) o 2 (egreso)"));
}

}  // namespace nv
