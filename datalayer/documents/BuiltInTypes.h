#pragma once

#include <QList>
#include <QString>

namespace nv {

class YearContext;
class clsTipoTransaccion;

// A multi-document type the system makes once the year has a sales type
// under `salesType`: its invoices are of that type, its charges of `chargesType`.
struct BundleTypeNeed {
    QString salesType;
    QString bundleType;
    QString nombre;
    QString chargesType;
};

// "02" credit-tax sales, "03" final-consumer sales, "07" export sales, in this order.
const QList<BundleTypeNeed>& bundleTypeNeeds();

// A type whose documents are sales invoices (made in the sales editor).
bool isSalesType(const clsTipoTransaccion& type);

// Makes the multi-document types "01" to "03" whose sales type the year has
// and that it lacks; a type under one of those codes that is not a sale makes none.
void ensureBundleTypes(const YearContext& year);

// Makes sure an opened year holds the document types with fixed codes the
// system relies on ("70" to "72", "87" to "89", all read-only; "70" posts to
// receivables, "87" never does) and the multi-document types (ensureBundleTypes).
// The caller makes the writes the system's own (SystemWrites); what exists is
// left as it is.
void ensureBuiltInTypes(const YearContext& year);

}  // namespace nv
