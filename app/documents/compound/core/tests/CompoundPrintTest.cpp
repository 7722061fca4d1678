#include "app/documents/compound/core/CompoundPrint.h"

#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransaccion.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsParameters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

std::shared_ptr<clsCuentaCliente> account(const QString& code, const QString& name)
{
    auto result = std::make_shared<clsCuentaCliente>();
    result->setCuenta(code);
    result->setNombre(name);
    return result;
}

DetArticuloPtr line(const QString& code, bool exempt, const char* quantity, double price, const char* discount)
{
    auto article = std::make_shared<clsArticulo>();
    article->setCodigoArticulo(code);
    article->setNombre(u"Articulo "_qs + code);
    article->setExento(exempt);
    auto result = std::make_shared<clsDetArticulo>();
    result->setCodigoArticulo(article);
    result->setCantidad(amount(quantity));
    result->setPrecioVenta(price);
    result->setDescuento(amount(discount));
    return result;
}

TransaccionPtr document(const QString& type, std::shared_ptr<clsCuentaCliente> cuenta)
{
    auto result = std::make_shared<clsTransaccion>();
    auto tipo = std::make_shared<clsTipoTransaccion>();
    tipo->setCodigo(type);
    result->setCodigo(tipo);
    result->setCuenta(std::move(cuenta));
    result->setFecha(QDate(2026, 3, 5));
    return result;
}

TMTransaccionPtr bundle(const TransaccionPtr& invoice, const QList<TransaccionPtr>& charges)
{
    auto result = std::make_shared<clsTMTransaccion>();
    for (const TransaccionPtr& d : QList<TransaccionPtr>{invoice} + charges) {
        auto entry = std::make_shared<clsDetTMTransaccion>();
        entry->setCONTROL(d);
        result->DetTransacciones()->add(entry);
    }
    return result;
}

TransaccionPtr charge(const QString& code, const char* value)
{
    auto result = document(u"70"_qs, account(code, u"Tercero "_qs + code));
    result->setConcepto(u"Cargo "_qs + code);
    result->setValorBruto(amount(value));
    return result;
}

CompoundPrintContext context()
{
    CompoundPrintContext c;
    c.taxRate = amount("13");
    c.currencyWord = u"DOLARES"_qs;
    return c;
}

QString valueOf(const std::shared_ptr<clsParameters>& bag, const QString& name)
{
    const ParameterRef item = bag->Item(name);
    return item ? item->Value().toString() : u"<none>"_qs;
}

class CompoundPrintTest : public testing::Test {
protected:
    CompoundPrintTest()
    {
        m_invoice = document(u"02"_qs, account(u"C1"_qs, u"Cliente Uno"_qs));
        m_invoice->setValorBruto(amount("200"));
        m_invoice->setValorDescuento(amount("20"));
        m_invoice->setValorExento(amount("50"));
        m_invoice->setValorImpuesto(amount("23.40"));
        m_invoice->setValorPercepcion(amount("1.80"));
        m_invoice->setValorAjeno(amount("35"));
    }
    PrintedForm print(const TMTransaccionPtr& b, const CompoundPrintContext& c = context())
    {
        const std::optional<PrintedForm> form = compoundPrintForm(b.get(), c);
        EXPECT_TRUE(form.has_value());
        return form.value_or(PrintedForm{});
    }
    TransaccionPtr m_invoice;
};

TEST_F(CompoundPrintTest, NothingForNoBundleOrATypeWithoutCode)
{
    EXPECT_FALSE(compoundPrintForm(nullptr, context()));
    EXPECT_FALSE(compoundPrintForm(bundle(document(u""_qs, account(u"C1"_qs, u"X"_qs)), {}).get(), context()));
}

