/*
 * Fills two print bags from hand-made cash documents through fillCashPrint and compares what was
 * recorded with expected texts. The helpers build the company, document and entry rows, and
 * recorded() flattens a bag into strings in recording order, so comparing whole lists or slices
 * checks order as well as names and values. The cases go from a full header, through entry,
 * concept and applied rows in the details, to documents that lack a salesperson, an entry or entry
 * rows.
 */
#include "app/documents/cash/CashPrintBag.h"

#include "app/documents/common/PrintBag.h"
#include "library/clsParameters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Takes the parse result as present, so the text must be a valid amount such as "1234.56".
Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// "name=value" for kind 1, "name=>value" for kind 2 (right-aligned).
QStringList recorded(const PrintBag& bag)
{
    QStringList out;
    const clsParameters& list = *bag.parameters();
    // Item counts from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= list.Count(); ++i) {
        const auto item = list.Item(i);
        out << item->ParName() + (item->ParType() == 2 ? "=>" : "=") + item->Value().toString();
    }
    return out;
}

// The account name is "N" plus the code ("110" gives "N110"), so an expectation can tell a printed
// name from a printed code.
PartidaContableRow entryRow(const char* code, const char* cargos, const char* abonos, const char* p1 = "0",
                            const char* p2 = "0")
{
    PartidaContableRow row;
    row.CodigoCuenta = code;
    row.NombreCuenta = QStringLiteral("N") + code;
    row.Congra = "Cobro";
    row.Cargos = amount(cargos);
    row.Abonos = amount(abonos);
    row.Parcial1 = amount(p1);
    row.Parcial2 = amount(p2);
    return row;
}

CashPrintCompany company()
{
    return {"San Salvador", "Mi Tienda", "SUPERVISOR", "COLONES", QTime(14, 5, 9)};
}

CashPrintDocument document(const QString& conceptText = QStringLiteral("Abono a facturas"))
{
    return {QDate(2024, 3, 5), "      12", QStringLiteral("Juan"), "Cliente Uno", amount("1234.56"), conceptText, "1234-5"};
}

TEST(CashPrintBag, HeaderInOrderWithTheEntryTotals)
{
    PrintBag header;
    PrintBag details;
    fillCashPrint(header, details, company(), document(),
                  CashPrintEntry{"     7", {entryRow("110", "1234.56", "0"), entryRow("210", "0", "1234.56")}}, {});
    // Compared whole, so a header value added, dropped or moved fails here. The amount 1234.56
    // comes back as a right-aligned figure, in words with its cents as 56/100, and as both entry
    // totals.
    const QStringList want{
        "Lugar=San Salvador", "Fecha=05/03/2024", "Dia=5", "Mes=3", "Ano=2024", "NumeroDocumento=      12",
        "Cobrador=Juan", "NombreCheque=Cliente Uno", "ValorAbono=>1,234.56", "NombreEmpresa=Mi Tienda",
        "NombreMes=MARZO", "HoraImpresion=14:05:09", "Usuario=SUPERVISOR", "Concepto=Abono a facturas",
        "CHQ_NumeroCuenta=1234-5",
        "ValorLetras=UN MIL DOSCIENTOS TREINTA Y CUATRO 56/100  COLONES", "NumeroPartida=     7",
        "PDA_TotalCargos=1,234.56", "PDA_TotalAbonos=1,234.56"};
    EXPECT_EQ(recorded(header), want);
}

