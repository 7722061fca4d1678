#include "app/documents/sales/SalesDocumentPrint.h"
#include "app/documents/sales/SalesSettings.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsParameters.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

QString valueOf(const std::shared_ptr<clsParameters>& bag, const QString& name)
{
    const ParameterRef item = bag->Item(name);
    return item ? item->Value().toString() : u"<none>"_qs;
}

std::shared_ptr<clsArticulo> article(const char* code, const char* name, bool exempt, int type = 1)
{
    auto a = std::make_shared<clsArticulo>();
    a->setCodigoArticulo(QString::fromLatin1(code));
    a->setNombre(QString::fromLatin1(name));
    a->setExento(exempt);
    a->setTipo(Currency::fromInt(type));
    return a;
}

DetArticuloPtr line(std::shared_ptr<clsArticulo> a, const char* quantity, double price, const char* discount)
{
    auto l = std::make_shared<clsDetArticulo>();
    l->setCodigoArticulo(std::move(a));
    l->setCantidad(amount(quantity));
    l->setPrecioVenta(price);
    l->setDescuento(amount(discount));
    return l;
}

// A tax-credit sale: a taxed line, an exempt line and a rate line, to a customer
// who pays a perception, on credit.
TransaccionPtr sale(const char* accountCode, const char* storedName, qint16 days)
{
    auto doc = std::make_shared<clsTransaccion>();
    doc->setFecha(QDate(2026, 3, 5));
    doc->setNumero(u"      15"_qs);
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(QString::fromLatin1(accountCode));
    account->setNombre(u"Cliente Uno"_qs);
    doc->setCuenta(account);
    doc->setNombre(QString::fromLatin1(storedName));
    auto term = std::make_shared<clsFormaPago>();
    term->setNombre(u"Credito"_qs);
    term->setDias(days);
    doc->setFormaPago(term);
    doc->setConcepto(u"Venta de marzo"_qs);
    auto lines = std::make_shared<clsDetArticulos>();
    lines->add(line(article("A1", "Tornillo", false), "3", 10.0, "10"));
    lines->add(line(article("E1", "Libro", true), "3", 10.0, "10"));
    lines->add(line(article("R1", "Tasa", false, 4), "1", 2.5, "0"));
    doc->setTransaccionArticulos(lines);
    doc->setValorBruto(amount("100"));
    doc->setValorImpuesto(amount("13"));
    doc->setValorExento(amount("30"));
    doc->setValorPercepcion(amount("1"));
    return doc;
}

SalesPrintSource source()
{
    SalesPrintSource s;
    s.taxRate = amount("13");
    s.typedName = u"Nombre tecleado"_qs;
    s.printedAt = QDateTime(QDate(2026, 3, 5), QTime(9, 30, 15));
    return s;
}

TEST(SalesDocumentPrint, HeaderTakesTheCounterNameTheTermMarksAndThePerceptionInTheTotal)
{
    struct Case {
        const char* account;
        const char* storedName;
        qint16 days;
        const char* name;
        const char* cash;
        const char* credit;
    };
    const Case cases[] = {
        {"FF", "Juana Perez", 30, "Juana Perez", " ", "X"},
        // Before the header kept the name, the one typed in the editor printed.
        {"FF", "", 0, "Nombre tecleado", "X", " "},
        {"ff", "Juana Perez", 0, "Cliente Uno", "X", " "},
        {"100", "Cliente Uno", 30, "Cliente Uno", " ", "X"},
    };
    for (const Case& c : cases) {
        const SalesPrintBags bags = salesPrintBags(*sale(c.account, c.storedName, c.days), source());
        EXPECT_EQ(valueOf(bags.header, u"NombreCliente"_qs), QString::fromLatin1(c.name)) << c.account;
        EXPECT_EQ(valueOf(bags.header, u"XContado"_qs), QString::fromLatin1(c.cash)) << c.account;
        EXPECT_EQ(valueOf(bags.header, u"XCredito"_qs), QString::fromLatin1(c.credit)) << c.account;
        EXPECT_EQ(valueOf(bags.header, u"TotalGeneral"_qs), u"144.00"_qs);
        EXPECT_EQ(valueOf(bags.header, u"NombreSucursal"_qs), u" "_qs);
        EXPECT_EQ(valueOf(bags.header, u"NombreMes"_qs), u"marzo"_qs);
        EXPECT_EQ(valueOf(bags.header, u"HoraImpresion"_qs), u"09:30:15"_qs);
        EXPECT_EQ(valueOf(bags.header, u"Fecha"_qs), u"05/03/2026"_qs);
    }
}

TEST(SalesDocumentPrint, LinesByClassAndTheConceptRowsAfterThem)
{
    const SalesPrintBags bags = salesPrintBags(*sale("100", "", 30), source());
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"Rows", "3"},
        {"VentaGravada1", "30.00"},
        {"VentaGravadaSinD1", "27.00"},
        {"VentaExenta2", "30.00"},
        {"VentaExentaSinD2", "9.00"},
        // An exempt line has no net taxable sale.
        {"VentaGravadaSinD2", "<none>"},
        {"Descuento1", "10%"},
        {"Descuento3", " "},
        // A rate line prints no quantity or prices.
        {"Cantidad3", ""},
        {"PrecioVenta3", ""},
        {"Cantidad1", "3"},
        {"DescripRefConcep1", "Tornillo |"},
        {"DescripConcep4", "Venta de marzo"},
        {"DescripConcep40c4", "Venta de marzo"},
        {"DescripConcep5", ""},
        {"DescripConcep40c11", ""},
        {"DescripConcep40c12", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueOf(bags.details, QString::fromLatin1(c.name)), QString::fromLatin1(c.value)) << c.name;
}

}  // namespace
}  // namespace nv
