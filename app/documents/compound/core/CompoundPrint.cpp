/*
 * Turns a compound bundle into named print values and hands them to the document printer. The
 * bundle's first entry holds the invoice and the later entries hold its charge documents.
 * printCompoundBundle gathers company, user, time and balance into a context, and
 * compoundPrintForm uses it to fill one bag for the header and one for the details. Detail names
 * end in a row number, so an article line and a charge can share a row under different names. The
 * form is complete before printForm is called, and no state is kept between calls.
 */
#include "app/documents/compound/core/CompoundPrint.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentPrintText.h"
#include "app/documents/common/PrintBag.h"
#include "app/documents/sales/SalesPrintAmounts.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransaccion.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsCuentaSucursales.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsMarcas.h"
#include "library/clsLibraryString.h"
#include "library/clsParameters.h"
#include "controls/widgets/PatternFormat.h"
#include "runtime/NvError.h"
#include "security/clsUser.h"

#include <QDateTime>
#include <QLocale>

namespace nv {

namespace {

// Amounts are worked out to two places and unit prices to four, in step with the decimals of the
// Amount and Price patterns.
constexpr int Places = 2;
constexpr int PricePlaces = 4;
// Passed as the second argument of CreateParameter by rawFigure.
constexpr qint16 Figure = 2;

// Builds the name of a row's value: "Cantidad" and row 3 give "Cantidad3".
QString n(const QString& name, int row)
{
    return name + QString::number(row);
}

// A figure kept as a number, not as text.
void rawFigure(PrintBag& bag, const QString& name, const Value& value)
{
    bag.parameters()->add(bag.parameters()->CreateParameter(name, Figure, value));
}

// The locale is fixed, so the month prints in Spanish whatever the system language. Qt gives the
// name in lower case, hence the raised first letter: month 1 gives "enero" and then "Enero".
QString spanishMonth(int month)
{
    const QString name = QLocale(QLocale::Spanish).standaloneMonthName(month);
    return name.left(1).toUpper() + name.mid(1);
}

// The pointer alone does not tell, because readCompoundHeader stores an empty clsSucursal when the
// branch box is blank. A branch counts when its code has something other than spaces.
bool hasBranch(const clsTransaccion& invoice)
{
    return invoice.SubCuenta() && !invoice.SubCuenta()->SubCuenta().trimmed().isEmpty();
}

QString words(Currency amount, const QString& currency)
{
    return printtext::amountInWords(amount, currency);
}

}  // namespace

// Fills the header values from the invoice, its account and the context. It looks nothing up
// itself, so balance, freight and weights print as the caller put them in the context.
void addCompoundPrintHeader(PrintBag& header, const clsTransaccion& invoice, const CompoundPrintContext& context)
{
    using namespace compoundprint;
    const auto& account = invoice.Cuenta();
    const QDate date = invoice.Fecha();
    // Reads one field of the account, or gives an empty text when the invoice has none. The
    // account names are therefore still added to the bag, only blank.
    const auto accountText = [&](QString (*field)(const clsCuentaCliente&)) {
        return account ? field(*account) : QString();
    };
    header.text(u"Lugar"_qs, context.companyPlace);
    header.value(u"Fecha"_qs, Value(date));
    header.value(u"Dia"_qs, Value(date.day()));
    header.value(u"Mes"_qs, Value(date.month()));
    header.value(u"Ano"_qs, Value(date.year()));
    header.text(u"NumeroFactura"_qs, invoice.Numero());
    header.text(u"CodigoCliente"_qs, accountText([](const clsCuentaCliente& c) { return c.Cuenta(); }));
    // The number is cut to ten characters because the Registration mask has ten places, nine
    // before the dash and one after it.
    const QString nrc = clsLibraryString::padl(accountText([](const clsCuentaCliente& c) { return c.NRC(); }).left(10), 10);
    header.text(u"RegistroCliente"_qs, printtext::maskedFromRight(nrc, Registration));
    header.text(u"Direccion"_qs, accountText([](const clsCuentaCliente& c) { return c.Direccion(); }));
    header.text(u"Telefono"_qs, accountText([](const clsCuentaCliente& c) { return c.Telefono1(); }));
    header.text(u"FAX"_qs, accountText([](const clsCuentaCliente& c) { return c.Telefono2(); }));
    header.text(u"Giro"_qs, accountText([](const clsCuentaCliente& c) { return c.Giro(); }));
    header.text(u"NIT"_qs, accountText([](const clsCuentaCliente& c) { return c.Nit(); }));
    header.text(u"Contacto"_qs, accountText([](const clsCuentaCliente& c) { return c.Contacto(); }));
    header.text(u"Municipio"_qs, accountText([](const clsCuentaCliente& c) { return c.Municipio(); }));
    header.text(u"Departamento"_qs, accountText([](const clsCuentaCliente& c) { return c.Departamento(); }));
    header.text(u"Vendedor"_qs, invoice.Vendedor() ? invoice.Vendedor()->Nombre() : QString());
    // The typed name of a final-consumer invoice is stored with it, so a reprint shows the same.
    const bool finalConsumer = account && account->Cuenta().trimmed() == u"FF";
    // Fifty is also the width at which readCompoundHeader stores the typed name. For other
    // accounts the name comes from the account, and the one stored on the invoice is not used.
    header.text(u"NombreCliente"_qs, finalConsumer ? invoice.Nombre().left(50)
                                                   : accountText([](const clsCuentaCliente& c) { return c.Nombre(); }));
    header.text(u"FormaPago"_qs, invoice.FormaPago() ? invoice.FormaPago()->Nombre() : QString());

    // The stored amounts go in as they are, and salesPrintTotals derives the rest from them with
    // the tax rate and the freight. Tax, discount and perception are then printed from the stored
    // figures, not worked out again.
    const SalesStoredAmounts stored{invoice.ValorBruto(), invoice.ValorDescuento(), invoice.ValorExento(),
                                    invoice.ValorImpuesto(), invoice.ValorPercepcion()};
    const SalesPrintTotals totals = salesPrintTotals(stored, context.taxRate, context.freight, Places);
    // Kept out of the totals above and added only in the values whose names end in ConAjeno. With
    // a general total of 113.00 and 20.00 here, TotalGeneral prints 113.00 and
    // TotalGeneralConAjeno 133.00.
    const Currency ajeno = invoice.ValorAjeno();
    header.amount(u"TotalGravado"_qs, stored.taxableGross, Amount);
    header.amount(u"TotalNeto"_qs, totals.net, Amount);
    header.amount(u"TotalDescuento"_qs, stored.discount, Amount);
    header.amount(u"TotalDescuentoF"_qs, totals.discountWithTax, Amount);
    header.amount(u"TotalIva"_qs, stored.tax, Amount);
    header.amount(u"ValorPercepcion"_qs, stored.perception, Amount);
    header.amount(u"TotalExento"_qs, stored.exemptGross, Amount);
    header.amount(u"SubTotal"_qs, totals.subTotal, Amount);
    header.amount(u"TotalAjeno"_qs, ajeno, Amount);
    header.amount(u"TotalNetoConAjeno"_qs, totals.net + ajeno, Amount);
    header.amount(u"TotalGeneral"_qs, totals.general, Amount);
    header.amount(u"TotalGeneralConAjeno"_qs, totals.general + ajeno, Amount);
    header.amount(u"SaldoCliente"_qs, context.customerBalance, Amount);
    const QString inWords = words(totals.general, context.currencyWord);
    header.text(u"ValorLetras"_qs, inWords);
    // The split goes by character count, not by word, so a word can run over from the first half
    // into the second. A text of 70 characters gives parts of 50 and 20.
    header.text(u"ValorLetras1/2"_qs, inWords.mid(0, 50));
    header.text(u"ValorLetras2/2"_qs, inWords.mid(50, 50));
    header.text(u"ValorLetrasConAjeno"_qs, words(totals.general + ajeno, context.currencyWord));
    header.text(u"NombreEmpresa"_qs, context.companyName);
    // An invoice without a valid date gets a blank month name.
    header.text(u"NombreMes"_qs, date.isValid() ? spanishMonth(date.month()) : QString());
    // 30 December 1899 is day zero of OLE Automation dates, so the value stands for a time of day
    // with no date of its own.
    header.value(u"HoraImpresion"_qs, Value(QDateTime(QDate(1899, 12, 30), context.printedAt)));
    header.text(u"Usuario"_qs, context.userLogin);
    header.text(u"Concepto"_qs, invoice.Concepto());
    header.text(u"NombreComercial"_qs, accountText([](const clsCuentaCliente& c) { return c.NombreComercial(); }));
    header.text(u"#Referencia"_qs, invoice.Referencia());
    // Without a branch a single space is printed, not an empty text.
    header.text(u"NombreSucursal"_qs, hasBranch(invoice) ? invoice.SubCuenta()->Nombre() : u" "_qs);
    header.text(u"Pagina"_qs, u"1/1"_qs);
    header.amount(u"Gastos"_qs, context.freight, Amount);
    header.amount(u"PesoNeto"_qs, context.netWeight, Amount);
    header.amount(u"PesoBruto"_qs, context.grossWeight, Amount);
    header.amount(u"CIF"_qs, totals.cif, Amount);
    header.text(u"ValorLetrasCIF"_qs, words(totals.cif, context.currencyWord));
}

void addCompoundPrintLine(PrintBag& details, int row, const clsDetArticulo& line, const clsTransaccion& invoice,
                          Currency taxRate)
{
    using namespace compoundprint;
    const auto& article = line.CodigoArticulo();
    const auto& account = invoice.Cuenta();
    const Currency q = line.Cantidad();
    const ExactDecimal p = ExactDecimal::fromDouble(line.PrecioVenta());
    // The price once the line's discount is taken off: 50.00 less 10 percent is 45.00. The names
    // ending in SinD are built from this figure, the others from the full price.
    const ExactDecimal net = amounts::netOfPercent(p, line.Descuento());
    const ExactDecimal rate = ExactDecimal::fromCurrency(taxRate);
    // The class follows from the article's exemption and the account's exemption and zero rate. A
    // missing article or account counts as having none of these flags.
    const SalesPrintClass kind = salesPrintClass(article && article->Exento(), account && account->Exento(),
                                                 account && account->TazaCero());

    details.text(n(u"CodigoArticulo"_qs, row), article ? article->CodigoArticulo() : QString());
    details.text(n(u"Descripcion"_qs, row), article ? article->Nombre() : QString());
    details.text(n(u"Modelo"_qs, row), article ? article->Modelo() : QString());
    details.text(n(u"Marca"_qs, row), article && article->Marca() ? article->Marca()->Nombre() : QString());
    rawFigure(details, n(u"Cantidad"_qs, row), Value(q));
    details.price(n(u"PrecioVenta"_qs, row), p, Price);
    details.price(n(u"PrecioVentaSinD"_qs, row), net, Price);
    // The account's setting picks which reference prints: the line's own text, the article's bar
    // code or its PLU. Without an account the line's own text is used. For a setting outside 0 to
    // 2 the row gets no Referencia value at all.
    switch (account ? account->PrefArtref() : 0) {
    case 0:
        details.text(n(u"Referencia"_qs, row), line.Referencia());
        break;
    case 1:
        details.text(n(u"Referencia"_qs, row), article ? article->CodigoBarra() : QString());
        break;
    case 2:
        details.text(n(u"Referencia"_qs, row), article ? article->PLU() : QString());
        break;
    default:
        break;
    }
    details.figure(n(u"Descuento"_qs, row), printtext::wholePercent(line.Descuento()));

    const Currency one = Currency::fromInt(1);
    // Both totals multiply the quantity by the unrounded price and come to two places only at the
    // end, so no rounding of the unit price is multiplied by the quantity.
    const Currency sale = amounts::rowTotal(q, p, Places);
    const Currency saleNet = amounts::rowTotal(q, net, Places);
    // Uses a row total of quantity one to bring a price to four places: 12.34561 becomes 12.3456.
    const auto priceTo4 = [&](ExactDecimal value) { return ExactDecimal::fromCurrency(amounts::rowTotal(one, value, PricePlaces)); };
    const Currency none;
    switch (kind) {
    // An exempt sale goes in the VentaExenta values, with zero in VentaGravada. The F prices equal
    // the plain ones, since there is no tax to add.
    case SalesPrintClass::Exempt:
        details.price(n(u"PrecioVentaF"_qs, row), p, Price);
        details.price(n(u"PrecioVentaFSinD"_qs, row), net, Price);
        details.amount(n(u"VentaGravadaF"_qs, row), none, Amount);
        details.amount(n(u"VentaGravadaFSinD"_qs, row), none, Amount);
        details.amount(n(u"VentaExenta"_qs, row), sale, Amount);
        details.amount(n(u"VentaExentaSinD"_qs, row), saleNet, Amount);
        details.amount(n(u"VentaGravada"_qs, row), none, Amount);
        break;
    // A zero-rated sale still belongs in the taxed values, not the exempt ones. No tax is added,
    // so the F amounts equal the plain ones: a sale of 100.00 prints 100.00 in both.
    case SalesPrintClass::ZeroRated:
        details.price(n(u"PrecioVentaF"_qs, row), priceTo4(p), Price);
        details.price(n(u"PrecioVentaFSinD"_qs, row), priceTo4(net), Price);
        details.amount(n(u"VentaGravadaF"_qs, row), sale, Amount);
        details.amount(n(u"VentaGravadaFSinD"_qs, row), saleNet, Amount);
        details.amount(n(u"VentaExenta"_qs, row), none, Amount);
        details.amount(n(u"VentaExentaSinD"_qs, row), none, Amount);
        details.amount(n(u"VentaGravada"_qs, row), sale, Amount);
        details.amount(n(u"VentaGravadaSinD"_qs, row), saleNet, Amount);
        break;
    // The F figures include tax: at a rate of 13 a price of 50.00 becomes 56.50.
    case SalesPrintClass::Taxed:
        details.price(n(u"PrecioVentaF"_qs, row),
                      ExactDecimal::fromCurrency(amounts::withPercentAdded(p, rate, PricePlaces)), Price);
        details.price(n(u"PrecioVentaFSinD"_qs, row),
                      ExactDecimal::fromCurrency(amounts::withPercentAdded(net, rate, PricePlaces)), Price);
        // Tax is taken on the row total already brought to two places, not on the taxed unit
        // price. The printed F price times the quantity can therefore differ slightly from this
        // amount.
        details.amount(n(u"VentaGravadaF"_qs, row), sale + amounts::percentOf(sale, taxRate, Places), Amount);
        details.amount(n(u"VentaGravadaFSinD"_qs, row), saleNet + amounts::percentOf(saleNet, taxRate, Places),
                       Amount);
        details.amount(n(u"VentaExenta"_qs, row), none, Amount);
        details.amount(n(u"VentaExentaSinD"_qs, row), none, Amount);
        details.amount(n(u"VentaGravada"_qs, row), sale, Amount);
        details.amount(n(u"VentaGravadaSinD"_qs, row), saleNet, Amount);
        break;
    }
    // The same name series goes on below the last row with the invoice's concept, which
    // compoundPrintForm adds after all rows are written.
    details.text(n(u"DescripConcep"_qs, row), article ? article->Nombre() : QString());
}

// The CXP_ names keep a charge apart from the article line printed under the same row number. A
// charge without an account gets blank account texts.
void addCompoundPrintCharge(PrintBag& details, int row, const clsTransaccion& charge)
{
    const auto& account = charge.Cuenta();
    details.text(n(u"CXP_Cuenta"_qs, row), account ? account->Cuenta() : QString());
    details.text(n(u"CXP_Nombre"_qs, row), account ? account->Nombre() : QString());
    details.text(n(u"CXP_Concepto"_qs, row), charge.Concepto());
    // A text printed from the left, unlike the other amounts.
    details.text(n(u"CXP_Total"_qs, row),
                 formatByPattern(charge.ValorBruto().toString(), compoundprint::Amount));
}

// Builds the form without printing it. The checks on the bundle, its first entry and the invoice
// type's code come first, so the helpers below can take the invoice by reference.
std::optional<PrintedForm> compoundPrintForm(const clsTMTransaccion* bundle, const CompoundPrintContext& context)
{
    if (!bundle || !bundle->DetTransacciones() || bundle->DetTransacciones()->Count() < 1)
        return std::nullopt;
    const auto& entries = *bundle->DetTransacciones();
    const DetTMTransaccionPtr first = entries.Item(1);
    const TransaccionPtr invoice = first ? first->CONTROL() : TransaccionPtr();
    if (!invoice || !invoice->Codigo() || invoice->Codigo()->Codigo().isEmpty())
        return std::nullopt;

    PrintBag header;
    addCompoundPrintHeader(header, *invoice, context);

    PrintBag details;
    const auto& lines = invoice->TransaccionArticulos();
    const int lineCount = lines ? lines->Count() : 0;
    // The invoice itself takes one entry, so five entries mean four charges. With two article
    // lines and four charges the form has four rows, and the article side of rows 3 and 4 stays
    // unset.
    const int chargeCount = entries.Count() - 1;
    const int rows = std::max(lineCount, chargeCount);
    for (int i = 1; i <= rows; ++i) {
        // A removed line still uses up its row number. Its article values are left unset and the
        // lines after it do not move up.
        if (i <= lineCount)
            if (const DetArticuloPtr line = lines->Item(i); line && !line->isRemoved())
                addCompoundPrintLine(details, i, *line, *invoice, context.taxRate);
        // Entry 1 is the invoice, so row i shows entry i + 1.
        if (i + 1 <= entries.Count())
            if (const DetTMTransaccionPtr entry = entries.Item(i + 1); entry && entry->CONTROL())
                addCompoundPrintCharge(details, i, *entry->CONTROL());
    }
    // Counts the article and charge rows only; the concept rows added next are not included.
    details.text(u"Rows"_qs, u" "_qs + QString::number(rows));
    // The concept is wrapped into four pieces placed right after the last row. With four rows they
    // become DescripConcep5 to DescripConcep8, so they never overwrite an article's name.
    for (int k = 0; k < compoundprint::ConceptRows; ++k)
        details.text(n(u"DescripConcep"_qs, rows + 1 + k),
                     printtext::wrappedLine(invoice->Concepto(), compoundprint::ConceptWidth, k + 1));

    // The invoice type's code, checked above to be non-empty, selects the layout.
    return PrintedForm{context.database, invoice->Codigo()->Codigo(), header.parameters(), details.parameters(),
                       printedDocumentName(*invoice)};
}

void printCompoundBundle(const clsTMTransaccion& bundle, clsTransacciones& documents, const CompoundPrintExtras& extras)
{
    // The company that owns the year, never the one opened last.
    const auto* anno = dynamic_cast<const clsAnno*>(&documents.yearContext());
    // A year context of another type, a year without its collection and a collection without a
    // company all end in a null company. The throw below then stops the print before any value is
    // read.
    const clsEmpresa* company = anno && anno->Annos() ? anno->Annos()->Empresa() : nullptr;
    if (!company)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    CompoundPrintContext context;
    context.companyPlace = company->Municipio();
    context.companyName = company->Nombre();
    context.currencyWord = currencyWordAt(company->Moneda());
    // With no user logged in the login stays blank and printing goes on.
    if (const auto user = documents.yearContext().loggedUser())
        context.userLogin = user->User();
    context.taxRate = company->TazaImpuesto();
    context.printedAt = QTime::currentTime();
    context.database = company->Database();
    context.freight = extras.freight;
    context.netWeight = extras.netWeight;
    context.grossWeight = extras.grossWeight;
    // The account is looked up again by code in the year's collection, so the balance does not
    // come from the account object the invoice holds. If the invoice, its account or the match is
    // missing, the balance keeps its default and the form is still built.
    const auto& entries = bundle.DetTransacciones();
    const DetTMTransaccionPtr first = entries && entries->Count() > 0 ? entries->Item(1) : nullptr;
    if (const TransaccionPtr invoice = first ? first->CONTROL() : nullptr; invoice && invoice->Cuenta())
        if (const CuentaClientePtr account = documents.Cuentas().Item(invoice->Cuenta()->Cuenta()))
            context.customerBalance = account->SaldoCliente();
    // A refused bundle ends here without an error, unlike a missing company, which throws.
    if (const std::optional<PrintedForm> form = compoundPrintForm(&bundle, context))
        printForm(*form);
}

}  // namespace nv
