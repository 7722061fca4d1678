/*
 * Runs the journal's year-end jobs against year files and reads the results back with SQL: month
 * balances, the print layout of an entry, the liquidation of the result accounts, the closing with
 * the next year's opening, and the copy of the master tables. The suite opens the next year once
 * and shares it through s_next; tests post entries, run a job and compare lines or balances as
 * short texts. Order matters: a closing needs the result accounts at zero, so liquidate() comes
 * before PartidaCierreApertura. Several tests run a job twice, because a rerun must replace its
 * earlier output.
 */
#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/company/DataFiles.h"
#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerMonths.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "security/clsUser.h"
#include "testsupport/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace nv::test {
namespace {

using PartidaPtr = std::shared_ptr<clsPartida>;

// The journal's period and year-end work, with the next working year open beside this one.
class YearEndTest : public LedgerTest {
protected:
    // The base suite goes first because company() is used right after. The next year's file must
    // exist before OpenAnnos, so it is created when none is found and reused otherwise, with
    // whatever rows it holds.
    static void SetUpTestSuite()
    {
        LedgerTest::SetUpTestSuite();
        const QString next = QString::number(thisYear() + 1);
        if (!QFile::exists(datafiles::yearFilePath(company().FileName(), next)))
            company().Annos()->CreateAnnos(company().FileName(), next, *company().Connection(), false);
        s_next =
            company().Annos()->OpenAnnos(company().FileName(), next, company().ConnectionString(), company().User());
    }
    static void TearDownTestSuite()
    {
        // s_next is still null when the set-up failed before OpenAnnos returned. Resetting it here
        // drops the reference with the suite and not during static destruction at process exit.
        if (s_next)
            s_next->close();
        s_next.reset();
    }
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The next year's file outlives a single test, so rows left in these four tables would
        // otherwise show up in the counts and entry lines that the next test reads.
        nextYear().executeScript(QStringLiteral("DELETE FROM Detalles; DELETE FROM Partidas; DELETE FROM Catalogo; "
                                                "DELETE FROM Tipos;"));
    }

    static db::Connection& nextYear() { return *s_next->Connection(); }
    // Gives the first column of the first row. No row gives an empty string, so a missing entry
    // shows up as a failed comparison and not as an error.
    static QString nextText(const QString& sql)
    {
        db::Recordset rows;
        rows.openStatic(db::Command(nextYear(), sql));
        return rows.eof() ? QString() : rows.field(0).textOr();
    }
    void post(const QDate& fecha, std::initializer_list<Line> lines) const { journal().add(entry(fecha, lines)); }
    // The lines of an entry as "code D amount" / "code C amount", in order.
    static QStringList linesOf(db::Connection& connection, const QString& control)
    {
        // Ordering by rowid gives the order of insertion, which the callers check: LIQ1, for
        // example, must list 5101 before its counterpart 3301.
        db::Command select(connection, QStringLiteral("SELECT CodigoCuenta, Cargos, Abonos FROM Detalles "
                                                      "WHERE Control = :c ORDER BY rowid"));
        select.bind(QStringLiteral("c"), Value(control));
        QStringList lines;
        for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext()) {
            const Currency cargos = rows.field(1).toCurrency();
            // A line is a debit only when cargos is above zero; one with both sides at zero reads
            // as C with the amount 0.
            const bool debit = cargos > Currency();
            lines << QStringLiteral("%1 %2 %3")
                         .arg(rows.field(0).textOr().trimmed(), debit ? QStringLiteral("D") : QStringLiteral("C"),
                              (debit ? cargos : rows.field(2).toCurrency()).toString());
        }
        return lines;
    }
    // Gives one account's month as previous balance, debits, credits and closing balance, so "100
    // 50 30 120" reads as 100 + 50 - 30 = 120; credit balances are negative. The text "no row"
    // keeps an account without a stored row apart from one whose figures are zero.
    static QString month(int mes, const char* code)
    {
        db::Command select(yearConnection(), QStringLiteral("SELECT SaldoAnterior, Cargos, Abonos, SaldoActual FROM "
                                                            "Saldos WHERE Mes = :m AND CodigoCuenta = :c"));
        select.bind(QStringLiteral("m"), Value(mes))
            .bind(QStringLiteral("c"), Value(accountCode(QString::fromLatin1(code))));
        const db::Recordset row = staticRows(select);
        if (row.eof())
            return QStringLiteral("no row");
        QStringList figures;
        for (int i = 0; i < 4; ++i)
            figures << row.field(i).toCurrency().toString();
        return figures.join(u' ');
    }
    void liquidate() const
    {
        // 3301 is the account the result passes through, 3202 takes a loss and 3201 a profit, as
        // the LIQ3 lines expected further down show.
        journal().LiquidaCuentasResultado(QStringLiteral("3301"), QStringLiteral("3202"), QStringLiteral("3201"),
                                          QStringLiteral("04"), QStringLiteral("05"));
    }

    // Set only between SetUpTestSuite and TearDownTestSuite; nextYear() dereferences it without a
    // check.
    static std::shared_ptr<clsAnno> s_next;
};

