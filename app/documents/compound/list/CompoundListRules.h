#pragma once

#include "datalayer/documents/clsTMTransaccion.h"
// The condition type reaches windows through the data layer.
#include "datalayer/frame/DataCollection.h"

#include <QDate>
#include <QString>

namespace nv {

// Which bundles the compound-invoice list shows and what a row holds.

// The month tab: 1 to 12, 0 for "Todos".
struct CompoundListSelection {
    int year = 0;
    int month = 0;
    QString type;  // Codigotm, empty for "Todos"
};

// One bound condition: types listed here (hwnd 1), the month as a date range,
// the type.
ListFilter compoundListFilter(const CompoundListSelection& selection);

// The row key of bundle `id`: "T17".
QString compoundRowKey(qint32 id);
// The bundle ID of a row key; 0 for a key that is none.
qint32 compoundBundleId(const QString& rowKey);

struct CompoundListRow {
    QString key;
    QString type;     // "TRA"
    QDate fecha;      // "Fecha", sorted by value
    QString numero;    // "# Doc."
    QString vendedor;  // "Vendedor": the salesperson's name
    QString cliente;   // "Cliente"
    Currency total;    // "Total": the invoice with its charges
};

// The row of a bundle from its first document.
CompoundListRow compoundListRow(const clsTMTransaccion& bundle);

// Whether the bundle belongs in the list under the selection: events add,
// rewrite or drop rows by the same predicate as the fill.
bool compoundListShows(const CompoundListSelection& selection, const clsTMTransaccion& bundle);

}  // namespace nv
