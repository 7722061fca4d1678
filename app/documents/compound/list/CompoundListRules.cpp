/*
 * Turns the month and type tabs into a query condition, and a bundle into a row. The same
 * selection is judged twice: compoundListFilter does it for a fill from the database,
 * compoundListShows for a single bundle already in memory. The two have to change together, or an
 * event would add or drop rows that the next fill treats differently.
 */
#include "app/documents/compound/list/CompoundListRules.h"

#include "datalayer/documents/DocumentListings.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"

namespace nv {

ListFilter compoundListFilter(const CompoundListSelection& selection)
{
    ListFilter filter;
    filter.where(QStringLiteral("hwnd"), ListFilter::Equal, Value(qint32(1)));
    if (selection.month >= 1 && selection.month <= 12)
        filter.andAlso(documentMonth(selection.year, selection.month));
    if (!selection.type.isEmpty())
        filter.where(QStringLiteral("Codigotm"), ListFilter::Equal, Value(selection.type));
    return filter;
}

QString compoundRowKey(qint32 id)
{
    return u"T"_qs + QString::number(id);
}

qint32 compoundBundleId(const QString& rowKey)
{
    if (!rowKey.startsWith(u'T'))
        return 0;
    bool ok = false;
    const qint32 id = rowKey.mid(1).toInt(&ok);
    // "T17" gives 17. "T" and "Tx" fail the conversion, while "T-3" converts but fails the range
    // test, so callers can treat 0 as no bundle.
    return ok && id > 0 ? id : 0;
}

CompoundListRow compoundListRow(const clsTMTransaccion& bundle)
{
    CompoundListRow row;
    row.key = compoundRowKey(bundle.ID());
    if (bundle.Codigotm())
        row.type = bundle.Codigotm()->Nombre();
    // A bundle without documents still gets its key and type; the other fields keep their
    // defaults.
    if (const TransaccionPtr document = bundle.FirstDocument()) {
        row.fecha = document->Fecha();
        row.numero = document->Numero();
        if (document->Vendedor())
            row.vendedor = document->Vendedor()->Nombre();
        if (document->Cuenta())
            row.cliente = document->Cuenta()->Nombre();
        row.total = bundleTotal({document->ValorBruto(), document->ValorDescuento(), document->ValorExento(),
                                 document->ValorImpuesto(), document->ValorPercepcion(), document->ValorAjeno()});
    }
    return row;
}

bool compoundListShows(const CompoundListSelection& selection, const clsTMTransaccion& bundle)
{
    if (!bundle.Codigotm() || bundle.Codigotm()->hwnd() != 1)
        return false;
    if (!selection.type.isEmpty() && bundle.Codigotm()->Codigotm() != selection.type)
        return false;
    // Month 0 is answered before the date is looked at, so a bundle with no document can show here
    // but under no single month.
    if (selection.month == 0)
        return true;
    const TransaccionPtr document = bundle.FirstDocument();
    return document && document->Fecha().year() == selection.year && document->Fecha().month() == selection.month;
}

}  // namespace nv
