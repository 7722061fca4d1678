#include "accounting/periods/clsPROCCONTAB.h"
#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/tests/PeriodsFixture.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "platform/install/InstallPaths.h"


namespace nv::test {
namespace {

// A year with an income of 100 and an expense of 30, and the next year's file beside it.
class YearEndTest : public PostedYearTest {
protected:
    YearEndTest()
    {
        const QString next = QString::number(QDate::currentDate().year() + 1);
        m_company.company().Annos()->CreateAnnos(m_company.path(), next, m_company.companyConnection(), false);
        m_next = openYearAsWorkstation(datafiles::yearFilePath(m_company.path(), next));
        m_next->executeScript(u"DELETE FROM Catalogo; DELETE FROM Tipos; DELETE FROM Saldos"_qs);
        exec(u"DELETE FROM Catalogo; DELETE FROM Tipos; DELETE FROM Partidas; DELETE FROM Detalles;"
             "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('10', 'Activo', 1), ('30', 'Capital', 2),"
             " ('40', 'Gastos', 1), ('50', 'Ingresos', 2);"
             "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES"
             " ('1101        ', 'Caja', '10', 2), ('3201        ', 'Utilidad', '30', 2), ('3202        ', 'Perdida', '30', 2),"
             " ('3301        ', 'Perdidas y ganancias', '30', 2), ('4101        ', 'Gastos', '40', 2),"
             " ('5101        ', 'Ventas', '50', 2);"
             "INSERT INTO Partidas (Partida, Control, Tipo, Fecha, Cargos, Abonos) VALUES"
             " ('       1', 'P1', '1', '2024-06-01', 1000000, 1000000), ('       2', 'P2', '1', '2024-07-01', 300000, 300000);"
             "INSERT INTO Detalles (Partida, Control, Tipo, CodigoCuenta, Cargos, Abonos) VALUES"
             " ('       1', 'P1', '1', '1101        ', 1000000, 0), ('       1', 'P1', '1', '5101        ', 0, 1000000),"
             " ('       2', 'P2', '1', '4101        ', 300000, 0), ('       2', 'P2', '1', '1101        ', 0, 300000)"_qs);
    }

    YearRef nextYear() const { return {m_next, 2025}; }
    ProcResult liquidate() { return m_contab.GEN_PDA_LIQ(year(), u"3301"_qs, u"3202"_qs, u"3201"_qs, u"50"_qs, u"40"_qs); }
    static QString entries(db::Connection& c, const QString& prefix)
    {
        return dump(c, u"SELECT p.CONTROL, p.Partida, p.User, p.Cargos, p.Abonos, trim(d.CodigoCuenta), d.Cargos,"
                       " d.Abonos FROM Partidas p JOIN Detalles d ON d.Control = p.CONTROL WHERE p.CONTROL LIKE '"_qs
                        + prefix + u"%' ORDER BY p.CONTROL, d.rowid"_qs);
    }

