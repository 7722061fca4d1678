/*
 * Pins down how StoProcPartidaContable::rows turns the lines of one accounting entry into
 * printable rows: one for the account itself, then one for each parent account found in the chart,
 * with amounts on the same account and side added together. The level lengths come from a format
 * string and the names from a lookup passed in, so nothing here opens a database. The first test
 * compares rows as text; the second checks the fields that text leaves out.
 */
#include "datalayer/ledger/StoProcPartidaContable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    // The parsed value is dereferenced at once, so the text must be a valid amount.
    return *Currency::parse(QString::fromLatin1(text));
}

PartidaContableLine line(const char* code, const char* cargos, const char* abonos)
{
    return {QString::fromLatin1(code), amount(cargos), amount(abonos), "CD       1", "Cobro", QDate(2024, 3, 5)};
}

// Row as "tipo code parcial1 parcial2 cargos abonos".
QString text(const PartidaContableRow& row)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(row.Tipo)
        .arg(row.CodigoCuenta, row.Parcial1.toString(2), row.Parcial2.toString(2), row.Cargos.toString(2),
             row.Abonos.toString(2));
}

TEST(PartidaContableRows, AccountsRollUpByLevelAndSide)
{
    // 1101 and 110100 belong to the format 42, with levels ending at 4 and 6 characters. The
    // others follow 322222, whose levels end at 3, 5 and 7, so 1100101 rolls up to 11001 and 110.
    const QSet<QString> chart{"110", "11001", "1100101", "1100102", "210", "21001", "2100105", "1101", "110100"};
    const auto name = [&chart](const QString& code) -> std::optional<QString> {
        return chart.contains(code) ? std::optional(QStringLiteral("N") + code) : std::nullopt;
    };
    struct Case { const char* what; QList<PartidaContableLine> lines; const char* format; QStringList rows; };
    const Case cases[] = {
        {"debit and credit, missing middle levels give no row",
         {line("1100101", "100", "0"), line("2100105", "0", "100")}, "322222",
         {"1 1100101 100.00 0.00 0.00 0.00", "1 11001 0.00 100.00 0.00 0.00", "1 110 0.00 0.00 100.00 0.00",
          "2 2100105 100.00 0.00 0.00 0.00", "2 21001 0.00 100.00 0.00 0.00", "2 210 0.00 0.00 0.00 100.00"}},
        {"second-level line", {line("11001", "50", "0")}, "", {"1 11001 0.00 50.00 0.00 0.00", "1 110 0.00 0.00 50.00 0.00"}},
        {"two debits under one first level",
         {line("1100101", "10", "0"), line("1100102", "5.5", "0")}, "322222",
         {"1 1100101 10.00 0.00 0.00 0.00", "1 11001 0.00 15.50 0.00 0.00", "1 110 0.00 0.00 15.50 0.00",
          "1 1100102 5.50 0.00 0.00 0.00"}},
        {"same account on both sides", {line("110", "7", "0"), line("110", "0", "7")}, "322222",
         {"1 110 0.00 0.00 7.00 0.00", "2 110 0.00 0.00 0.00 7.00"}},
        {"first level of four characters", {line("110100", "3", "0")}, "42",
         {"1 110100 0.00 3.00 0.00 0.00", "1 1101 0.00 0.00 3.00 0.00"}},
        {"zero line is a credit row", {line("110", "0", "0")}, "322222", {"2 110 0.00 0.00 0.00 0.00"}},
        {"code shorter than the first level", {line("11", "9", "0")}, "322222", {}},
        {"no lines", {}, "322222", {}},
    };
    for (const Case& c : cases) {
        QStringList got;
        // Rows come in order of first use, not of code: 1100102 adds its 5.50 to the 11001 and 110
        // rows that 1100101 opened, making 15.50, and its own row goes last.
        for (const PartidaContableRow& row : StoProcPartidaContable::rows(c.lines, QString::fromLatin1(c.format), name))
            got << text(row);
        EXPECT_EQ(got, c.rows) << c.what;
    }
}

TEST(PartidaContableRows, RowsCarryTheChartNameAndTheEntry)
{
    const auto name = [](const QString& code) { return std::optional(QStringLiteral("Caja ") + code); };
    const auto rows = StoProcPartidaContable::rows({line("110", "1", "0")}, "322222", name);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].NombreCuenta, "Caja 110");
    EXPECT_EQ(rows[0].Partida, "CD       1");
    EXPECT_EQ(rows[0].Congra, "Cobro");
    EXPECT_EQ(rows[0].fecha, QDate(2024, 3, 5));
}

}  // namespace
}  // namespace nv
