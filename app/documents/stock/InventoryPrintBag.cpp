/*
 * Fills a print bag with the named values of an inventory document: one set for the header and one
 * numbered set for each article line. The header totals are derived here from gross, discount,
 * exempt and tax, while most other fields pass straight through. The two functions share no state,
 * so the caller must hand both the same formats for amounts to match across the page.
 */
#include "app/documents/stock/InventoryPrintBag.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentPrintText.h"
#include "app/documents/common/PrintBag.h"

#include <QDateTime>

namespace nv {

namespace {

constexpr int ConceptRowWidth = 50;
// With 50 characters a row, 200 characters of the concept are printed and the rest is dropped.
constexpr int ConceptRows = 4;

QString blankWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

}  // namespace

void addInventoryPrintHeader(PrintBag& header, const InventoryPrintHeader& v, const InventoryPrintFormats& formats)
{
    const QString& f = formats.amount;
    // With gross 100, discount 10, exempt 20 and tax 11.70, net is 90, SubTotal 101.70 and general
    // 121.70. Perception is printed on its own and enters none of these sums.
    const Currency net = v.gross - v.discount;
    const Currency general = net + v.exempt + v.tax;
    header.text(u"Lugar"_qs, v.place);
    header.value(u"Fecha"_qs, Value(v.date));
    header.value(u"Dia"_qs, Value(v.date.day()));
    header.value(u"Mes"_qs, Value(v.date.month()));
    header.value(u"Ano"_qs, Value(v.date.year()));
    header.text(u"NumeroFactura"_qs, v.number);
    header.text(u"CodigoCliente"_qs, v.accountCode);
    header.text(u"RegistroCliente"_qs, v.registration);
    header.text(u"Direccion"_qs, v.address);
    header.text(u"Telefono"_qs, v.telephone);
    header.text(u"NIT"_qs, printtext::maskedFromRight(v.nit, u"@@@@-@@@@@@-@@@-@"_qs));
    header.text(u"Giro"_qs, v.lineOfBusiness);
    header.text(u"Municipio"_qs, v.municipality);
    header.text(u"Departamento"_qs, v.department);
    header.text(u"Vendedor"_qs, v.salesperson);
    header.text(u"NombreCliente"_qs, v.accountName);
    header.text(u"FormaPago"_qs, v.paymentTerm);
    header.amount(u"TotalGravado"_qs, v.gross, f);
    header.amount(u"TotalNeto"_qs, net, f);
    header.amount(u"TotalDescuento"_qs, v.discount, f);
    header.amount(u"TotalIva"_qs, v.tax, f);
    header.amount(u"TotalExento"_qs, v.exempt, f);
    header.amount(u"SubTotal"_qs, net + v.tax, f);
    header.amount(u"TotalGeneral"_qs, general, f);
    header.amount(u"SaldoCliente"_qs, v.receivable, f);
    header.amount(u"ValorPercepcion"_qs, v.perception, f);
    // Uses the same sum as TotalGeneral, so words and figures agree.
    header.text(u"ValorLetras"_qs, printtext::amountInWords(general, v.currencyWord));
    header.text(u"NombreEmpresa"_qs, v.companyName);
    header.text(u"NombreMes"_qs, v.monthName);
    // A time of day is a date-time on the calendar's day zero.
    header.value(u"HoraImpresion"_qs, Value(QDateTime(QDate(1899, 12, 30), v.printTime, Qt::UTC)));
    header.text(u"Usuario"_qs, v.user);
    header.text(u"Concepto"_qs, blankWhenEmpty(v.concepto));
    header.text(u"NombreComercial"_qs, v.tradeName);
    header.text(u"#Referencia"_qs, blankWhenEmpty(v.reference));
    header.text(u"Contacto"_qs, v.contact);
    header.text(u"NombreSucursal"_qs, blankWhenEmpty(v.branchName));
}

void addInventoryPrintLines(PrintBag& details, std::span<const InventoryPrintLine> lines, const QString& concepto,
                            const InventoryPrintFormats& formats)
{
    const QString& f = formats.amount;
    // Suffixes start at 1, so the first line fills CodigoArticulo1.
    int row = 1;
    for (const InventoryPrintLine& line : lines) {
        const QString n = QString::number(row++);
        const Currency sale = amounts::rowTotal(line.quantity, line.salePrice, formats.decimals);
        details.text(u"CodigoArticulo"_qs + n, line.code);
        details.text(u"Descripcion"_qs + n, line.name);
        details.figure(u"Cantidad"_qs + n, line.quantity.toString());
        details.price(u"PrecioVenta"_qs + n, line.salePrice, formats.unit);
        // The cost prints in the unit format too, so that columns of prices and costs line up.
        details.price(u"PrecioCosto"_qs + n, line.cost, formats.unit);
        details.text(u"Referencia"_qs + n, line.reference);
        details.amount(u"Descuento"_qs + n, line.discount, f);
        // The whole sale goes to one of the two columns, chosen by the exempt flag. The line
        // discount is printed but not taken off here.
        details.amount(u"VentaExenta"_qs + n, line.exempt ? sale : Currency(), f);
        details.amount(u"VentaGravada"_qs + n, line.exempt ? Currency() : sale, f);
        details.amount(u"CostoTotal"_qs + n, amounts::rowTotal(line.quantity, line.cost, formats.decimals), f);
        // The name is repeated under this key so that the column holds the article names first and
        // the concept text right after them.
        details.text(u"DescripConcep"_qs + n, line.name);
    }
    const int count = static_cast<int>(lines.size());
    // The concept continues below the last article: with 2 lines it takes rows 3 to 6, and with
    // none it starts at row 1. A text of 120 characters gives pieces of 50, 50 and 20, then an
    // empty one, since mid() past the end returns an empty string.
    for (int k = 0; k < ConceptRows; ++k)
        details.text(u"DescripConcep"_qs + QString::number(count + 1 + k),
                     concepto.mid(k * ConceptRowWidth, ConceptRowWidth));
    // Counts the article lines alone, without the concept rows.
    details.text(u"Rows"_qs, u" "_qs + QString::number(count));
}

}  // namespace nv
