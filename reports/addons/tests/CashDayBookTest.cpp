/*
 * Checks how an account's opening balance and its dated movements become one balance row per
 * account and day, and how those rows are stored. Small builders make the input, dayLedger runs on
 * it directly, and the result is flattened to strings for comparison. The later tests write
 * through a ScratchStore and read the table back with SQL in insertion order. The last one starts
 * from a parameter bag and a stored query, so it covers the path from parameters to table.
 */
#include "reports/addons/CashDayBook.h"

#include "reports/engine/tests/ReportTestSupport.h"

namespace nv::report::addons {
namespace {

Currency money(qint64 units)
{
    return Currency::fromInt(units);
}

// The opening belongs to the account's month, so rows of one account repeat the same figure
// instead of carrying a running one. The code is padded to 12 characters, the width the table also
// holds.
LedgerMonthRow move(const char* code, qint64 opening, int day, qint64 debit, qint64 credit, qint32 nature = 1)
{
    return {money(opening), QDate(2024, 3, day), QString::fromLatin1(code).leftJustified(12), QStringLiteral("Caja"),
            money(debit), money(credit), nature};
}

// An account without movements has a single row with no date, so its opening is all that can
// produce output.
LedgerMonthRow still(const char* code, qint64 opening, qint32 nature = 1)
{
    return {money(opening), std::nullopt, QString::fromLatin1(code).leftJustified(12), QStringLiteral("Banco"), {}, {},
            nature};
}

// Each row as "code day before debit credit after", amounts in units.
QStringList dump(const std::vector<DayLedgerRow>& rows)
{
    QStringList out;
    // Trimming hides the code's padding, and of the date only the day is printed, so the ranges
    // compared this way must stay within one month.
    for (const DayLedgerRow& r : rows)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(r.codigoCuenta.trimmed())
                   .arg(r.fecha.day())
                   .arg(r.saldoAnterior.toString(0), r.debe.toString(0), r.haber.toString(0), r.saldoActual.toString(0));
    return out;
}

// Nature picks the side that raises the balance. With 1, debit adds and credit subtracts: 100 + 50
// = 150, then 150 - 30 = 120. With 2 it is the reverse: 100 - 50 = 50, then 50 + 30 = 80.
TEST(DayLedgerTest, BalancesRunDayByDayPerAccount)
{
    const QDate first(2024, 3, 1);
    const QDate last(2024, 3, 31);
    const QStringList debit = dump(dayLedger({move("110", 100, 10, 50, 0), move("110", 100, 20, 0, 30)}, first, last));
    // The range starts on the 1st, so index n holds day n + 1. Days without movement repeat the
    // last balance.
    ASSERT_EQ(debit.size(), 31);
    EXPECT_EQ(debit[0], QStringLiteral("110 1 100 0 0 100"));
    EXPECT_EQ(debit[8], QStringLiteral("110 9 100 0 0 100"));
    EXPECT_EQ(debit[9], QStringLiteral("110 10 100 50 0 150"));
    EXPECT_EQ(debit[10], QStringLiteral("110 11 150 0 0 150"));
    EXPECT_EQ(debit[18], QStringLiteral("110 19 150 0 0 150"));
    EXPECT_EQ(debit[19], QStringLiteral("110 20 150 0 30 120"));
    EXPECT_EQ(debit[30], QStringLiteral("110 31 120 0 0 120"));

    const QStringList credit =
        dump(dayLedger({move("210", 100, 10, 50, 0, 2), move("210", 100, 20, 0, 30, 2)}, first, last));
    EXPECT_EQ(credit[9], QStringLiteral("210 10 100 50 0 50"));
    EXPECT_EQ(credit[19], QStringLiteral("210 20 50 0 30 80"));
    EXPECT_EQ(credit[30], QStringLiteral("210 31 80 0 0 80"));
}

TEST(DayLedgerTest, WhichAccountsGetRowsAndWhereMovementsLand)
{
    const QDate first(2024, 3, 10);
    const QDate last(2024, 3, 12);
    // An account gets rows when its balance at the start of the range is not zero or when it moves
    // within the range. That is why 120 in the last case has a zero row for day 10, while 11001,
    // still at zero, has none although its code begins with 110.
    const struct {
        const char* what;
        std::vector<LedgerMonthRow> rows;
        QStringList expected;
    } cases[] = {
        {"zero and still: no rows", {still("120", 0)}, {}},
        {"non-zero and still: every day", {still("120", 7)}, {"120 10 7 0 0 7", "120 11 7 0 0 7", "120 12 7 0 0 7"}},
        // Earlier movements fold into the opening, later ones are left out.
        {"before and after the range",
         {move("110", 0, 2, 40, 0), move("110", 0, 11, 0, 5), move("110", 0, 20, 99, 0)},
         {"110 10 40 0 0 40", "110 11 40 0 5 35", "110 12 35 0 0 35"}},
        {"zero opening moving only before the range nets out", {move("110", 0, 2, 5, 0), move("110", 0, 3, 0, 5)}, {}},
        {"zero opening moving only after the range", {move("110", 0, 20, 5, 0)}, {}},
        {"two rows of one day add up",
         {move("110", 10, 11, 3, 0), move("110", 10, 11, 4, 1)},
         {"110 10 10 0 0 10", "110 11 10 7 1 16", "110 12 16 0 0 16"}},
        {"accounts in query order, last keeps its final balance",
         {move("110", 1, 10, 1, 0), still("11001", 0), move("120", 0, 11, 0, 2, 2)},
         {"110 10 1 1 0 2", "110 11 2 0 0 2", "110 12 2 0 0 2", "120 10 0 0 0 0", "120 11 0 0 2 2",
          "120 12 2 0 0 2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dump(dayLedger(c.rows, first, last)), c.expected) << c.what;
    // A reversed range gives no rows, even for an account with a balance.
    EXPECT_TRUE(dayLedger({still("120", 7)}, last, first).empty());
}

class DayLedgerTableTest : public test::ReportFixture {};

TEST_F(DayLedgerTableTest, RowsGoToAScratchTableDroppedWithTheRun)
{
    QString table;
    {
        // The inner block ends the store's life before the count below. The recordset is declared
        // after the store, so it is destroyed first and no longer reads the table when the store
        // goes.
        ScratchStore scratch(*year);
        table = writeDayLedger(scratch, dayLedger({move("110", 100, 10, 50, 0)}, {2024, 3, 9}, {2024, 3, 10}));
        db::Recordset r;
        // Read back as stored: ISO dates, ten-thousandths.
        r.openStatic(db::Command(*year, QStringLiteral("SELECT Fecha || '|' || CodigoCuenta || '|' || SaldoAnterior || '|' "
                                                       "|| Debe || '|' || SaldoActual || '|' || Naturaleza "
                                                       "FROM temp.\"%1\" ORDER BY rowid")
                                            .arg(table)));
        QStringList rows;
        for (; !r.eof(); r.moveNext())
            rows << r.field(0).textOr();
        EXPECT_EQ(rows, QStringList({"2024-03-09|110         |1000000|0|1000000|1",
                                     "2024-03-10|110         |1000000|500000|1500000|1"}));
        EXPECT_TRUE(table.startsWith(QStringLiteral("Temporal_")));
    }
    db::Recordset left;
    left.openStatic(db::Command(*year, QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE name LIKE 'Temporal%'")));
    EXPECT_EQ(left.field(0).toInt32(), 0);
}

}  // namespace
}  // namespace nv::report::addons

namespace nv::report::addons {
namespace {

// The month's ledger query stands in with the contract's parameters, fields and order.
TEST_F(DayLedgerTableTest, GeneratorReadsTheMonthOfTheFirstDay)
{
    // The query also tests what the generator binds: a month passed as anything but a plain 3
    // would not build 2024-03-02, and a wrong code length or wrong bounds would return no rows.
    storeQuery(QStringLiteral("SQLRepContabLibroDiarioMayor"),
               QStringLiteral("-- columns: codigocuenta text, nombrecuenta text, naturaleza integer, SalAnt amount, "
                              "Fecha date, cargos amount, abonos amount\n"
                              "SELECT * FROM (SELECT '110         ' AS codigocuenta, 'Caja' AS nombrecuenta, 1 AS naturaleza,"
                              " 1000000 AS SalAnt, '2024-0' || :mMes || '-02' AS Fecha, 50000 AS cargos, 0 AS abonos"
                              " UNION ALL SELECT '120         ', 'Banco', 2, 0, NULL, NULL, NULL"
                              " UNION ALL SELECT '130         ', 'Otra', 1, 20000, NULL, NULL, NULL)"
                              " WHERE :mLenMayor = 3 AND :mNumIni < codigocuenta AND codigocuenta < :mNumFin"));
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("FECHAI"), 1, Value(QDate(2024, 3, 1)), 0, {}, 7));
    bag.add(bag.CreateParameter(QStringLiteral("FECHAF"), 1, Value(QDate(2024, 3, 2)), 0, {}, 7));
    bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, Value(qint64(3)), 0, {}, 0));
    ScratchStore scratch(*year);
    const QString table = stoProcConCajaDiarioMayor().GenerateDataforReport(scratch, bag);
    db::Recordset r;
    r.openStatic(db::Command(*year, QStringLiteral("SELECT Fecha || '|' || trim(CodigoCuenta) || '|' || SaldoAnterior || '|' "
                                                   "|| Debe || '|' || SaldoActual FROM temp.\"%1\" ORDER BY rowid")
                                        .arg(table)));
    QStringList rows;
    for (; !r.eof(); r.moveNext())
        rows << r.field(0).textOr();
    // The query's amounts are already ten-thousandths: 1000000 + 50000 = 1050000. Account 120 has
    // neither opening nor movement and leaves no row.
    EXPECT_EQ(rows, QStringList({"2024-03-01|110|1000000|0|1000000", "2024-03-02|110|1000000|50000|1050000",
                                 "2024-03-01|130|20000|0|20000", "2024-03-02|130|20000|0|20000"}));
}

}  // namespace
}  // namespace nv::report::addons
