/*
 * Carries an invoice between its document object and plain texts for the header boxes and the
 * article grid, and lists the bundle's charges. The show functions format values as text, and
 * readCompoundHeader and saveCompoundLines parse those texts back into the document.
 * CompoundRowMap links the two directions for lines: showCompoundLines fills it and
 * saveCompoundLines uses it to tell stored lines from new ones, so both must get the same map. The
 * charges go one way only, from bundle to rows.
 */
#include "app/documents/compound/core/CompoundTransfer.h"

#include "app/documents/common/DocumentAmounts.h"
#include "controls/widgets/PatternFormat.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsLibraryString.h"

namespace nv {

namespace {

// These texts are read back on save, so the decimals in a pattern limit what survives opening and
// saving a document. That is why unit prices have four decimals and amounts two.
const QString BoxFormat = QStringLiteral("###,###,##0.00");
const QString QuantityFormat = QStringLiteral("###,##0.00");
const QString DiscountFormat = QStringLiteral("##0.00");
const QString PriceFormat = QStringLiteral("###,###,##0.0000");
const QString TotalFormat = QStringLiteral("###,###,##0.00");

QString box(Currency amount)
{
    return formatByPattern(amount.toString(), BoxFormat);
}

Currency read(const QString& text)
{
    return clsLibraryString::Convert(text);
}

}  // namespace

// Starts from a copy of `shown`, so whatever is not assigned here stays as it was. That always
// holds for totalB, which this function never sets.
CompoundHeaderForm showCompoundHeader(const clsTransaccion& document, const CompoundHeaderForm& shown,
                                      const CompoundLookups& lookups)
{
    CompoundHeaderForm form = shown;
    // The pick is found by name. A missing term, or a name not in the list, gives -1, and of two
    // equal names the first is picked.
    form.formaPagoIndex =
        document.FormaPago() ? int(lookups.paymentTermNames.indexOf(document.FormaPago()->Nombre())) : -1;
    form.vendedorIndex =
        document.Vendedor() ? int(lookups.salespersonNames.indexOf(document.Vendedor()->Nombre())) : -1;
    form.fecha = document.Fecha();
    form.documento = document.Numero();
    if (const auto& account = document.Cuenta()) {
        form.subCliente = document.SubCuenta() ? document.SubCuenta()->SubCuenta() : QString();
        form.cuenta = account->Cuenta();
        form.sucursal = document.SubCuenta() ? document.SubCuenta()->Nombre() : QString();
        // A final-consumer invoice shows the name it was stored with.
        form.nombre = account->Cuenta().trimmed() == FinalConsumerAccount && !document.Nombre().isEmpty()
                          ? document.Nombre()
                          : account->Nombre();
        form.direccion = account->Direccion();
    }
    form.referencia = document.Referencia();
    form.numeroFin = document.NumeroFin();
    form.concepto = document.Concepto();
    form.valorNeto = box(document.ValorBruto());
    form.descuento = box(document.ValorDescuento());
    form.valorImpuesto = box(document.ValorImpuesto());
    form.valorExento = box(document.ValorExento());
    // Net less discount plus tax plus exempt: 100.00 - 10.00 + 11.70 + 5.00 shows 106.70.
    // Perception has its own box and is not part of this sum.
    form.total =
        box(document.ValorBruto() - document.ValorDescuento() + document.ValorImpuesto() + document.ValorExento());
    form.saldo = box(document.Saldo());
    form.valorPercepcion = box(document.ValorPercepcion());
    return form;
}

// Everything that can fail is resolved before the first setter runs. A new check belongs above
// setFecha, or an Incomplete answer could leave the document half written.
CompoundReadResult readCompoundHeader(const CompoundHeaderForm& form, clsTransaccion& document,
                                      const CompoundLookups& lookups)
{
    const std::shared_ptr<clsCuentaCliente> account = lookups.account ? lookups.account(form.cuenta) : nullptr;
    // Combo entries count from 0 and the collection from 1, so entry 0 asks for position 1.
    const std::shared_ptr<clsFormaPago> term =
        form.formaPagoIndex >= 0 && lookups.paymentTerm ? lookups.paymentTerm(form.formaPagoIndex + 1) : nullptr;
    if (!account || !term)
        return CompoundReadResult::Incomplete;
    // A blank box stores no branch: one left from another account would not belong to this one.
    std::shared_ptr<clsSucursal> sucursal = std::make_shared<clsSucursal>();
    // The code is searched among this account's own branches, so a branch of another account is
    // refused as unknown.
    if (!form.subCliente.trimmed().isEmpty()) {
        sucursal = account->Sucursales() ? account->Sucursales()->Item(form.subCliente) : nullptr;
        if (!sucursal)
            return CompoundReadResult::Incomplete;
    }

    document.setFecha(form.fecha);
    document.setNumero(form.documento);
    document.setReferencia(form.referencia);
    // For any account other than the final consumer the text in the name box is ignored and the
    // account's name is stored.
    document.setNombre(account->Cuenta().trimmed() == FinalConsumerAccount ? form.nombre.left(FinalConsumerNameWidth)
                                                                          : account->Nombre());
    document.setNumeroFin(form.numeroFin);
    document.setCuenta(account);
    document.setFormaPago(term);
    document.setSubCuenta(sucursal);
    // A salesperson is optional: with no pick null is stored, whereas a missing payment term has
    // already been refused above.
    document.setVendedor(form.vendedorIndex >= 0 && lookups.salesperson ? lookups.salesperson(form.vendedorIndex + 1)
                                                                        : nullptr);
    document.setConcepto(form.concepto);
    // Amounts are parsed from the box texts. The total and balance boxes are not read back.
    document.setValorBruto(read(form.valorNeto));
    document.setValorDescuento(read(form.descuento));
    document.setValorExento(read(form.valorExento));
    document.setValorImpuesto(read(form.valorImpuesto));
    document.setValorPercepcion(read(form.valorPercepcion));
    // The charges total is stored as ValorAjeno, the figure that the printed ConAjeno totals add.
    document.setValorAjeno(read(form.totalB));
    return CompoundReadResult::Read;
}

// Adds to the map without clearing it, so a newly opened document needs an empty map.
QList<CompoundGridRow> showCompoundLines(const clsTransaccion& document, CompoundRowMap& map)
{
    const auto& lines = document.TransaccionArticulos();
    const int count = lines ? lines->Count() : 0;
    // Three lines still give 25 rows, and 30 lines give 30.
    QList<CompoundGridRow> rows(std::max(CompoundGridRows, count));
    const bool partyExempt = document.Cuenta() && document.Cuenta()->Exento();
    for (int k = 1; k <= count; ++k) {
        const DetArticuloPtr line = lines->Item(k);
        // A removed line leaves its row blank and unmapped, which keeps row k matched to line k
        // for the others.
        if (!line || line->isRemoved())
            continue;
        const auto& article = line->CodigoArticulo();
        const ExactDecimal price = ExactDecimal::fromDouble(line->PrecioVenta());
        CompoundGridRow& row = rows[k - 1];
        row.code = article->CodigoArticulo();
        row.reference = line->Referencia();
        row.name = article->Nombre();
        row.quantity = formatByPattern(line->Cantidad().toString(), QuantityFormat);
        row.discount = formatByPattern(line->Descuento().toString(), DiscountFormat);
        row.price = formatByPattern(price.toString(), PriceFormat);
        row.total = formatByPattern(amounts::rowTotal(line->Cantidad(), price, 2).toString(), TotalFormat);
        // The account's exemption overrides the article: a taxable article sold to an exempt
        // account shows "0".
        row.marker = article->Exento() || partyExempt ? u"0"_qs : u"1"_qs;
        map.set(k, k);
    }
    return rows;
}

// Runs in two passes: filled rows are written first, then the lines of emptied rows are removed.
void saveCompoundLines(const QList<CompoundGridRow>& rows, CompoundRowMap& map, clsTransaccion& document,
                       const CompoundLookups& lookups)
{
    const auto& lines = document.TransaccionArticulos();
    const qint16 nature = document.Codigo() ? document.Codigo()->Naturaleza() : 0;
    for (int r = 1; r <= rows.size(); ++r) {
        const CompoundGridRow& row = rows.at(r - 1);
        if (row.isBlank())
            continue;
        // Position 0 means that the row has no stored line yet. With three stored lines, text in
        // row 5 creates a line that is added at position 4, and the map then links row 5 to 4.
        const qint32 position = map.position(r);
        DetArticuloPtr line = position ? lines->Item(position) : std::make_shared<clsDetArticulo>();
        const auto article = lookups.article ? lookups.article(row.code) : nullptr;
        line->setBodega(document.Bodega());
        line->setCantidad(read(row.quantity));
        line->setCodigoArticulo(article);
        line->setCONTROL(document.CONTROL());
        line->setNaturaleza(nature);
        line->setDescuento(read(row.discount));
        // The cost is taken from the article's current average at each save, also for lines that
        // already existed. A code that finds no article gives a cost of 0.
        line->setPrecioCosto(article ? article->CostoPromedio() : 0.0);
        line->setPrecioVenta(amounts::priceOf(row.price).toDouble());
        line->setReferencia(row.reference);
        if (!position) {
            lines->add(line);
            // A retry after a refused save rewrites the line instead of adding it twice.
            map.set(r, lines->Count());
        }
    }
    // A blank row without a position never held a line, so there is nothing to remove.
    for (int r = 1; r <= rows.size(); ++r)
        if (rows.at(r - 1).isBlank() && map.position(r))
            lines->Remove(map.position(r));
}

// Starts at entry 2 because entry 1 holds the invoice.
QList<CompoundChargeRow> compoundChargeRows(const clsTMTransaccion& bundle)
{
    QList<CompoundChargeRow> rows;
    const auto& entries = bundle.DetTransacciones();
    for (qint32 i = 2; entries && i <= entries->Count(); ++i) {
        const DetTMTransaccionPtr entry = entries->Item(i);
        // Skipped entries leave no gap, so a row's index does not give its entry's position. If
        // entry 3 of 4 is tagged for deletion, the second row is entry 4; the link ID in the row
        // identifies it.
        if (!entry || !entry->CONTROL() || entry->TAG_FOR_DELETE())
            continue;
        const clsTransaccion& charge = *entry->CONTROL();
        const auto& account = charge.Cuenta();
        rows.append({entry->ID(), account ? account->Cuenta() : QString(), account ? account->Nombre() : QString(),
                     charge.Concepto(), formatByPattern(charge.ValorBruto().toString(), CompoundChargeFormat)});
    }
    return rows;
}

}  // namespace nv