TEST_F(CompoundPrintTest, HeaderTotalsKeepChargesOutOfTheInvoiceTotal)
{
    const PrintedForm form = print(bundle(m_invoice, {charge(u"P1"_qs, "20"), charge(u"P2"_qs, "15")}));
    EXPECT_EQ(form.designForm, u"02"_qs);
    const struct { const char* name; const char* shown; } cases[] = {
        {"TotalGravado", "200.00"},         {"TotalNeto", "180.00"},       {"TotalDescuento", "20.00"},
        {"TotalDescuentoF", "22.60"},       {"TotalIva", "23.40"},         {"ValorPercepcion", "1.80"},
        {"TotalExento", "50.00"},           {"SubTotal", "203.40"},        {"TotalAjeno", "35.00"},
        {"TotalNetoConAjeno", "215.00"},    {"TotalGeneral", "255.20"},    {"TotalGeneralConAjeno", "290.20"},
        {"CIF", "253.40"},                  {"Gastos", " "},               {"PesoNeto", " "},
        {"SaldoCliente", " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valueOf(form.headers, QString::fromLatin1(c.name)), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(form.headers->Item(QString::fromLatin1(c.name))->ParType(), 2) << c.name;
    }
    EXPECT_TRUE(valueOf(form.headers, u"ValorLetras"_qs).endsWith(u"20/100  DOLARES"_qs));
    EXPECT_TRUE(valueOf(form.headers, u"ValorLetrasConAjeno"_qs).startsWith(u"DOSCIENTOS NOVENTA"_qs));
    EXPECT_EQ(valueOf(form.headers, u"NombreSucursal"_qs), u" "_qs);
    EXPECT_EQ(valueOf(form.headers, u"Pagina"_qs), u"1/1"_qs);
}

TEST_F(CompoundPrintTest, CustomerTextsAndFinalConsumerName)
{
    auto ff = account(u" FF "_qs, u"Consumidor Final"_qs);
    ff->setNRC(u"1234567"_qs);
    m_invoice->setCuenta(ff);
    m_invoice->setNombre(u"Juan Perez"_qs);
    CompoundPrintContext c = context();
    c.customerBalance = amount("-12.5");
    const PrintedForm form = print(bundle(m_invoice, {}), c);
    EXPECT_EQ(valueOf(form.headers, u"NombreCliente"_qs), u"Juan Perez"_qs);
    EXPECT_EQ(valueOf(form.headers, u"RegistroCliente"_qs), u"   123456-7"_qs);
    EXPECT_EQ(valueOf(form.headers, u"SaldoCliente"_qs), u"(12.50)"_qs);

    m_invoice->setCuenta(account(u"C1"_qs, u"Cliente Uno"_qs));
    EXPECT_EQ(valueOf(print(bundle(m_invoice, {})).headers, u"NombreCliente"_qs).trimmed(), u"Cliente Uno"_qs)
        << "only the final-consumer account prints the typed name";
}

TEST_F(CompoundPrintTest, RowsCarryLinesAndChargesSideBySideThenTheConcept)
{
    for (int i = 1; i <= 3; ++i)
        m_invoice->TransaccionArticulos()->add(line(u"A"_qs + QString::number(i), false, "1", 10, "0"));
    m_invoice->setConcepto(QString(60, u'x'));
    QList<TransaccionPtr> charges;
    for (int i = 1; i <= 5; ++i)
        charges << charge(u"P"_qs + QString::number(i), "10");
    const PrintedForm form = print(bundle(m_invoice, charges));
    EXPECT_EQ(valueOf(form.details, u"Rows"_qs), u" 5"_qs);
    EXPECT_EQ(form.details->Item(u"Rows"_qs)->ParType(), 1);
    EXPECT_EQ(valueOf(form.details, u"CodigoArticulo3"_qs), u"A3"_qs);
    EXPECT_EQ(valueOf(form.details, u"CodigoArticulo4"_qs), u"<none>"_qs);
    EXPECT_EQ(valueOf(form.details, u"CXP_Cuenta5"_qs).trimmed(), u"P5"_qs);
    EXPECT_EQ(valueOf(form.details, u"CXP_Total5"_qs), u"10.00"_qs);
    EXPECT_EQ(form.details->Item(u"CXP_Total5"_qs)->ParType(), 1);
    EXPECT_EQ(valueOf(form.details, u"DescripConcep6"_qs).size(), 50);
    EXPECT_EQ(valueOf(form.details, u"DescripConcep7"_qs), QString(10, u'x'));
    EXPECT_EQ(valueOf(form.details, u"DescripConcep9"_qs), u""_qs);
}

struct LineCase {
    const char* name;
    bool articleExempt;
    bool customerExempt;
    bool zeroRated;
    // expected values, "<none>" where the name is absent
    const char* precioF;
    const char* precioFSinD;
    const char* gravadaF;
    const char* gravadaFSinD;
    const char* exenta;
    const char* exentaSinD;
    const char* gravada;
    const char* gravadaSinD;
};

class CompoundPrintLineTest : public testing::TestWithParam<LineCase> {};

// Two units at 10.05 with a 10 % discount: net price 9.045.
TEST_P(CompoundPrintLineTest, ValuesByCase)
{
    const LineCase& c = GetParam();
    auto cuenta = account(u"C1"_qs, u"X"_qs);
    cuenta->setExento(c.customerExempt);
    cuenta->setTazaCero(c.zeroRated);
    auto invoice = document(u"02"_qs, cuenta);
    invoice->TransaccionArticulos()->add(line(u"A1"_qs, c.articleExempt, "2", 10.05, "10"));
    const std::optional<PrintedForm> form = compoundPrintForm(bundle(invoice, {}).get(), context());
    ASSERT_TRUE(form);
    const auto& d = form->details;
    EXPECT_EQ(valueOf(d, u"PrecioVenta1"_qs), u"10.0500"_qs);
    EXPECT_EQ(valueOf(d, u"PrecioVentaSinD1"_qs), u"9.0450"_qs);
    EXPECT_EQ(valueOf(d, u"Descuento1"_qs), u"10%"_qs);
    EXPECT_EQ(valueOf(d, u"PrecioVentaF1"_qs), QString::fromLatin1(c.precioF));
    EXPECT_EQ(valueOf(d, u"PrecioVentaFSinD1"_qs), QString::fromLatin1(c.precioFSinD));
    EXPECT_EQ(valueOf(d, u"VentaGravadaF1"_qs), QString::fromLatin1(c.gravadaF));
    EXPECT_EQ(valueOf(d, u"VentaGravadaFSinD1"_qs), QString::fromLatin1(c.gravadaFSinD));
    EXPECT_EQ(valueOf(d, u"VentaExenta1"_qs), QString::fromLatin1(c.exenta));
    EXPECT_EQ(valueOf(d, u"VentaExentaSinD1"_qs), QString::fromLatin1(c.exentaSinD));
    EXPECT_EQ(valueOf(d, u"VentaGravada1"_qs), QString::fromLatin1(c.gravada));
    EXPECT_EQ(valueOf(d, u"VentaGravadaSinD1"_qs), QString::fromLatin1(c.gravadaSinD));
    EXPECT_EQ(valueOf(d, u"Referencia1"_qs), u""_qs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompoundPrintLineTest,
    testing::Values(
        // 20.10 + 2.613 -> 22.71; 18.09 + 2.3517 -> 20.44
        LineCase{"Taxed", false, false, false, "11.3565", "10.2209", "22.71", "20.44", " ", " ", "20.10", "18.09"},
        LineCase{"ZeroRated", false, false, true, "10.0500", "9.0450", "20.10", "18.09", " ", " ", "20.10", "18.09"},
        // The quantity counts in the exempt net sale too: 2 x 9.045.
        LineCase{"ArticleExempt", true, false, false, "10.0500", "9.0450", " ", " ", "20.10", "18.09", " ", "<none>"},
        LineCase{"CustomerExempt", false, true, true, "10.0500", "9.0450", " ", " ", "20.10", "18.09", " ",
                 "<none>"}),
    [](const testing::TestParamInfo<LineCase>& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace nv
