/*
 * Checks the routines that walk a scratch table in stored order and write running figures back
 * into it: statement balances, ledger balances, first-row marks and stock cards. A test creates a
 * table from literal rows, runs one or two walks on it by name, and compares the columns they
 * changed. The small numbers are chosen so that a skipped, repeated or misordered row shows in the
 * balance.
 */
#include "reports/prep/RowWalks.h"
#include "reports/prep/tests/PrepTestSupport.h"

namespace nv::report::test {
namespace {

using Kind = ColumnDecl::Kind;

class RowWalksTest : public ScratchFixture {
protected:
    // A scratch table of these columns filled with literal rows.
    QString table(const QList<ColumnDecl>& columns, const QStringList& values)
    {
        // The values are pasted in as SQL, so texts carry their own quotes and NULL can be given
        // as such. Insertion order sets the rowids, and with them the order of the walk.
        const QString name = scratch->create(columns);
        for (const QString& row : values)
            exec(QStringLiteral("INSERT INTO temp.\"%1\" VALUES (%2)").arg(name, row));
        return name;
    }
};

const QList<ColumnDecl> StatementColumns{{u"Cuenta"_qs, Kind::Text},
                                         {u"SaldoAnterior"_qs, Kind::Amount},
                                         {u"Cargos"_qs, Kind::Amount},
                                         {u"Abonos"_qs, Kind::Amount},
                                         {u"Saldo"_qs, Kind::Amount}};

struct StatementCase {
    const char* what;
    bool supplier;
    QStringList rows;  // Cuenta, SaldoAnterior, Cargos, Abonos, Saldo (amounts in ten-thousandths)
    QStringList saldo;
};

// A customer's balance adds charges and subtracts credits, a supplier's does the opposite. From
// 1000000, a charge of 100000 and a credit of 300000 give 1100000 and 800000 for the customer,
// 900000 and 1200000 for the supplier. The second row repeats the opening 1000000 without effect,
// since an opening counts where its account's run begins. In the last null row the stored 7 is
// overwritten with 0.
TEST_F(RowWalksTest, StatementBalancesRunPerAccountInStoredOrder)
{
    const StatementCase cases[] = {
        {"customer", false, {"'A', 1000000, 100000, 0, 0", "'A', 1000000, 0, 300000, 0", "'B', 500000, 50000, 0, 0"},
         {"A|1100000", "A|800000", "B|550000"}},
        {"supplier", true, {"'A', 1000000, 100000, 0, 0", "'A', 1000000, 0, 300000, 0", "'B', 500000, 50000, 0, 0"},
         {"A|900000", "A|1200000", "B|450000"}},
        // An account that comes back starts again from its own opening;
        // later openings of a run are ignored.
        {"interleaved", false, {"'A', 100, 10, 0, 0", "'B', 50, 5, 0, 0", "'A', 70, 1, 0, 0", "'A', 999, 1, 0, 0"},
         {"A|110", "B|55", "A|71", "A|72"}},
        // Keys compare exactly: case and trailing blanks make another account.
        {"exact keys", false, {"'C001', 100, 10, 0, 0", "'c001', 200, 10, 0, 0", "'c001 ', 300, 10, 0, 0"},
         {"C001|110", "c001|210", "c001 |310"}},
        // Null amounts and keys count as 0 and the empty key.
        {"nulls", false, {"NULL, NULL, 10, NULL, 0", "NULL, 5, NULL, 3, 0", "'X', NULL, NULL, NULL, 7"},
         {"|10", "|7", "X|0"}},
        {"empty", true, {}, {}},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString t = table(StatementColumns, c.rows);
        if (c.supplier)
            RunningBalanceCxp(*scratch, t, QStringLiteral("Cuenta"));
        else
            RunningBalanceCxc(*scratch, t, QStringLiteral("Cuenta"));
        EXPECT_EQ(rows(t, QStringLiteral("Cuenta, Saldo")), c.saldo);
    }
}

TEST_F(RowWalksTest, LedgerBalancesFollowTheAccountsNature)
{
    const QString t = table({{u"CodigoCuenta"_qs, Kind::Text},
                             {u"SalAnt"_qs, Kind::Amount},
                             {u"Naturaleza"_qs, Kind::Integer},
                             {u"Cargos"_qs, Kind::Amount},
                             {u"Abonos"_qs, Kind::Amount},
                             {u"Saldos"_qs, Kind::Amount},
                             {u"IsSaldo"_qs, Kind::Integer}},
                            {"'D', 100, 1, 50, 0, 0, 0", "'D', 7, 1, 0, 30, 0, 0", "'C', 100, 2, 50, 0, 0, 0",
                             "'C', 0, 2, 0, 30, 0, 0", "'N', NULL, NULL, NULL, 4, 0, 0", "'D', 9, 1, 1, 0, 0, 0"});
    // Besides Saldos, this walk rewrites SalAnt with the balance brought forward: D's second row
    // arrives with 7 and leaves with 150, then 150 - 30 = 120. Nature 1 adds charges; nature 2
    // adds credits, so C goes from 100 to 50 and 80.
    runBalance(*scratch, t, ledgerBalance({}));
    MarkFirstAccountRows(*scratch, t);
    // A Null nature takes the credit rule; D coming back is a new account.
    EXPECT_EQ(rows(t, QStringLiteral("CodigoCuenta, SalAnt, Saldos, IsSaldo")),
              (QStringList{u"D|100|150|1"_qs, u"D|150|120|0"_qs, u"C|100|50|1"_qs, u"C|50|80|0"_qs, u"N|0|4|1"_qs,
                           u"D|9|10|1"_qs}));
}

TEST_F(RowWalksTest, RowsTakenOutLeaveTheOthersTheirBalances)
{
    // Rowids with gaps, as a table has after rows were deleted before its walk.
    const QString t = table(StatementColumns, {"'A', 100, 1, 0, 0", "'A', 0, 2, 0, 0", "'A', 0, 4, 0, 0",
                                               "'A', 0, 8, 0, 0", "'A', 0, 16, 0, 0", "'A', 0, 32, 0, 0"});
    exec(QStringLiteral("DELETE FROM temp.\"%1\" WHERE rowid IN (2, 6)").arg(t));
    RunningBalanceCxc(*scratch, t, QStringLiteral("Cuenta"));
    EXPECT_EQ(rows(t, QStringLiteral("Cargos, Saldo")), (QStringList{u"1|101"_qs, u"4|105"_qs, u"8|113"_qs, u"16|129"_qs}));
}

// Null and '' both stay at 0, and the mark begins with A, the first code that is not empty.
TEST_F(RowWalksTest, AnEmptyFirstCodeIsNotMarked)
{
    const QString t = table({{u"CodigoCuenta"_qs, Kind::Text}, {u"IsSaldo"_qs, Kind::Integer}},
                            {"NULL, 0", "'', 0", "'A', 0", "'A', 0", "'B', 0"});
    MarkFirstAccountRows(*scratch, t);
    EXPECT_EQ(rows(t, QStringLiteral("CodigoCuenta, IsSaldo")),
              (QStringList{u"|0"_qs, u"|0"_qs, u"A|1"_qs, u"A|0"_qs, u"B|1"_qs}));
}

TEST_F(RowWalksTest, KardexCarriesUnitsAndValueFromRowToRow)
{
    const QList<ColumnDecl> columns{{u"Group1"_qs, Kind::Text},          {u"SaldoAnterior"_qs, Kind::Quantity},
                                    {u"Entradas"_qs, Kind::Quantity},    {u"Salidas"_qs, Kind::Quantity},
                                    {u"SaldoActual"_qs, Kind::Quantity}, {u"SaldoAnteriorV"_qs, Kind::Amount},
                                    {u"EntradasV"_qs, Kind::Amount},     {u"SalidasV"_qs, Kind::Amount},
                                    {u"SaldoActualV"_qs, Kind::Amount}};
    // Units and value are carried side by side. The first row closes at 10 + 2 = 12 units and 100
    // + 20 = 120; the second takes these as its opening in place of its stored zeros and closes at
    // 10 and 100. Group 02A starts from its own 5 and 50, with null receipts counted as 0.
    const QString t = table(columns, {"'01A', 10, 2, 0, 0, 100, 20, 0, 0", "'01A', 0, 0, 2, 0, 0, 0, 20, 0",
                                      "'02A', 5, NULL, 1, 0, 50, NULL, 10, 0"});
    CalculaSaldosKardex(*scratch, t, QStringLiteral("Group1"));
    EXPECT_EQ(rows(t, QStringLiteral("Group1, SaldoAnterior, SaldoActual, SaldoAnteriorV, SaldoActualV")),
              (QStringList{u"01A|10|12|100|120"_qs, u"01A|12|10|120|100"_qs, u"02A|5|4|50|40"_qs}));
}

}  // namespace
}  // namespace nv::report::test
