/*
 * Describes the payment terms to the keyed collection: their table and key, the document column
 * that blocks a removal, and the member behind each column.
 */
#include "datalayer/cash/clsFormaPagos.h"

namespace nv {

namespace {

// With fixed codes an Update refuses an item whose code has changed, because documents refer to a
// term by that code.
const CollectionTraits FormaPagosTraits = CatalogPolicy(QStringLiteral("clsFormaPagos"), QStringLiteral("FormasPago"),
                                                    QStringLiteral("FormaPago"), QStringLiteral("FormasPago"))
                                          .inUseBy(QStringLiteral("Transaccion"), QStringLiteral("FormaPago"))
                                          .source(QStringLiteral("getcorrelat"), QStringLiteral("clsFormaPagos.Correlativo"))
                                          .fixedCodes()
                                          .traits();

}  // namespace

const ItemSchema& clsFormaPago::schema() const
{
    // Built on first use and shared by all terms: member pointers name a member of the class, not
    // of one object.
    static const ItemSchema s = ItemSchema(QStringLiteral("clsFormaPago"))
                                    .key(QStringLiteral("FormaPago"), &clsFormaPago::m_formaPago)
                                    .nameField(QStringLiteral("Nombre"), &clsFormaPago::m_nombre)
                                    .field(QStringLiteral("Dias"), &clsFormaPago::m_dias);
    return s;
}

clsFormaPagos::clsFormaPagos(QObject* parent) : KeyedCollection<clsFormaPago>(FormaPagosTraits, parent) {}

}  // namespace nv