    std::shared_ptr<db::Connection> m_next;
    clsPROCCONTAB m_contab;
};

TEST_F(YearEndTest, TheLiquidationClosesTheResultAccountsIntoTheProfit)
{
    ASSERT_EQ(liquidate().code, 1);
    const QString liquidation = entries(*m_year.connection, u"LIQ"_qs);
    EXPECT_EQ(liquidation,
              u"LIQ1,       1,SYSTEM,30,30,4101,0,30 | LIQ1,       1,SYSTEM,30,30,3301,30,0 |"
              " LIQ2,       2,SYSTEM,100,100,5101,100,0 | LIQ2,       2,SYSTEM,100,100,3301,0,100 |"
              " LIQ3,       3,SYSTEM,70,70,3301,70,0 | LIQ3,       3,SYSTEM,70,70,3201,0,70"_qs);
    ASSERT_EQ(liquidate().code, 1);
    EXPECT_EQ(entries(*m_year.connection, u"LIQ"_qs), liquidation) << "a rerun replaces the entries";
}

TEST_F(YearEndTest, TheClosingAndOpeningEntriesCommitTogether)
{
    ASSERT_EQ(liquidate().code, 1);
    ASSERT_EQ(m_contab.GEN_PDA_CIEAPE(year(), nextYear()).code, 1);
    // The accounts the liquidation left at zero give no line.
    EXPECT_EQ(entries(*m_year.connection, u"CIE"_qs),
              u"CIE1,       4,SYSTEM,70,70,1101,0,70 | CIE1,       4,SYSTEM,70,70,3201,70,0"_qs);
    EXPECT_EQ(entries(*m_next, u"APE"_qs),
              u"APE1,0000000,SYSTEM,70,70,1101,70,0 | APE1,0000000,SYSTEM,70,70,3201,0,70"_qs);

    // An unbalanced close writes neither entry again.
    const QString closing = entries(*m_year.connection, u"CIE"_qs) + entries(*m_next, u"APE"_qs);
    exec(u"INSERT INTO Detalles (Partida, Control, Tipo, CodigoCuenta, Cargos, Abonos) VALUES"
         " ('       2', 'P2', '1', '1101        ', 50000, 0)"_qs);
    m_reporter->thenAnswer(ErrorReporter::Leave);
    const ProcResult unbalanced = m_contab.GEN_PDA_CIEAPE(year(), nextYear());
    EXPECT_EQ(unbalanced.code, -1);
    EXPECT_EQ(entries(*m_year.connection, u"CIE"_qs) + entries(*m_next, u"APE"_qs), closing);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"GEN_PDA_CIEAPE");
    EXPECT_EQ(reports()[0].source, u"clsPROCContab");
    EXPECT_EQ(m_contab.GEN_PDA_CIEAPE(year(), {}).code, 0) << "no next year, nothing to do";
}

// A closing over a liquidation the year has moved past (an expense posted
// since) is refused with the account to liquidate again, reported to nobody
// as a fault, and writes nothing.
TEST_F(YearEndTest, AClosingOverAStaleLiquidationIsARefusalThatWritesNothing)
{
    ASSERT_EQ(liquidate().code, 1);
    ASSERT_EQ(m_contab.GEN_PDA_CIEAPE(year(), nextYear()).code, 1);
    const QString closing = entries(*m_year.connection, u"CIE"_qs) + entries(*m_next, u"APE"_qs);
    exec(u"INSERT INTO Partidas (Partida, Control, Tipo, Fecha, Cargos, Abonos) VALUES"
         " ('       9', 'P9', '1', '2024-08-01', 50000, 50000);"
         "INSERT INTO Detalles (Partida, Control, Tipo, CodigoCuenta, Cargos, Abonos) VALUES"
         " ('       9', 'P9', '1', '4101        ', 50000, 0), ('       9', 'P9', '1', '1101        ', 0, 50000)"_qs);
    const ProcResult refused = m_contab.GEN_PDA_CIEAPE(year(), nextYear());
    EXPECT_EQ(refused.code, -1);
    EXPECT_FALSE(refused.error);
    EXPECT_EQ(refused.refusal, QString::fromUtf16(yearend::NotLiquidated.text) +
                                   u"\r\nLa cuenta 4101 Gastos tiene saldo deudor de 5.00"_qs);
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_EQ(entries(*m_year.connection, u"CIE"_qs) + entries(*m_next, u"APE"_qs), closing);

    ASSERT_EQ(liquidate().code, 1);
    ASSERT_EQ(m_contab.GEN_PDA_CIEAPE(year(), nextYear()).code, 1);
    EXPECT_TRUE(entries(*m_next, u"APE"_qs).contains(u"APE1,0000000,SYSTEM,65,65,1101,65,0"_qs))
        << entries(*m_next, u"APE"_qs).toStdString();
}

// A year with a single result side liquidates only that side's type; the other
// type, as the person gave it, is checked all the same: a posting to it after
// the liquidation refuses the closing, naming the account, and writes nothing.
TEST_F(YearEndTest, AClosingChecksTheResultTypeTheLiquidationFoundAtZero)
{
    const struct {
        const char* what;
        const char16_t* kept;  // the year's one result entry
        const char16_t* late;  // the two lines posted after the liquidation
        const char16_t* account;
    } cases[] = {
        {"sales, then an expense", u"P1", u"'4101        ', 50000, 0), ('P9', '       9', '1', '1101        ', 0, 50000",
         u"La cuenta 4101 Gastos tiene saldo deudor de 5.00"},
        {"expenses, then a sale", u"P2", u"'1101        ', 50000, 0), ('P9', '       9', '1', '5101        ', 0, 50000",
         u"La cuenta 5101 Ventas tiene saldo acreedor de 5.00"},
    };
    const yearend::ResultTypes given{u"50"_qs, u"40"_qs};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(u"CREATE TEMP TABLE IF NOT EXISTS kept AS SELECT * FROM Detalles;"
             "DELETE FROM Detalles; DELETE FROM Partidas WHERE CONTROL NOT IN ('P1', 'P2');"
             "INSERT INTO Detalles SELECT * FROM kept WHERE Control = '"_qs + QString::fromUtf16(c.kept) + u"'"_qs);
        ASSERT_EQ(liquidate().code, 1);
        ASSERT_NE(clsPROCCONTAB::hasEntries(year(), u"LIQ1"_qs), clsPROCCONTAB::hasEntries(year(), u"LIQ2"_qs))
            << "one side liquidated";
        ASSERT_EQ(m_contab.GEN_PDA_CIEAPE(year(), nextYear(), given).code, 1);
        const QString closing = entries(*m_year.connection, u"CIE"_qs) + entries(*m_next, u"APE"_qs);
        exec(u"INSERT INTO Partidas (Partida, Control, Tipo, Fecha, Cargos, Abonos) VALUES"
             " ('       9', 'P9', '1', '2024-12-01', 50000, 50000);"
             "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES ('P9', '       9', '1', "_qs +
             QString::fromUtf16(c.late) + u")"_qs);
        const ProcResult refused = m_contab.GEN_PDA_CIEAPE(year(), nextYear(), given);
        EXPECT_EQ(refused.code, -1);
        EXPECT_EQ(refused.refusal,
                  QString::fromUtf16(yearend::NotLiquidated.text) + u"\r\n"_qs + QString::fromUtf16(c.account));
        EXPECT_EQ(entries(*m_year.connection, u"CIE"_qs) + entries(*m_next, u"APE"_qs), closing);
        EXPECT_TRUE(reports().isEmpty());
    }
}