TEST(CashPrintBag, EntryRowsConceptRowsAndAppliedRowsShareOneCounter)
{
    PrintBag header;
    PrintBag details;
    // 120 characters, with one letter for each piece of 50, 50 and 20, so the slices below show
    // where the text is cut.
    const QString conceptText = QString(50, 'a') + QString(50, 'b') + QString(20, 'c');
    QList<PartidaContableRow> rows{entryRow("110", "100", "0"), entryRow("11001", "0", "0", "0", "100"),
                                   entryRow("1100101", "0", "0", "100"), entryRow("210", "0", "-100"),
                                   entryRow("21001", "0", "0", "0", "100")};
    const QList<CashPrintApplied> applied{
        {" 1", "     100", QDate(2024, 2, 1), "    CLI001", "Cliente Uno", amount("40"), amount("100")},
        {" 1", "     101", QDate(2024, 2, 2), "    CLI001", "Cliente Uno", amount("60"), amount("50")}};
    fillCashPrint(header, details, company(), document(conceptText), CashPrintEntry{"     7", rows}, applied);
    const QStringList got = recorded(details);
    // An entry row records nine values. A zero amount prints as one blank, not as 0.00: row 1 has
    // neither abono nor partials.
    EXPECT_EQ(got.mid(0, 9), (QStringList{"CuentaPartida1=110", "DescripcionPartida1=N110", "ConceptoPartida1=Cobro",
                                           "PDA_Descripcion_Concepto1=N110", "PDA_Parcial11= ", "PDA_Parcial21= ",
                                           "PDA_Parciales1= ", "CargoPartida1=100.00", "AbonoPartida1=> "}));
    EXPECT_TRUE(got.contains("PDA_Parciales3=100.00"));
    EXPECT_TRUE(got.contains("AbonoPartida4=>100.00"));  // no sign
    // Five entry rows of nine values fill positions 0 to 44, so the concept starts at 45, and its
    // rows continue the numbering at 6.
    EXPECT_EQ(got.mid(45, 2), (QStringList{"PDA_Descripcion_Concepto6=" + conceptText.mid(0, 50),
                                           "PDA_Descripcion_Concepto7=" + conceptText.mid(50, 50)}));
    // The applied rows are numbered from 6 too, beside the concept rows, so Rows ends at 7 and not
    // 9. The last 20 characters of the concept get no row here. The balance is the second amount
    // less the first: 100 - 40 gives 60.00, and 50 - 60 gives -10.00, which keeps its sign.
    EXPECT_EQ(got.mid(47), (QStringList{"TipoItem6= 1", "NumeroItem6=     100", "FechaItem6=01/02/2024",
                                        "CuentaItem6=    CLI001", "NombreItem6=Cliente Uno", "AbonoItem6=>40.00",
                                        "SaldoItem6=>60.00", "TipoItem7= 1", "NumeroItem7=     101",
                                        "FechaItem7=02/02/2024", "CuentaItem7=    CLI001", "NombreItem7=Cliente Uno",
                                        "AbonoItem7=>60.00", "SaldoItem7=>-10.00", "Rows=7"}));
    // The total drops the sign as the row does: the only abono is -100.
    EXPECT_TRUE(recorded(header).contains("PDA_TotalAbonos=100.00"));
}

TEST(CashPrintBag, WithoutEntryOrSalespersonNothingOfThemPrints)
{
    PrintBag header;
    PrintBag details;
    CashPrintDocument doc = document();
    doc.cobrador.reset();
    fillCashPrint(header, details, company(), doc, std::nullopt, {});
    const QStringList got = recorded(header);
    EXPECT_FALSE(got.join('|').contains("Cobrador"));
    EXPECT_FALSE(got.join('|').contains("NumeroPartida"));
    // Without an entry both totals are still recorded, last in the header, but as blanks.
    EXPECT_EQ(got.mid(got.size() - 2), (QStringList{"PDA_TotalCargos= ", "PDA_TotalAbonos= "}));
    EXPECT_EQ(recorded(details), QStringList{"Rows=0"});

    PrintBag emptyHeader;
    PrintBag emptyDetails;
    // An entry without rows still prints its number. The concept text alone makes no detail row,
    // so Rows stays 0.
    fillCashPrint(emptyHeader, emptyDetails, company(), document(), CashPrintEntry{"     8", {}}, {});
    EXPECT_TRUE(recorded(emptyHeader).contains("NumeroPartida=     8"));
    EXPECT_EQ(recorded(emptyDetails), QStringList{"Rows=0"});
}

}  // namespace
}  // namespace nv
