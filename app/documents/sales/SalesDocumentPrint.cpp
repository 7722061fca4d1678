#include "app/documents/sales/SalesDocumentPrint.h"

#include "app/documents/common/DocumentPrintText.h"
#include "app/documents/common/PrintBag.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsCuentaSucursales.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsMarcas.h"
#include "library/clsLibraryString.h"

#include <QLocale>

namespace nv {

namespace {

constexpr int RateArticle = 4;

void addHeader(PrintBag& h, const clsTransaccion& doc, const SalesPrintSource& src)
{
    const auto& account = doc.Cuenta();
    const auto text = [&](const char* name, const QString& value) { h.text(QString::fromLatin1(name), value); };
    const auto fromAccount = [&](const char* name, QString (*get)(const clsCuentaCliente&)) {
        text(name, account ? get(*account) : QString());
    };
    text("Lugar", src.companyPlace);
    h.value(QStringLiteral("Fecha"), Value(doc.Fecha()));
    h.value(QStringLiteral("Dia"), Value(doc.Fecha().day()));
    h.value(QStringLiteral("Mes"), Value(doc.Fecha().month()));
    h.value(QStringLiteral("Ano"), Value(doc.Fecha().year()));
    text("NumeroFactura", doc.Numero());
    fromAccount("CodigoCliente", [](const clsCuentaCliente& a) { return a.Cuenta(); });
    fromAccount("RegistroCliente", [](const clsCuentaCliente& a) {
        return printtext::maskedFromRight(clsLibraryString::padl(a.NRC().left(10), 10), QStringLiteral("@@@@@@@@@-@"));
    });
    const QString address = account ? account->Direccion() : QString();
    text("Direccion", address);
    text("Direccion1/2", printtext::wrappedLine(address, 50, 1));
    text("Direccion2/2", printtext::wrappedLine(address, 50, 2));
    fromAccount("Contacto", [](const clsCuentaCliente& a) { return a.Contacto(); });
    fromAccount("Telefono", [](const clsCuentaCliente& a) { return a.Telefono1(); });
    fromAccount("Fax", [](const clsCuentaCliente& a) { return a.Telefono2(); });
    fromAccount("Giro", [](const clsCuentaCliente& a) { return a.Giro(); });
    fromAccount("NIT", [](const clsCuentaCliente& a) {
        return printtext::maskedFromRight(a.Nit(), QStringLiteral("@@@@-@@@@@@-@@@-@"));
    });
    fromAccount("Municipio", [](const clsCuentaCliente& a) { return a.Municipio(); });
    fromAccount("Departamento", [](const clsCuentaCliente& a) { return a.Departamento(); });
    text("Vendedor", doc.Vendedor() ? doc.Vendedor()->Nombre() : QString());
    const bool cash = !doc.FormaPago() || doc.FormaPago()->Dias() == 0;
    text("XContado", cash ? QStringLiteral("X") : QStringLiteral(" "));
    text("XCredito", cash ? QStringLiteral(" ") : QStringLiteral("X"));
    // The counter customer's name is the one typed for this sale, kept in the header.
    const bool counter = account && account->Cuenta().trimmed() == QStringLiteral("FF");
    const QString storedName = doc.Nombre().trimmed().isEmpty() ? src.typedName : doc.Nombre();
    text("NombreCliente", counter ? storedName.left(50) : (account ? account->Nombre() : QString()));
    text("FormaPago", doc.FormaPago() ? doc.FormaPago()->Nombre() : QString());
    const SalesStoredAmounts stored{doc.ValorBruto(), doc.ValorDescuento(), doc.ValorExento(), doc.ValorImpuesto(),
                                    doc.ValorPercepcion()};
    addSalesPrintTotals(h, stored, src.extras, src.taxRate, src.currencyWord, src.formats);
    h.amount(QStringLiteral("SaldoCliente"), account ? account->SaldoCliente() : Currency(), src.formats.amount);
    text("NombreEmpresa", src.companyName);
    text("NombreMes", QLocale(QLocale::Spanish).standaloneMonthName(doc.Fecha().month()));
    text("HoraImpresion", src.printedAt.time().toString(QStringLiteral("HH:mm:ss")));
    text("Usuario", src.userName);
    const QString conceptText = doc.Concepto();
    text("Concepto", conceptText);
    for (int line = 1; line <= 3; ++line)
        h.text(QStringLiteral("Concepto50c%1/3").arg(line), printtext::wrappedLine(conceptText, 50, line));
    fromAccount("NombreComercial", [](const clsCuentaCliente& a) { return a.NombreComercial(); });
    text("#Referencia", doc.Referencia());
    const bool branch = doc.SubCuenta() && !doc.SubCuenta()->SubCuenta().trimmed().isEmpty();
    text("NombreSucursal", branch ? doc.SubCuenta()->Nombre() : QStringLiteral(" "));
    text("Pagina", QStringLiteral("1/1"));
}

SalesPrintClass lineClass(const clsArticulo* article, const clsCuentaCliente* account)
{
    return salesPrintClass(article && article->Exento(), account && account->Exento(),
                           account && account->TazaCero());
}

void addLine(PrintBag& d, int row, const clsDetArticulo& line, const clsTransaccion& doc, const SalesPrintSource& src)
{
    const clsArticulo* article = line.CodigoArticulo().get();
    const clsCuentaCliente* account = doc.Cuenta().get();
    const QString n = QString::number(row);
    const QString name = article ? article->Nombre() : QString();
    d.text(u"CodigoArticulo"_qs + n, article ? article->CodigoArticulo() : QString());
    d.text(u"Descripcion"_qs + n, name);
    d.text(u"Modelo"_qs + n, article ? article->Modelo() : QString());
    d.text(u"Marca"_qs + n, article && article->Marca() ? article->Marca()->Nombre() : QString());
    const SalesPrintLineInput input{line.Cantidad(), ExactDecimal::fromDouble(line.PrecioVenta()), line.Descuento(),
                                    lineClass(article, account)};
    const bool rate = article && article->Tipo() == Currency::fromInt(RateArticle);
    // The figures come in one block; the reference sits among them only by name.
    switch (account ? account->PrefArtref() : 0) {
    case 0: d.text(u"Referencia"_qs + n, line.Referencia()); break;
    case 1: d.text(u"Referencia"_qs + n, article ? article->CodigoBarra() : QString()); break;
    case 2: d.text(u"Referencia"_qs + n, article ? article->PLU() : QString()); break;
    default: break;
    }
    addSalesPrintLineFigures(d, row, input, rate, src.taxRate, src.formats);
    d.text(u"DescripConcep"_qs + n, name);
    d.text(u"DescripRefConcep"_qs + n, name + QStringLiteral(" |") + line.Referencia());
    d.text(u"DescripConcep40c"_qs + n, name.left(40));
}

}  // namespace

SalesPrintBags salesPrintBags(const clsTransaccion& doc, const SalesPrintSource& src)
{
    PrintBag header;
    addHeader(header, doc, src);
    PrintBag details;
    int row = 0;
    if (const auto& lines = doc.TransaccionArticulos()) {
        for (const DetArticuloPtr& line : *lines) {
            if (line->isRemoved())
                continue;
            addLine(details, ++row, *line, doc, src);
        }
    }
    details.text(QStringLiteral("Rows"), QString::number(row));
    const QString conceptText = doc.Concepto();
    for (int k = 1; k <= 8; ++k) {
        if (k <= 7) {
            details.text(QStringLiteral("DescripConcep%1").arg(row + k), printtext::wrappedLine(conceptText, 50, k));
            details.text(QStringLiteral("DescripRefConcep%1").arg(row + k), printtext::wrappedLine(conceptText, 50, k));
        }
        details.text(QStringLiteral("DescripConcep40c%1").arg(row + k), printtext::wrappedLine(conceptText, 40, k));
    }
    return {header.parameters(), details.parameters()};
}

}  // namespace nv