// Types the liquidation did not take (another workstation's choice) are no
// result types: with both sides on file, the closing checks those.
TEST_F(YearEndTest, AClosingKeepsToTheTypesTheLiquidationTook)
{
    ASSERT_EQ(liquidate().code, 1);
    EXPECT_EQ(m_contab.GEN_PDA_CIEAPE(year(), nextYear(), {u"30"_qs, u"10"_qs}).code, 1);
    EXPECT_TRUE(entries(*m_next, u"APE"_qs).contains(u"APE1,0000000,SYSTEM,70,70,1101,70,0"_qs));
}

TEST_F(YearEndTest, TheYearTellsWhichYearEndEntriesItHolds)
{
    const auto held = [this] {
        QString found;
        for (const QString& prefix : {u"LIQ"_qs, u"CIE1"_qs, u"P"_qs, u"P3"_qs})
            found += clsPROCCONTAB::hasEntries(year(), prefix) ? u'1' : u'0';
        return found;
    };
    EXPECT_EQ(held(), u"0010"_qs);
    ASSERT_EQ(liquidate().code, 1);
    EXPECT_EQ(held(), u"1010"_qs);
    ASSERT_EQ(m_contab.GEN_PDA_CIEAPE(year(), nextYear()).code, 1);
    EXPECT_EQ(held(), u"1110"_qs);
    EXPECT_FALSE(clsPROCCONTAB::hasEntries({}, u"LIQ"_qs));
}

// The close killed in a process of its own at a known point (the first closing
// line, the first opening line, the first month balance it moves in each
// file) leaves both years as they were; left to finish, it writes both entries.
TEST_F(YearEndTest, ACloseKilledOnTheWayLeavesBothYearsAsTheyWere)
{
    // Both files keep their month balances: the close writes in bulk and moves them itself.
    ledgerbalances::ensureCurrent(*m_next, 2025);
    ASSERT_EQ(clsPROCCalc().SINC_CAT_CONTABLE(year(), nextYear()).code, 0);
    ASSERT_EQ(liquidate().code, 1);
    const auto both = [this] {
        QString rows;
        for (db::Connection* file : {m_year.connection.get(), m_next.get()})
            for (const char16_t* sql : {u"SELECT * FROM Partidas ORDER BY 1, 2, 3, 4",
                                        u"SELECT * FROM Detalles ORDER BY 1, 2, 3, 4, 5, 6, 7, 8",
                                        u"SELECT * FROM Saldos ORDER BY 1, 2"})
                rows += dump(*file, QString::fromUtf16(sql)) + u" # "_qs;
        return rows;
    };
    const auto closeInChild = [this](const QString& schema, const QString& table) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NV_CHILD_CONFIG"_qs, installPaths().configDir());
        return test::runChild(QStringLiteral(NV_YEAR_CLOSE_CHILD),
                        {m_year.connection->path(), u"2024"_qs, m_next->path(), u"2025"_qs, schema, table},
                        schema != u"-", environment);
    };
    const QString before = both();
    for (const auto& [schema, table] : {std::pair{u"main"_qs, u"Detalles"_qs}, std::pair{u"nw"_qs, u"Detalles"_qs},
                                        std::pair{u"main"_qs, u"Saldos"_qs}, std::pair{u"nw"_qs, u"Saldos"_qs}}) {
        SCOPED_TRACE((schema + u"."_qs + table).toStdString());
        EXPECT_FALSE(closeInChild(schema, table));
        EXPECT_EQ(both(), before);
    }
    EXPECT_TRUE(closeInChild(u"-"_qs, u"-"_qs));
    EXPECT_NE(both(), before);
    EXPECT_EQ(entries(*m_next, u"APE"_qs),
              u"APE1,0000000,SYSTEM,70,70,1101,70,0 | APE1,0000000,SYSTEM,70,70,3201,0,70"_qs);
}

