/*
 * Checks the accounting books against a small ledger whose balances can be worked out by hand. The
 * fixture fills a year file, a test builds a command as the dialog would, prepare() runs the book
 * by its key, and the resulting scratch table is compared row by row as text. Two tests then
 * repeat their cases with stored queries that give numbers as text, and expect the same rows.
 * Others cover a missing period, the order of entries within a day, the trimming of account
 * ranges, and the listing of entries with their lines.
 */
#include "reports/prep/tests/PrepTestSupport.h"

namespace nv::report::test {
namespace {

class JournalDataTest : public PrepFixture {
protected:
    // The base must run first: it creates the tables and stores the queries that the ledger rows
    // and the books rely on.
    void SetUp() override
    {
        PrepFixture::SetUp();
        exec(QString::fromLatin1(LedgerRows));
    }

    // Replaces the shipped query by one that gives `column` as text, as a
    // replaced query may: the scratch table stores it as a number all the same.
    void giveAsText(const QString& query, const QString& column)
    {
        // Reads the query as it is stored now, so in a loop over columns the wrapping of an
        // earlier turn is wrapped again and its casts stay in force.
        const QString shipped = db::QueryStore(*year, db::QueryStore::Layout::DataFile).sqlText(query);
        const QString declaration = shipped.section(u'\n', 0, 0);
        QStringList select;
        // The first line of the query declares its columns after a colon, separated by commas, and
        // the first word of an entry is the name. A column not declared there is not cast.
        for (const QString& entry : declaration.section(u':', 1).split(u',')) {
            const QString name = entry.simplified().section(u' ', 0, 0);
            select << (name == column ? QStringLiteral("CAST(%1 AS TEXT) AS %1").arg(name) : name);
        }
        // The declaration is repeated on top because the first line is where it is looked for. The
        // line breaks around the inner query keep a comment on its last line from swallowing the
        // closing bracket.
        storeQuery(query, declaration + QStringLiteral("\nSELECT %1 FROM (\n%2\n)").arg(select.join(u", "), shipped));
    }
};

// One period of the auxiliary ledger with the rows it must give.
struct DiaryCase {
    const char* what;
    QDate from, to;
    bool idleAccounts;
    QStringList expected;  // code, date, SalAnt, Saldos, IsSaldo
};

TEST_F(JournalDataTest, TheAuxiliaryLedgerKeepsTheExactPeriodWithItsOpening)
{
    // March opens account 1101001 at 1000000. The entry of the 5th adds 500000, so a period from
    // the 10th opens at 1500000, and the 200000 of the 12th bring it to 1700000. Account 2101001
    // is stored with negative balances but shown positive, as credits raise it.
    const DiaryCase cases[] = {
        // The days before the period pass into the first row's opening.
        {"mid-month", {2026, 3, 10}, {2026, 3, 20}, false,
         {"1101001|2026-03-12|1500000|1700000|1", "2101001|2026-03-12|1500000|1700000|1"}},
        // Two months: the copy starts on the first of February.
        {"two months", {2026, 2, 15}, {2026, 3, 11}, false,
         {"1101001|2026-03-05|1000000|1500000|1", "2101001|2026-03-05|1000000|1500000|1"}},
        // Idle accounts with an opening stay, whatever the period.
        {"idle accounts", {2026, 3, 10}, {2026, 3, 20}, true,
         {"1101001|2026-03-12|1500000|1700000|1", "1101002||500000|500000|1", "2101001|2026-03-12|1500000|1700000|1"}},
        {"no lines", {2026, 3, 26}, {2026, 3, 31}, false, {}},
        // A whole month cuts nothing: every row stays, each account's first marked.
        {"whole month", {2026, 3, 1}, {2026, 3, 31}, true,
         {"1101001|2026-03-05|1000000|1500000|1", "1101001|2026-03-12|1500000|1700000|0",
          "1101001|2026-03-25|1700000|1600000|0", "1101002||500000|500000|1", "2101001|2026-03-05|1000000|1500000|1",
          "2101001|2026-03-12|1500000|1700000|0", "2101001|2026-03-25|1700000|1600000|0"}},
    };
    const auto expectCases = [&] {
        for (const DiaryCase& c : cases) {
            SCOPED_TRACE(c.what);
            ReportCommand cmd = commandOf({{u"mFecIni"_qs, 7, 0, Value(c.from)},
                                           {u"mFecFin"_qs, 7, 0, Value(c.to)},
                                           text("mNumIni", AllAccounts, 12),
                                           text("mNumFin", AllAccountsTo, 12)});
            // The period is given twice, in the command and in the options, as the book needs
            // both.
            const clsParameters items = optionsOf({{"mFecIni", Value(c.from)}, {"mFecFin", Value(c.to)}});
            // The level ends of a chart with format 1123: codes of 1, 2, 4 and 7 digits, the last
            // repeated for the unused levels.
            PrepContext context{{1, 2, 4, 7, 7, 7, 7, 7, 7, 7}};
            context.ledgerWithIdleAccounts = c.idleAccounts;
            const qsizetype made = scratch->tables().size();
            const PreparedData data = prepare("LibroDiario", cmd, items, context);
            // One table more than before: whatever else the preparation creates on its way must be
            // gone again.
            EXPECT_EQ(scratch->tables().size(), made + 1);
            EXPECT_EQ(rows(data.tables.first(), QStringLiteral("trim(CodigoCuenta), Fecha, SalAnt, Saldos, IsSaldo")),
                      c.expected);
            // The report is headed with the period as chosen.
            EXPECT_EQ(cmd.find(QStringLiteral("mFecIni"))->value.toDate(), c.from);
            EXPECT_EQ(cmd.find(QStringLiteral("mFecFin"))->value.toDate(), c.to);
        }
    };
    expectCases();
    // The same cases must hold when these columns arrive as text; a sum or a sign test done on
    // text would show up as different rows.
    for (const QString& column : {u"SalAnt"_qs, u"Cargos"_qs, u"Naturaleza"_qs, u"IsSaldo"_qs}) {
        SCOPED_TRACE(column.toStdString() + " given as text");
        for (const QString& query : {u"SQLRepContabLibroDiario"_qs, u"SQLRepContabLibroDiarioSaldo"_qs})
            giveAsText(query, column);
        expectCases();
    }
}

TEST_F(JournalDataTest, TheAuxiliaryLedgerNeedsTheDialogsPeriod)
{
    // The command has both dates but the options lack mFecFin, which is enough to refuse the run.
    // No scratch table may be left behind.
    ReportCommand cmd = commandOf({date("mFecIni", 2026, 3, 1), date("mFecFin", 2026, 3, 31),
                                   text("mNumIni", AllAccounts), text("mNumFin", AllAccountsTo)});
    EXPECT_THROW(prepare("LibroDiario", cmd, optionsOf({{"mFecIni", Value(QDate(2026, 3, 1))}})), NvError);
    EXPECT_TRUE(scratch->tables().isEmpty());
}

// One ledger book with its account range, the columns to read back and the rows expected for them.
struct LedgerCase {
    const char* key;
    QString from, to;
    const char* columns;
    QStringList expected;
};

TEST_F(JournalDataTest, LedgersRunTheirBalancesAtTheLedgerLevel)
{
    // "4" has an opening and no movement.
    exec(QStringLiteral("INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) "
                        "VALUES ('4           ', 'Resultados', 'A', 1); "
                        "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
                        "VALUES (3, '4           ', 300000, 0, 0, 300000)"));
    // Debit accounts run as opening plus Cargos minus Abonos: "1" gives 1500000 + 700000 - 100000
    // = 2100000. Credit accounts run the other way: "2" gives 1000000 + 700000 - 100000 = 1600000.
    // In the case of account "4", quote() tells a number 0 from a null or a text '0', which plain
    // output would not.
    const LedgerCase cases[] = {
        // One row a ledger account; "3" has no balance nor movement and goes.
        {"LibroMayor", AllAccounts, AllAccountsTo, "trim(CodigoCuenta), SalAnt, Cargos, Abonos, Saldos",
         {"1|1500000|700000|100000|2100000", "2|1000000|100000|700000|1600000", "4|300000|0|0|300000"}},
        // One row an entry on the account or its sub-accounts; blanks around the
        // range and a thirteenth character are cut.
        {"LibroDiarioMayor", QStringLiteral(" 1 "), QStringLiteral("  1101001000009  "),
         "trim(CodigoCuenta), Fecha, Concepto, SalAnt, Saldos, IsSaldo",
         {"1|2026-03-05|Compra|1500000|2000000|1", "1|2026-03-12|Venta|2000000|2200000|0",
          "1|2026-03-25|Ajuste|2200000|2100000|0"}},
        // An account without entries has one row, its missing amounts as 0.
        {"LibroDiarioMayor", QStringLiteral("4"), QStringLiteral("4"),
         "trim(CodigoCuenta), Fecha, quote(Cargos), quote(Abonos), SalAnt, Saldos, IsSaldo", {"4||0|0|300000|300000|1"}},
        // One row a line; a credit account rises with credits.
        {"LibroMayorAuxiliar", QStringLiteral("2"), QStringLiteral("2"),
         "trim(CodigoCuenta), TipoPartida, trim(Partida), Concepto, SalAnt, Saldos, IsSaldo",
         {"2|3|1|p1|1000000|1500000|1", "2|1|2|p2|1500000|1700000|0", "2|3|3|p3|1700000|1600000|0"}},
    };
    const auto expectCases = [&] {
        for (const LedgerCase& c : cases) {
            SCOPED_TRACE(c.key);
            ReportCommand cmd = commandOf({number("mMes", 3), text("mNumIni", c.from, 12), text("mNumFin", c.to, 12)});
            const qsizetype made = scratch->tables().size();
            const PreparedData data = prepare(c.key, cmd);
            EXPECT_EQ(scratch->tables().size(), made + 1);
            EXPECT_EQ(rows(data.tables.first(), QString::fromLatin1(c.columns)), c.expected);
            // The run adds NivelMayor behind the dialog's parameters; 1 is the length of the
            // first-level codes such as "1" and "2".
            EXPECT_EQ(cmd.parameters().back().name, QStringLiteral("NivelMayor"));
            EXPECT_EQ(cmd.parameters().back().value.toInt64(), 1);
        }
    };
    expectCases();
    for (const QString& column : {u"SalAnt"_qs, u"Cargos"_qs, u"Abonos"_qs}) {
        SCOPED_TRACE(column.toStdString() + " given as text");
        for (const char* query : {"SQLRepContabLibroMayor", "SQLRepContabLibroDiarioMayor", "SQLRepContabLibroMayorAuxiliar"})
            giveAsText(QString::fromLatin1(query), column);
        expectCases();
    }
}

// Every book with a running balance runs by day and within a day in the order
// the entries were stored, the opening entry first whenever it was written:
// on the 12th an entry of a lower type and number stored after the sale, and
// the opening written last.
TEST_F(JournalDataTest, EveryLedgerBookRunsByDayThenStorageOrderWithTheOpeningFirst)
{
    // P7 has a lower number than the sale P2 of the same day and type but is stored later, and
    // APE1 is stored last of all. Sorting by number or purely by storage would therefore give
    // other balances.
    exec(u"INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES"
         " ('P7', '       1', '1', '2026-03-12', 'Pago'), ('APE1', '0000000', '3', '2026-03-12', 'Apertura');"
         "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) VALUES"
         " ('P7', '       1', '1', '1101001     ', 0, 300000, 'c7'), ('P7', '       1', '1', '2101001     ', 300000, 0, 'p7'),"
         " ('APE1', '0000000', '3', '1101001     ', 50000, 0, 'c0'), ('APE1', '0000000', '3', '2101001     ', 0, 50000, 'p0')"_qs);
    const QDate first(2026, 3, 1);
    const QDate last(2026, 3, 31);
    const struct {
        const char* key;
        bool idleAccounts;
        const char* account;
        // For 1101001 the 12th starts at 1500000: the opening entry gives 1550000, the sale
        // 1750000 and P7 1450000. Were P7 taken before the sale, 1250000 would appear in between.
        // Account "1" starts 500000 higher because it also holds the idle 1101002.
        QStringList expected;  // date, balance
    } cases[] = {
        {"LibroDiario", false, "1101001",
         {"2026-03-05|1500000", "2026-03-12|1550000", "2026-03-12|1750000", "2026-03-12|1450000", "2026-03-25|1350000"}},
        {"LibroDiario", true, "1101001",
         {"2026-03-05|1500000", "2026-03-12|1550000", "2026-03-12|1750000", "2026-03-12|1450000", "2026-03-25|1350000"}},
        {"LibroMayorAuxiliar", false, "1",
         {"2026-03-05|2000000", "2026-03-12|2050000", "2026-03-12|2250000", "2026-03-12|1950000", "2026-03-25|1850000"}},
        {"LibroDiarioMayor", false, "1",
         {"2026-03-05|2000000", "2026-03-12|2050000", "2026-03-12|2250000", "2026-03-12|1950000", "2026-03-25|1850000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.idleAccounts ? " with idle accounts" : ""));
        // One command serves the three books: LibroDiario works from the dates, the other two from
        // the month.
        ReportCommand cmd = commandOf({{u"mFecIni"_qs, 7, 0, Value(first)}, {u"mFecFin"_qs, 7, 0, Value(last)},
                                       number("mMes", 3), text("mNumIni", AllAccounts, 12),
                                       text("mNumFin", AllAccountsTo, 12)});
        PrepContext context{{1, 2, 4, 7, 7, 7, 7, 7, 7, 7}};
        context.ledgerWithIdleAccounts = c.idleAccounts;
        const PreparedData data =
            prepare(c.key, cmd, optionsOf({{"mFecIni", Value(first)}, {"mFecFin", Value(last)}}), context);
        const QString account = QString::fromLatin1(c.account);
        QStringList balances;
        // The books list further accounts as well, so the rows are filtered by code and the code
        // is then cut off, leaving date and balance.
        for (const QString& row : rows(data.tables.first(), u"trim(CodigoCuenta), Fecha, Saldos"_qs))
            if (row.section(u'|', 0, 0) == account)
                balances << row.section(u'|', 1);
        EXPECT_EQ(balances, c.expected);
        // Lets the next case start without the tables of this one.
        scratch->dropAll();
    }
}

TEST_F(JournalDataTest, TheJournalLedgerTakesTheRangeTrimmedAndCut)
{
    // The upper end has 13 digits between its blanks. Trimmed and cut to 12 it loses the final 9.
    // The test reads the command itself, as the preparation changes it in place.
    ReportCommand cmd = commandOf({number("mMes", 3), text("mNumIni", QStringLiteral(" 1 "), 12),
                                   text("mNumFin", QStringLiteral("  1101001000009  "), 12)});
    prepare("LibroDiarioMayor", cmd);
    EXPECT_EQ(cmd.find(QStringLiteral("mNumIni"))->value.toString(), QStringLiteral("1"));
    EXPECT_EQ(cmd.find(QStringLiteral("mNumFin"))->value.toString(), QStringLiteral("110100100000"));
}

TEST_F(JournalDataTest, TheEntryListingRelatesLinesByTypeAndNumber)
{
    struct Case {
        QString from, to;
        qint64 typeFrom, typeTo;
        QStringList expected;
    };
    // The numbers are right-aligned to eight characters, so comparing them as text gives numeric
    // order. The first case takes numbers 2 to 3 of types 1 to 3 and leaves out entry 1; the
    // second takes the full number range but just type 1, which leaves entry 2.
    const Case cases[] = {
        {QStringLiteral("       2"), QStringLiteral("       3"), 1, 3,
         {"1       2|Ingreso|1101001|200000|0", "1       2|Ingreso|2101001|0|200000", "3       3|Diario|2101001|100000|0",
          "3       3|Diario|1101001|0|100000"}},
        {QStringLiteral("       1"), QStringLiteral("99999999"), 1, 1,
         {"1       2|Ingreso|1101001|200000|0", "1       2|Ingreso|2101001|0|200000"}},
    };
    // Both reports must give the same lines. TipoPartida joins the type and the padded number, as
    // in "1       2", and the lines of an entry stay in stored order: entry 3 has 2101001 first.
    for (const char* key : {"AuxiliarPartidas", "PartidaContable"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(key);
            ReportCommand cmd = commandOf({text("mNumIni", c.from, 8), text("mNumFin", c.to, 8),
                                           date("mFecIni", 2026, 3, 1), date("mFecFin", 2026, 3, 31),
                                           number("mTipoI", c.typeFrom), number("mTipoF", c.typeTo)});
            const PreparedData data = prepare(key, cmd);
            EXPECT_EQ(
                rows(data.tables.first(), QStringLiteral("TipoPartida, NombreTipo, trim(CodigoCuenta), Cargos, Abonos")),
                c.expected);
        }
    }
}

}  // namespace
}  // namespace nv::report::test