std::shared_ptr<clsAnno> YearEndTest::s_next;

// Only March is rebuilt. The January entry must arrive as the previous balance, and the April
// entry must stay out, which is why 5101 is expected at zero.
TEST_F(YearEndTest, TheMonthRebuildRollsEveryLineIntoEveryExistingAncestorAndTouchesOnlyItsMonth)
{
    post(day(1, 10), {{u"1101", u"100", u"0"}, {u"3101", u"0", u"100"}});
    post(day(3, 5), {{u"1101", u"50", u"0"}, {u"4101", u"0", u"50"}});
    post(day(3, 20), {{u"1102", u"30", u"0"}, {u"1101", u"0", u"30"}});
    post(day(3, 25), {{u"1109", u"5", u"0"}, {u"4101", u"0", u"5"}});  // 1109 is not in the chart
    post(day(4, 1), {{u"5101", u"10", u"0"}, {u"1101", u"0", u"10"}});
    // 777 marks the other months. It would show both a rebuild that writes outside March and one
    // that takes the previous balance from February's row instead of from the journal's lines.
    exec(QStringLiteral("UPDATE Saldos SET SaldoActual = 777 WHERE Mes <> 3"));

    journal().ActualizarSaldos(day(3, 1), day(3, 31));
    // For 11 the debits are 50 + 30 + 5 = 85: the 5 posted to 1109 reaches its ancestors although
    // 1109 gets no row itself. With 100 before and 30 in credits that leaves 155. Accounts with
    // more credits come out negative, as 4101 with 0 - 55 = -55.
    const QStringList expected[] = {
        {QStringLiteral("1101"), QStringLiteral("100 50 30 120")},
        {QStringLiteral("1102"), QStringLiteral("0 30 0 30")},
        {QStringLiteral("11"), QStringLiteral("100 85 30 155")},  // 110 does not exist: skipped
        {QStringLiteral("1"), QStringLiteral("100 85 30 155")},
        {QStringLiteral("4101"), QStringLiteral("0 0 55 -55")},
        {QStringLiteral("4"), QStringLiteral("0 0 55 -55")},
        {QStringLiteral("3"), QStringLiteral("-100 0 0 -100")},
        {QStringLiteral("5101"), QStringLiteral("0 0 0 0")},
    };
    const auto check = [&] {
        for (const QStringList& row : expected)
            EXPECT_EQ(month(3, row[0].toLatin1().constData()), row[1]) << row[0].toStdString();
        EXPECT_EQ(month(3, "1109"), QStringLiteral("no row"));
        // 15 is the number of accounts in the chart, so accounts without movement have their March
        // row too.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Saldos WHERE Mes = 3")), 15);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Saldos WHERE Mes <> 3 AND SaldoActual <> 777")), 0);
    };
    check();
    // The repeat must give the same figures: amounts added on top of the existing rows would
    // double here.
    journal().ActualizarSaldos(day(3, 1), day(3, 31));
    check();
}