TEST_F(YearEndTest, AFailedLiquidationKeepsTheEarlierOne)
{
    ASSERT_EQ(liquidate().code, 1);
    const QString liquidation = entries(*m_year.connection, u"LIQ"_qs);
    exec(u"CREATE TEMP TRIGGER injected BEFORE INSERT ON Partidas WHEN NEW.CONTROL = 'LIQ3'"
         " BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs);
    m_reporter->thenAnswer(ErrorReporter::Leave);
    EXPECT_EQ(liquidate().code, -1);
    EXPECT_EQ(entries(*m_year.connection, u"LIQ"_qs), liquidation);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"GEN_PDA_LIQ");
}

TEST_F(YearEndTest, TheChartCopyGivesEveryCopiedAccountItsMonths)
{
    clsPROCCalc calc;
    m_next->executeScript(u"INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
                          " VALUES ('1101        ', 'Caja y bancos', '10', 2)"_qs);
    ASSERT_EQ(calc.SINC_CAT_CONTABLE(year(), nextYear()).code, 0);
    EXPECT_EQ(dump(*m_next, u"SELECT trim(CodigoCuenta), NombreCuenta FROM Catalogo ORDER BY 1"_qs),
              u"1101,Caja y bancos | 3201,Utilidad | 3202,Perdida | 3301,Perdidas y ganancias | 4101,Gastos |"
              " 5101,Ventas"_qs);
    EXPECT_EQ(dump(*m_next, u"SELECT COUNT(*), COUNT(DISTINCT Mes), SUM(SaldoActual) FROM Saldos"_qs), u"72,12,0"_qs);
    const QString copied = dump(*m_next, u"SELECT * FROM Catalogo ORDER BY 1"_qs);
    ASSERT_EQ(calc.SINC_CAT_CONTABLE(year(), nextYear()).code, 0);
    EXPECT_EQ(dump(*m_next, u"SELECT * FROM Catalogo ORDER BY 1"_qs), copied);
    EXPECT_EQ(dump(*m_next, u"SELECT COUNT(*) FROM Saldos"_qs), u"72"_qs);
}

TEST_F(YearEndTest, TheChartCopyAnswersZeroAndHandsAFailureBackUnreported)
{
    const struct {
        const char* what;
        bool failing;
        YearRef target;
        int code;
    } cases[] = {
        {"a copy", false, nextYear(), 0},
        {"the same file", false, year(), 0},
        {"no target", false, {}, 0},
        {"a refused row", true, nextYear(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_next->executeScript(u"DELETE FROM Catalogo; DELETE FROM Saldos"_qs);
        if (c.failing)
            m_next->executeScript(
                u"CREATE TRIGGER injected BEFORE INSERT ON Catalogo BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs);
        const ProcResult result = clsPROCCalc().SINC_CAT_CONTABLE(year(), c.target);
        m_next->executeScript(u"DROP TRIGGER IF EXISTS injected"_qs);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.error.has_value(), c.failing);
        EXPECT_TRUE(reports().isEmpty());
    }
    EXPECT_EQ(dump(*m_next, u"SELECT COUNT(*) FROM Catalogo"_qs), u"0"_qs) << "the refused copy left nothing";
}

}  // namespace
}  // namespace nv::test
