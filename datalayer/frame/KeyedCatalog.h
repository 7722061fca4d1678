#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

// The policy of one keyed catalog: a small table of codes that its collection
// holds whole in memory (zones, party account types, salespeople, warehouses,
// groups, product lines, brands, cash accounts, payment terms, cash-flow
// concepts, bundle types). The collection is a KeyedCollection<Item>, or an
// AppendableCollection<Item> when editors add entries by a typed name, made
// with the traits of a policy built once per class:
//
//     const CollectionTraits ZonasTraits = CatalogPolicy(u"clsZonas"_qs, u"Zonas"_qs, u"Zona"_qs, u"Zonas"_qs)
//                                          .inUseBy(u"Cuentas"_qs, u"Zona"_qs)
//                                          .source(u"add"_qs, u"clsZonasclsZonas"_qs)
//                                          .traits();
//
// The columns written are the item schema's fields; the schema also says
// whether rows carry User and DateEdit (ItemSchema::withoutAudit).
//
// What every catalog shares:
// - add, Update and Remove check the user's right, then the role request for
//   the policy's role name; each writes in one transaction, and Remove checks
//   every table that holds the code in the same transaction as the delete.
// - Results: add, Paste and Append answer the stored item, Update true and
//   Remove 1. A refusal or failure never shows in a result: it raises
//   (0x80040208 / 9 / A refused, 0x8004020D in use, 0x8004020E not listed,
//   else the database's error), so callers check errors, not results.
// - getCorrelat proposes the next code of the catalog's rule and never one in
//   use; when none is free it raises 0x80040225.
// - The list changes and the events follow the outermost commit.
class CatalogPolicy {
public:
    // `role` empty: no role request.
    CatalogPolicy(const QString& className, const QString& table, const QString& keyColumn, const QString& role);

    // A table whose `column` holds the catalog's codes: a code it holds cannot be removed.
    CatalogPolicy& inUseBy(const QString& table, const QString& column);
    // Only the rows of `table` that meet `condition` (SQL written by code, no values) hold the code.
    CatalogPolicy& inUseBy(const QString& table, const QString& column, const QString& condition);
    // Update never gives a row a new code: other tables name the code.
    CatalogPolicy& fixedCodes();
    // The source (and report name) of `method`'s errors where it is not
    // "<className>.<method>"; methods as CollectionTraits::sources names them.
    CatalogPolicy& source(const QString& method, const QString& errorSource);
    CatalogPolicy& codes(const CodeRule& rule);
    CatalogPolicy& writeChecks(const QList<WriteCheck>& add, const QList<WriteCheck>& change);
    CatalogPolicy& withoutEvents();
    // Columns postings and counters move (CollectionTraits::movedColumns).
    CatalogPolicy& moved(const QStringList& columns);

    const CollectionTraits& traits() const { return m_traits; }

private:
    CollectionTraits m_traits;
};

}  // namespace nv