TEST_F(YearEndTest, TheYearRebuildInOnePassWritesWhatTheMonthRebuildsWrite)
{
    post(day(1, 1), {{u"1101", u"100", u"0"}, {u"3101", u"0", u"100"}});
    post(day(1, 31), {{u"1102", u"7", u"0"}, {u"1101", u"0", u"7"}});
    // The last day of February, 29 or 28, so that the date is valid in whatever year thisYear()
    // gives. Together with 1 and 31 January and 31 December it puts lines on month edges, where a
    // one-pass rebuild could count them in the wrong month.
    post(day(2, 29 - (QDate::isLeapYear(thisYear()) ? 0 : 1)), {{u"1109", u"3", u"0"}, {u"4101", u"0", u"3"}});
    post(day(6, 15), {{u"1101", u"50", u"0"}, {u"4101", u"0", u"50"}});
    post(day(12, 31), {{u"5101", u"10", u"0"}, {u"1101", u"0", u"10"}});
    // A line from the year before (an opening entry) and one without a date count as the month query counts them.
    exec(QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha) VALUES ('antes', '  9', '1', '%1'), "
                        "('sinfecha', '  10', '1', NULL); "
                        "INSERT INTO Detalles (Control, CodigoCuenta, Cargos, Abonos) VALUES "
                        "('antes', '1101', 20000, 0), ('antes', '3101', 0, 20000), ('sinfecha', '1101', 90000, 0)")
             .arg(QDate(thisYear() - 1, 12, 31).toString(Qt::ISODate)));
    const auto allMonths = [&] {
        QStringList rows;
        db::Recordset saldos = staticRows(db::Command(
            yearConnection(), QStringLiteral("SELECT Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual "
                                             "FROM Saldos ORDER BY Mes, CodigoCuenta")));
        for (; !saldos.eof(); saldos.moveNext()) {
            QStringList row;
            for (int i = 0; i < 6; ++i)
                row << saldos.field(i).toString();
            rows << row.join(u' ');
        }
        return rows;
    };
    // Adding a month and stepping back one day gives the last day of the month, whatever its
    // length.
    for (int mes = 1; mes <= 12; ++mes)
        journal().ActualizarSaldos(day(mes, 1), day(mes, 1).addMonths(1).addDays(-1));
    const QStringList monthByMonth = allMonths();
    // Spoils the rows the month rebuilds have just written; without this the comparison could pass
    // on their output even if the yearly rebuild wrote nothing.
    exec(QStringLiteral("UPDATE Saldos SET SaldoActual = 777"));
    journal().ActualizarSaldosAnuales();
    EXPECT_EQ(allMonths(), monthByMonth);
    // Account 1 before December holds 100 + 3 + 50 from this year, the 7 moved between 1101 and
    // 1102 cancelling out, plus 2 from the older entry: 155. December's credit of 10 leaves 145.
    // The undated line would have added 9.
    EXPECT_EQ(month(12, "1"), QStringLiteral("155 0 10 145"));
    journal().ActualizarSaldosAnuales();
    EXPECT_EQ(allMonths(), monthByMonth) << "a second run changes nothing";
}

