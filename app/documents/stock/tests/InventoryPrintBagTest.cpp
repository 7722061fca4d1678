/*
 * Checks the parameters that stock documents put into a PrintBag for printing. The tests fill a
 * bag through addInventoryPrintHeader or addInventoryPrintLines, then read it back by parameter
 * name, comparing the text and, for some, the type code. Expected strings are exact, so padding,
 * separators and decimals all count.
 */
#include "app/documents/common/PrintBag.h"
#include "app/documents/stock/InventoryPrintBag.h"
#include "library/clsParameters.h"

#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

ExactDecimal price(const char16_t* text)
{
    return *ExactDecimal::parse(text);
}

QString textOf(const PrintBag& bag, const QString& name)
{
    // Absence gets a visible marker because some parameters must exist with empty text; an empty
    // result here would let a missing DescripConcep5 pass.
    const auto item = bag.parameters()->Item(Value(name));
    return item ? item->Value().toString() : QStringLiteral("<missing>");
}

qint16 kindOf(const PrintBag& bag, const QString& name)
{
    const auto item = bag.parameters()->Item(Value(name));
    return item ? item->ParType() : 0;
}

InventoryPrintHeader purchaseHeader()
{
    InventoryPrintHeader h;
    h.date = QDate(2026, 3, 5);
    h.number = u"      17"_qs;
    h.nit = u"06141234567"_qs;
    h.registration = u"1234567"_qs;
    h.gross = amount("1000");
    h.tax = amount("130");
    h.perception = amount("10");
    h.currencyWord = u"DOLARES"_qs;
    return h;
}

TEST(InventoryPrintBag, HeaderFiguresLeaveThePerceptionOutOfTheTotal)
{
    PrintBag bag;
    addInventoryPrintHeader(bag, purchaseHeader(), {});
    EXPECT_EQ(bag.parameters()->Count(), 36);
    // Gross 1,000 plus tax 130 gives 1,130; the perception of 10 appears only in ValorPercepcion.
    // The 11-digit NIT fills groups of 4, 6, 3 and 1 from the right, leaving three leading blanks.
    // Unset texts such as Concepto print as one space.
    const struct {
        const char16_t* key;
        const char16_t* text;
        qint16 kind;
    } expected[] = {
        {u"TotalGravado", u"1,000.00", 2},
        {u"TotalNeto", u"1,000.00", 2},
        {u"SubTotal", u"1,130.00", 2},
        {u"TotalGeneral", u"1,130.00", 2},
        {u"ValorPercepcion", u"10.00", 2},
        {u"SaldoCliente", u"0.00", 2},
        {u"ValorLetras", u"UN MIL CIENTO TREINTA 00/100  DOLARES", 1},
        {u"RegistroCliente", u"1234567", 1},
        {u"NIT", u"   0-614123-456-7", 1},
        {u"NumeroFactura", u"      17", 1},
        {u"Dia", u"5", 1},
        {u"Concepto", u" ", 1},
        {u"#Referencia", u" ", 1},
        {u"NombreSucursal", u" ", 1},
    };
    for (const auto& e : expected) {
        const QString key = QString::fromUtf16(e.key);
        EXPECT_EQ(textOf(bag, key), QString::fromUtf16(e.text)) << key.toStdString();
        EXPECT_EQ(kindOf(bag, key), e.kind) << key.toStdString();
    }

    InventoryPrintHeader withholding = purchaseHeader();
    // A negative perception prints in parentheses, without a minus sign.
    withholding.perception = amount("-10");
    PrintBag second;
    addInventoryPrintHeader(second, withholding, {});
    EXPECT_EQ(textOf(second, u"ValorPercepcion"_qs), u"(10.00)"_qs);
}

TEST(InventoryPrintBag, LinesConceptRowsAndCount)
{
    const std::vector<InventoryPrintLine> lines{
        {u"A1"_qs, u"Tornillo"_qs, amount("2.5"), price(u"12.5"), price(u"3.1234567"), {}, amount("1"), false},
        {u"B2"_qs, u"Libro"_qs, amount("493.8"), price(u"2.5"), price(u"2"), {}, {}, true},
    };
    // The concept is cut at 50 characters and continues below the two articles, in DescripConcep3
    // and 4, with 5 and 6 present but blank. Rows still counts only the articles.
    const QString concepto = QString(50, u'a') + QString(10, u'b');
    PrintBag bag;
    addInventoryPrintLines(bag, lines, concepto, {});
    const struct {
        const char16_t* key;
        const char16_t* text;
    } expected[] = {
        {u"Cantidad1", u"2.5"},
        {u"PrecioVenta1", u"12.5000"},
        {u"PrecioCosto1", u"3.1235"},
        {u"Descuento1", u"1.00"},
        {u"VentaGravada1", u"31.25"},
        {u"VentaExenta1", u"0.00"},
        {u"CostoTotal1", u"7.81"},
        {u"VentaExenta2", u"1,234.50"},
        {u"VentaGravada2", u"0.00"},
        {u"CostoTotal2", u"987.60"},
        {u"DescripConcep2", u"Libro"},
        {u"DescripConcep4", u"bbbbbbbbbb"},
        {u"DescripConcep5", u""},
        {u"DescripConcep6", u""},
        {u"Rows", u" 2"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(textOf(bag, QString::fromUtf16(e.key)), QString::fromUtf16(e.text)) << QString::fromUtf16(e.key).toStdString();
    EXPECT_EQ(textOf(bag, u"DescripConcep3"_qs), QString(50, u'a'));
    EXPECT_EQ(kindOf(bag, u"Cantidad1"_qs), 2);
    EXPECT_EQ(kindOf(bag, u"Rows"_qs), 1);

    PrintBag empty;
    addInventoryPrintLines(empty, {}, QString(), {});
    EXPECT_EQ(textOf(empty, u"Rows"_qs), u" 0"_qs);
    // Without lines or concept, the first description row must still exist, blank.
    EXPECT_EQ(textOf(empty, u"DescripConcep1"_qs), QString());
    EXPECT_EQ(empty.parameters()->Count(), 5);
}

}  // namespace
}  // namespace nv
