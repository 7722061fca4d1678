/*
 * Checks the figures that the sales printing helpers put into a PrintBag by reading named
 * parameters back as display text. One test fills a header bag from stored totals; the other fills
 * a single bag with three lines, whose parameter names end in the row number. Both compare
 * formatted strings, so rounding, separators and the parentheses of negative amounts are tested
 * together with the arithmetic.
 */
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/PrintBag.h"
#include "app/documents/sales/SalesPrintBag.h"
#include "library/clsParameters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// The literal has to parse, because the result is dereferenced without a test.
Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

QString valueOf(const PrintBag& bag, const QString& name)
{
    const ParameterRef item = bag.parameters()->Item(name);
    return item ? item->Value().toString() : u"<none>"_qs;
}

TEST(SalesPrintBag, HeaderFiguresCarryThePerceptionInTheTotalOnly)
{
    PrintBag header;
    // Taxable gross, discount, exempt, tax and perception: 1500 - 100 = 1400 net, plus 182 tax is
    // the subtotal 1582, plus 20 exempt less 14 is the total 1588.
    const SalesStoredAmounts stored{amount("1500"), amount("100"), amount("20"), amount("182"), amount("-14")};
    addSalesPrintTotals(header, stored, {amount("30"), amount("2.5"), amount("3")}, amount("13"), u"DOLARES"_qs, {});
    struct Case { const char* name; const char* shown; };
    // CIF leaves the perception out: 1582 + 20 + 30 of expenses = 1632. The discount with 13 % tax
    // is 113.
    const Case cases[] = {
        {"TotalGravado", "1,500.00"}, {"TotalNeto", "1,400.00"},    {"TotalDescuento", "100.00"},
        {"TotalDescuentoF", "113.00"}, {"TotalIva", "182.00"},      {"ValorPercepcion", "(14.00)"},
        {"TotalExento", "20.00"},      {"SubTotal", "1,582.00"},    {"TotalGeneral", "1,588.00"},
        {"Gastos", "30.00"},           {"PesoNeto", "2.50"},        {"CIF", "1,632.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valueOf(header, QString::fromLatin1(c.name)), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(header.parameters()->Item(QString::fromLatin1(c.name))->ParType(), 2) << c.name;
    }
    const QString words = valueOf(header, u"ValorLetras"_qs);
    EXPECT_TRUE(words.endsWith(u" 00/100  DOLARES"_qs)) << words.toStdString();
    struct Cut { const char* name; qsizetype width; };
    const Cut cuts[] = {{"ValorLetras1/2", 50},    {"ValorLetras2/2", 50},    {"ValorLetras25c1/4", 25},
                        {"ValorLetras25c2/4", 25}, {"ValorLetras25c3/4", 25}, {"ValorLetras25c4/4", 25},
                        {"ValorLetras35c1/3", 35}, {"ValorLetras35c2/3", 35}, {"ValorLetras35c3/3", 35}};
    for (const auto& c : cuts) {
        const QString line = valueOf(header, QString::fromLatin1(c.name));
        EXPECT_NE(line, u"<none>"_qs) << c.name;
        EXPECT_LE(line.size(), c.width) << c.name;
    }
    // Trimmed first, since a piece may carry blanks at its edges that the full wording lacks
    // there.
    EXPECT_TRUE(words.startsWith(valueOf(header, u"ValorLetras25c1/4"_qs).trimmed()));
    EXPECT_NE(valueOf(header, u"ValorLetrasCIF"_qs), words);
    EXPECT_EQ(header.parameters()->Item(u"ValorLetras"_qs)->ParType(), 1);
}

TEST(SalesPrintBag, LineFiguresByRowAndClass)
{
    PrintBag details;
    const auto price = [](const char* p) { return amounts::priceOf(QString::fromLatin1(p)); };
    // 10.5 less 10 % is 9.45, and 10.6785 with 13 % tax; two units give 18.90, or 21.357 with tax,
    // shown as 21.36.
    addSalesPrintLineFigures(details, 1, {amount("2"), price("10.5"), amount("10"), SalesPrintClass::Taxed}, false,
                             amount("13"), {});
    // An exempt row adds no tax to its price, and a zero discount prints as one space.
    addSalesPrintLineFigures(details, 2, {amount("3"), price("10.05"), amount("0"), SalesPrintClass::Exempt}, false,
                             amount("13"), {});
    // With the flag true, quantity and prices are present but empty, while the amounts stay:
    // 25.00, and 28.25 with tax.
    addSalesPrintLineFigures(details, 3, {amount("1"), price("25"), amount("0"), SalesPrintClass::Taxed}, true,
                             amount("13"), {});
    struct Case { const char* name; const char* shown; };
    const Case cases[] = {
        {"Cantidad1", "2"},            {"PrecioVenta1", "10.5000"},       {"PrecioVentaSinD1", "9.4500"},
        {"PrecioVentaF1", "11.8650"},  {"PrecioVentaFSinD1", "10.6785"},  {"Descuento1", "10%"},
        {"VentaExenta1", "0.00"},      {"VentaGravada1", "21.00"},        {"VentaGravadaSinD1", "18.90"},
        {"VentaGravadaF1", "23.73"},   {"VentaGravadaFSinD1", "21.36"},
        {"Descuento2", " "},           {"VentaExenta2", "30.15"},         {"VentaExentaSinD2", "10.05"},
        {"VentaGravadaSinD2", "<none>"}, {"PrecioVentaF2", "10.0500"},
        {"Cantidad3", ""},             {"PrecioVenta3", ""},              {"PrecioVentaF3", ""},
        {"VentaGravada3", "25.00"},    {"VentaGravadaF3", "28.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(details, QString::fromLatin1(c.name)), QString::fromLatin1(c.shown)) << c.name;
}

}  // namespace
}  // namespace nv