// The first digit of the format sets the shortest code shown. With 4 only the posted accounts
// appear; with 1 their ancestors 1 and 11 come in as well, at 60 + 40 = 100 each. Keys start with
// A on the debit side and B on the credit side, and the zero line on 3101 goes to B, after the
// debits.
TEST_F(YearEndTest, ThePrintLayoutRollsDebitsAndCreditsUpToTheFirstLevel)
{
    post(day(5, 2), {{u"1101", u"60", u"0"}, {u"1102", u"40", u"0"}, {u"2101", u"0", u"100"}, {u"3101", u"0", u"0"}});
    const QString control = text(QStringLiteral("SELECT CONTROL FROM Partidas"));
    struct Case {
        const char* format;
        QStringList rows;  // key, code, name, debits, credits
    } cases[] = {
        {"4222222222",
         {QStringLiteral("A1101 1101 Caja 60 0"), QStringLiteral("A1102 1102 Bancos 40 0"),
          QStringLiteral("B2101 2101 Proveedores 0 100"), QStringLiteral("B3101 3101 Capital social 0 0")}},
        {"1222222222",
         {QStringLiteral("A1 1 Activo 100 0"), QStringLiteral("A11 11 Activo corriente 100 0"),
          QStringLiteral("A1101 1101 Caja 60 0"), QStringLiteral("A1102 1102 Bancos 40 0"),
          QStringLiteral("B2 2 Pasivo 0 100"), QStringLiteral("B2101 2101 Proveedores 0 100"),
          QStringLiteral("B3 3 Capital 0 0"), QStringLiteral("B3101 3101 Capital social 0 0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        company().setFormatoCuenta(QString::fromLatin1(c.format));
        QStringList rows;
        for (const PartidaPrintRow& r : journal().GetPartida(control))
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(r.key, r.code, r.name, r.cargos.toString(), r.abonos.toString());
        EXPECT_EQ(rows, c.rows);
    }
    // The loop leaves its last format on the company, so one is set again before asking for an
    // entry that does not exist, which must give an empty list and no error.
    company().setFormatoCuenta(QStringLiteral("3222222222"));
    EXPECT_TRUE(journal().GetPartida(QStringLiteral("ninguna")).isEmpty());
}

// Income of 1000 against expenses of 600 leaves 3301 with a credit of 400, which LIQ3 moves to
// 3201. With expenses of 1200 the debit of 200 left there goes to 3202. When both are 1000 nothing
// is left to move, so there must be no LIQ3 entry.
TEST_F(YearEndTest, TheLiquidationClearsTheResultAccountsAndARerunReplacesIt)
{
    struct Case {
        const char16_t* expenses;
        const char16_t* income;
        QStringList result;  // the lines of LIQ3; empty: no LIQ3
        const char* text;
    } cases[] = {
        {u"600",
         u"1000",
         {QStringLiteral("3301 D 400"), QStringLiteral("3201 C 400")},
         "PARTIDA DE UTILIDAD DEL EJERCICIO"},
        {u"1200",
         u"1000",
         {QStringLiteral("3301 C 200"), QStringLiteral("3202 D 200")},
         "PARTIDA DE PERDIDA DEL EJERCICIO"},
        {u"1000", u"1000", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the postings and LIQ entries of the previous case, which would otherwise mix
        // with this one's amounts.
        exec(QStringLiteral("DELETE FROM Detalles; DELETE FROM Partidas;"));
        post(day(6, 1), {{u"5101", c.expenses, u"0"}, {u"1101", u"0", c.expenses}});
        post(day(6, 2), {{u"1101", c.income, u"0"}, {u"4101", u"0", c.income}});
        // The second run finds the entries of the first. If their lines were counted as movements,
        // 5101 and 4101 would already stand at zero and there would be nothing to clear, so the
        // same lines are expected again.
        for (int run = 0; run < 2; ++run) {
            liquidate();
            EXPECT_EQ(linesOf(yearConnection(), QStringLiteral("LIQ1")),
                      (QStringList{QStringLiteral("5101 C %1").arg(amount(c.expenses).toString()),
                                   QStringLiteral("3301 D %1").arg(amount(c.expenses).toString())}));
            EXPECT_EQ(linesOf(yearConnection(), QStringLiteral("LIQ2")),
                      (QStringList{QStringLiteral("4101 D %1").arg(amount(c.income).toString()),
                                   QStringLiteral("3301 C %1").arg(amount(c.income).toString())}));
            EXPECT_EQ(linesOf(yearConnection(), QStringLiteral("LIQ3")), c.result);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Partidas WHERE substr(CONTROL, 1, 3) = 'LIQ'")),
                      c.result.isEmpty() ? 2 : 3);
        }
        // The number is right-aligned to eight characters and is still 2 after the rerun, so
        // replacing an entry does not use up a new number.
        EXPECT_EQ(text(QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = 'LIQ2'")),
                  QStringLiteral("       2"));
        EXPECT_EQ(text(QStringLiteral("SELECT Fecha FROM Partidas WHERE CONTROL = 'LIQ1'")), shortDate(day(12, 31)));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Partidas WHERE Cargos <> Abonos")), 0);
        EXPECT_EQ(text(QStringLiteral("SELECT Congra FROM Partidas WHERE CONTROL = 'LIQ3'")),
                  QString::fromLatin1(c.text));
    }
    // Replacing the earlier entries means removing them, so the liquidation is refused without the
    // delete right. The two entries left by the last case, which has no LIQ3, must still be there.
    storeRights({true, true, false});
    EXPECT_EQ(errorOf([&] { liquidate(); }).number(), dataerr::NoDeleteRight.number);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Partidas WHERE substr(CONTROL, 1, 3) = 'LIQ'")), 2);
}

// The profit of 1000 - 600 = 400 stands as a debit on 1101 and a credit on 3201. CIE1 posts the
// opposite sides to bring both to zero, and APE1 posts the balances as they stood into the next
// year's file.
TEST_F(YearEndTest, TheCloseWritesBothEntriesInOneTransactionAcrossBothFiles)
{
    post(day(6, 1), {{u"5101", u"600", u"0"}, {u"1101", u"0", u"600"}});
    post(day(6, 2), {{u"1101", u"1000", u"0"}, {u"4101", u"0", u"1000"}});
    liquidate();
    for (int run = 0; run < 2; ++run) {
        journal().PartidaCierreApertura(s_next.get());
        // The accounts at zero (the liquidated ones) give no line in either entry.
        EXPECT_EQ(linesOf(yearConnection(), QStringLiteral("CIE1")),
                  (QStringList{QStringLiteral("1101 C 400"), QStringLiteral("3201 D 400")}));
        EXPECT_EQ(linesOf(nextYear(), QStringLiteral("APE1")),
                  (QStringList{QStringLiteral("1101 D 400"), QStringLiteral("3201 C 400")}));
        EXPECT_EQ(nextText(QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = 'APE1'")),
                  QStringLiteral("0000000"));
        EXPECT_EQ(nextText(QStringLiteral("SELECT Fecha FROM Partidas WHERE CONTROL = 'APE1'")),
                  shortDate(QDate(thisYear() + 1, 1, 1)));
        EXPECT_EQ(text(QStringLiteral("SELECT Fecha FROM Partidas WHERE CONTROL = 'CIE1'")), shortDate(day(12, 31)));
        EXPECT_EQ(text(QStringLiteral("SELECT Cargos FROM Partidas WHERE CONTROL = 'CIE1'")), QStringLiteral("400"));
        // Still one entry after the second run: the opening is replaced, not added.
        EXPECT_EQ(nextText(QStringLiteral("SELECT COUNT(*) FROM Partidas")), QStringLiteral("1"));
    }
    // The closing follows the three liquidation entries in the numbering, and the rerun keeps its
    // number.
    EXPECT_EQ(text(QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = 'CIE1'")), QStringLiteral("       4"));

    // A failure in the next year's file undoes this year's part too.
    const QString closingBefore = text(QStringLiteral("SELECT rowid FROM Partidas WHERE CONTROL = 'CIE1'"));
    nextYear().executeScript(QStringLiteral("CREATE TRIGGER NoOpening BEFORE INSERT ON Partidas "
                                            "BEGIN SELECT RAISE(ABORT, 'sin apertura'); END"));
    EXPECT_NE(errorOf([&] { journal().PartidaCierreApertura(s_next.get()); }).number(), 0);
    // SetUp deletes rows but not triggers, and the file is shared by the suite, so a trigger left
    // behind would block the openings of later tests.
    nextYear().executeScript(QStringLiteral("DROP TRIGGER NoOpening"));
    EXPECT_EQ(text(QStringLiteral("SELECT rowid FROM Partidas WHERE CONTROL = 'CIE1'")), closingBefore);
    EXPECT_EQ(linesOf(nextYear(), QStringLiteral("APE1")).size(), 2);

    // An unbalanced close (a line on an account outside the chart) is refused and changes nothing.
    post(day(7, 1), {{u"1109", u"5", u"0"}, {u"1101", u"0", u"5"}});
    const NvError unbalanced = errorOf([&] { journal().PartidaCierreApertura(s_next.get()); });
    EXPECT_EQ(unbalanced.number(), dataerr::EntryUnbalanced.number);
    EXPECT_EQ(unbalanced.source(), QStringLiteral("clsPartidas.PartidaCierreApertura"));
    EXPECT_EQ(text(QStringLiteral("SELECT rowid FROM Partidas WHERE CONTROL = 'CIE1'")), closingBefore);
    EXPECT_EQ(linesOf(nextYear(), QStringLiteral("APE1"))[0], QStringLiteral("1101 D 400"));

    journal().PartidaCierreApertura(nullptr);  // no next year: nothing happens
}

// A closing over a liquidation the year has moved past (a sale voided since)
// is refused, naming the account left off zero, with nothing written in either
// file; the liquidation made again clears it and the closing goes through.
TEST_F(YearEndTest, AClosingOverAResultAccountTheLiquidationNoLongerClearsIsRefused)
{
    post(day(6, 1), {{u"5101", u"600", u"0"}, {u"1101", u"0", u"600"}});
    post(day(6, 2), {{u"1101", u"1000", u"0"}, {u"4101", u"0", u"1000"}});
    // Kept in a variable because this entry is removed after the first closing. With it the profit
    // is 1000 + 150 - 600 = 550, the figure the opening shows.
    const PartidaPtr sale = journal().add(entry(day(6, 3), {{u"1101", u"150", u"0"}, {u"4101", u"0", u"150"}}));
    liquidate();
    journal().PartidaCierreApertura(s_next.get());
    const QStringList opening = linesOf(nextYear(), QStringLiteral("APE1"));
    ASSERT_EQ(opening.first(), QStringLiteral("1101 D 550"));

    ASSERT_EQ(journal().Remove(sale), 1);
    const QString closingBefore = text(QStringLiteral("SELECT group_concat(rowid) FROM Detalles WHERE Control = 'CIE1'"));
    const NvError refused = errorOf([&] { journal().PartidaCierreApertura(s_next.get()); });
    EXPECT_EQ(refused.number(), yearend::NotLiquidated.number);
    // The liquidation debited 4101 with 1150. Without the sale only 1000 in credits remain, so a
    // debit of 150 is left over. The account's name is read from the chart, so the check does not
    // depend on its wording.
    const QString left = QStringLiteral("La cuenta 4101 %1 tiene saldo deudor de 150.00")
                             .arg(text(QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE trim(CodigoCuenta) = '4101'")));
    EXPECT_TRUE(refused.description().contains(left)) << refused.description().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(rowid) FROM Detalles WHERE Control = 'CIE1'")), closingBefore);
    EXPECT_EQ(linesOf(nextYear(), QStringLiteral("APE1")), opening);

    // The new liquidation clears 1000 instead of 1150, which brings the profit, and with it the
    // opening, down to 400.
    liquidate();
    journal().PartidaCierreApertura(s_next.get());
    EXPECT_EQ(linesOf(nextYear(), QStringLiteral("APE1")),
              (QStringList{QStringLiteral("1101 D 400"), QStringLiteral("3201 C 400")}));
}

// The month balances of a file that hold a figure, one text a row.
QStringList heldBalances(db::Connection& connection)
{
    QStringList rows;
    db::Recordset all;
    // Rows whose four figures are zero are left out, so the comparison does not depend on whether
    // an account without movement has a row. The fixed order lets two lists be compared directly.
    all.openStatic(db::Command(connection, QStringLiteral("SELECT Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, "
                                                          "SaldoActual FROM Saldos WHERE SaldoAnterior <> 0 OR Cargos <> "
                                                          "0 OR Abonos <> 0 OR SaldoActual <> 0 ORDER BY Mes, "
                                                          "CodigoCuenta")));
    for (; !all.eof(); all.moveNext()) {
        QStringList cells;
        for (int i = 0; i < 6; ++i)
            cells << all.field(i).toString();
        rows << cells.join(u' ');
    }
    return rows;
}

// The year end writes its entries in bulk and moves the month balances itself:
// through a first run, a rerun and a changed year, both files keep the
// balances their lines give, as a rebuild from the journal finds them; a
// failure on the way leaves both files as they were.
TEST_F(YearEndTest, TheYearEndLeavesBothFilesTheMonthBalancesTheirLinesGive)
{
    ledgerbalances::ensureCurrent(nextYear(), thisYear() + 1);
    // SetUp emptied the next year's chart, so the accounts have to be copied over before an
    // opening can leave balances on them.
    ASSERT_EQ(journal().ActualizaMaestros(s_next.get()), 0);
    ASSERT_EQ(ledgerbalances::keptYear(yearConnection(), QStringLiteral("main")), thisYear());
    ASSERT_EQ(ledgerbalances::keptYear(nextYear(), QStringLiteral("main")), thisYear() + 1);
    // Reads the balances first and rebuilds afterwards, because the rebuild overwrites the figures
    // being checked. It returns the figures from before, and later steps go on from the rebuilt
    // file.
    const auto asRebuilt = [](db::Connection& connection, int year) {
        const QStringList kept = heldBalances(connection);
        rebuildLedgerYear(connection, year);
        EXPECT_EQ(kept, heldBalances(connection));
        return kept;
    };
    post(day(3, 1), {{u"5101", u"600", u"0"}, {u"1101", u"0", u"600"}});
    post(day(11, 2), {{u"1101", u"1000", u"0"}, {u"4101", u"0", u"1000"}});
    post(day(12, 20), {{u"1101", u"70", u"0"}, {u"4101", u"0", u"70"}});
    // The first run closes 1070 - 600 = 470. The 25 posted at the end of the loop brings the
    // second down to 445, so figures left over from the first run would not match the rebuild.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        liquidate();
        asRebuilt(yearConnection(), thisYear());
        journal().PartidaCierreApertura(s_next.get());
        asRebuilt(yearConnection(), thisYear());
        // An empty list would also equal an empty rebuild, so the opening must have left at least
        // one balance.
        EXPECT_FALSE(asRebuilt(nextYear(), thisYear() + 1).isEmpty());
        // The close takes every balance to zero at December's end.
        for (const char* code : {"1101", "3201", "4101", "5101"})
            EXPECT_TRUE(month(12, code).endsWith(QStringLiteral(" 0"))) << code << " " << month(12, code).toStdString();
        // The year moves on: the next run replaces entries of other figures.
        post(day(12, 30), {{u"5101", u"25", u"0"}, {u"1101", u"0", u"25"}});
    }

    // The balances written last fail: neither file keeps a part of the run.
    const QStringList here = heldBalances(yearConnection());
    const QStringList there = heldBalances(nextYear());
    const QString closing = text(QStringLiteral("SELECT Cargos FROM Partidas WHERE CONTROL = 'CIE1'"));
    // Renaming the table makes writes to the next year's balances fail while its rows stay as they
    // are, so they can be compared with the snapshot once the name is back.
    nextYear().executeScript(QStringLiteral("ALTER TABLE Saldos RENAME TO SaldosAparte"));
    EXPECT_NE(errorOf([&] { journal().PartidaCierreApertura(s_next.get()); }).number(), 0);
    nextYear().executeScript(QStringLiteral("ALTER TABLE SaldosAparte RENAME TO Saldos"));
    EXPECT_EQ(heldBalances(yearConnection()), here);
    EXPECT_EQ(heldBalances(nextYear()), there);
    EXPECT_EQ(text(QStringLiteral("SELECT Cargos FROM Partidas WHERE CONTROL = 'CIE1'")), closing);
    // The triggers fire again for the next posting.
    post(day(12, 30), {{u"5101", u"5", u"0"}, {u"1101", u"0", u"5"}});
    asRebuilt(yearConnection(), thisYear());
}

// A disk with no room left for the year files (nor their journals): every
// write of the journal, and the year end into the next year's file, says that
// the disk is full and which file it could not write, and leaves both years'
// files as they were.
TEST_F(YearEndTest, AFullDiskIsSaidWithTheFileItCouldNotWriteAndBothYearsStayAsTheyWere)
{
    post(day(6, 1), {{u"5101", u"600", u"0"}, {u"1101", u"0", u"600"}});
    post(day(6, 2), {{u"1101", u"1000", u"0"}, {u"4101", u"0", u"1000"}});
    // The oldest entry, which the change and the removal below both work on. Since those writes
    // must fail, it is still stored when the next one needs it.
    const PartidaPtr stored = journal().Item(text(QStringLiteral("SELECT CONTROL FROM Partidas ORDER BY rowid")));
    ASSERT_TRUE(stored);
    const QString here = QFileInfo(yearConnection().path()).absoluteFilePath();
    const QString there = QFileInfo(nextYear().path()).absoluteFilePath();
    // The writes are held as functions so that each runs inside the loop, under the size limit. As
    // a failed write leaves the files unchanged, all five start from the same contents.
    const struct {
        const char* what;
        std::function<void()> write;
    } paths[] = {
        {"an entry added", [&] { post(day(6, 3), {{u"1101", u"5", u"0"}, {u"4101", u"0", u"5"}}); }},
        {"an entry changed",
         [&] {
             stored->setCongra(QStringLiteral("Partida corregida"));
             journal().Update(stored);
         }},
        {"an entry removed", [&] { journal().Remove(stored); }},
        {"the result liquidation", [&] { liquidate(); }},
        {"the closing with the next year's opening", [&] { journal().PartidaCierreApertura(s_next.get()); }},
    };
    // Comparing whole files, not query results, also catches a changed page that leaves the tables
    // reading the same.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString full = QStringLiteral("El disco está lleno: no se pudo escribir el archivo ");
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        const QByteArray before = bytesOf(here);
        const QByteArray nextBefore = bytesOf(there);
        // Declared outside the inner block so that the limit ends with that block, before the
        // message is checked and the files are read back.
        NvError failure(0, {});
        {
            const FileSizeLimit noRoom(4096);
            failure = errorOf(path.write);
        }
        const QString told = NvError::shownText(failure.description());
        // Either path is accepted, because the closing writes to both years. The full stop right
        // after the path makes sure that the complete file name was given.
        EXPECT_TRUE(told.startsWith(full + here + u'.') || told.startsWith(full + there + u'.')) << told.toStdString();
        EXPECT_EQ(bytesOf(here), before) << "nothing written";
        EXPECT_EQ(bytesOf(there), nextBefore) << "nothing written";
    }
}

TEST_F(YearEndTest, MastersMissingInTheNextYearAreCopiedOnce)
{
    // The next year already has 1101 under a name of its own. The copy adds the other 14 accounts,
    // making 15, and must leave this name alone. Codes are stored padded with blanks to 12
    // characters.
    nextYear().executeScript(
        QStringLiteral("INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) "
                       "VALUES ('1101        ', 'Caja general', '01', 2)"));
    // The second run finds nothing missing and must not double a row.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(journal().ActualizaMaestros(s_next.get()), 0);
        EXPECT_EQ(nextText(QStringLiteral("SELECT COUNT(*) FROM Catalogo")), QStringLiteral("15"));
        EXPECT_EQ(nextText(QStringLiteral("SELECT COUNT(*) FROM Tipos")), QStringLiteral("5"));
        EXPECT_EQ(nextText(QStringLiteral("SELECT COUNT(*) FROM TipoPartida")), QStringLiteral("3"));
    }
    EXPECT_EQ(nextText(QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = '1101        '")),
              QStringLiteral("Caja general"));
    // Every master there, one month row missing: the copy still gives it back.
    nextYear().executeScript(QStringLiteral("DELETE FROM Saldos WHERE Mes = 7 AND CodigoCuenta = '1101        '"));
    EXPECT_EQ(journal().ActualizaMaestros(s_next.get()), 0);
    // One row for each month: the gap at month 7 is filled although the account itself was already
    // there.
    EXPECT_EQ(nextText(QStringLiteral("SELECT COUNT(*) FROM Saldos WHERE CodigoCuenta = '1101        '")),
              QStringLiteral("12"));
    // The copy adds rows, so it is refused without the append right.
    storeRights({false, true, true});
    EXPECT_EQ(errorOf([&] { journal().ActualizaMaestros(s_next.get()); }).number(), dataerr::NoAppendRight.number);
}

}  // namespace
}  // namespace nv::test
