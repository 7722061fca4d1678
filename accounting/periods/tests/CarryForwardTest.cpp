/*
 * Checks that a year's closing figures arrive whole in a new year file, or not at all. The fixture
 * posts the old year and creates the new one; the tests then run the full carry-forward, or one
 * worker alone, and compare tables rendered as text. StepWorkers records the calls and can make a
 * chosen worker fail, while the last test kills a separate process partway through.
 */
#include "accounting/periods/CarryForward.h"
#include "accounting/periods/tests/PeriodsFixture.h"
#include "accounting/periods/tests/StepWorkers.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"


namespace nv::test {
namespace {

// January 2024 posted, a serial in stock and cash balances, carried into a new
// year file made with the old year's masters.
class CarryForwardTest : public PostedYearTest {
protected:
    CarryForwardTest()
    {
        postYear();
        // Puts serial S2 of article SER into warehouse 01, so the carried stock has a serial to
        // take along.
        m_documents.add(dated(u"07"_qs, u"       2"_qs, QDate(2024, 1, 20), {u"SER:1:95:0:S2"_qs}, u"01"_qs));
        // Amounts are stored multiplied by 10000: -400000 reads back as -40 and 250000 as 25. The
        // three rows cover an overdrawn, a zero and a positive balance.
        exec(u"INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('B1', 'Banco', -400000), ('B2', 'Caja', 0),"
             " ('B3', 'Caja chica', 250000)"_qs);
        // Only the file's name follows today's date. The tests treat the file as 2025 whatever it
        // is called, because a YearRef carries its own number.
        const QString next = QString::number(QDate::currentDate().year() + 1);
        m_company.company().Annos()->CreateAnnos(m_company.path(), next, m_company.companyConnection(), true);
        m_targetPath = datafiles::yearFilePath(m_company.path(), next);
        m_target = openYearAsWorkstation(m_targetPath);
        // Each call gives a moment one second later, 08:00:00 and then 08:00:01. Backup tables are
        // named by this stamp and an existing name fails the step, so repeated runs in one test
        // need distinct stamps.
        m_calc.clock = [this] { return QDateTime(QDate(2025, 1, 3), QTime(8, 0)).addSecs(m_runs++); };
    }

    YearRef target() const { return {m_target, 2025}; }
    QString next(const QString& sql) const { return dump(*m_target, sql); }
    // Every row the carry-forward may write, without the row ids a rerun renews.
    QString everything() const
    {
        // Sorting by keys makes equal contents give equal text whatever the insertion order.
        // Serial links are shown through their document key and serial, since the line ids joining
        // them may change.
        return next(u"SELECT * FROM Transaccion ORDER BY CONTROL"_qs) + u" # "_qs
               + next(u"SELECT CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, Referencia,"
                      " Naturaleza FROM DetArticulos ORDER BY CONTROL, CodigoArticulo"_qs)
               + u" # "_qs
               + next(u"SELECT d.CONTROL, s.Serie FROM DetSeries l JOIN DetArticulos d USING (ID_DETARTICULO)"
                      " JOIN Series s USING (ID_SERIE) ORDER BY 1, 2"_qs)
               + u" # "_qs + next(u"SELECT * FROM Series ORDER BY ID_SERIE"_qs) + u" # "_qs
               + next(u"SELECT * FROM Cuentas ORDER BY Cuenta"_qs) + u" # "_qs
               + next(u"SELECT * FROM ControlBodegas ORDER BY 1, 2"_qs) + u" # "_qs
               + next(u"SELECT * FROM Articulos ORDER BY 1"_qs) + u" # "_qs
               + next(u"SELECT * FROM Efectivos ORDER BY 1"_qs) + u" # "_qs
               + next(u"SELECT * FROM TipoTransaccion ORDER BY 1"_qs) + u" # "_qs
               + next(u"SELECT * FROM SaldosCuentas ORDER BY 1, 2"_qs);
    }

    QString m_targetPath;
    std::shared_ptr<db::Connection> m_target;
    int m_runs = 0;
    clsPROCCalc m_calc;
};

TEST_F(CarryForwardTest, TheNewYearOpensWithTheOldYearsClosingFigures)
{
    StepWorkers workers(m_calc);
    const ProcResult result = CarryForward(workers).run(year(), target());
    ASSERT_EQ(result.code, 1) << (result.error ? result.error->description().toStdString() : "");
    // Masters come first because the later workers write documents that refer to them, and the
    // recalculation comes last because it derives balances from what the others wrote.
    EXPECT_EQ(workers.calls, (QStringList{u"SINC_CAT_INVENTAR"_qs, u"SINC_SAL_INVENTAR"_qs, u"SINC_SAL_CREDITOS"_qs,
                                          u"SINC_SAL_EFECTIVOS"_qs, u"ReActualizar"_qs}));
    // The serials agree with the stock here, so no warning is due.
    EXPECT_TRUE(result.notices.isEmpty());

    // Balances of the open documents carried (the old year's 156/-50 less the crossed document, whose
    // own balance nets to zero) and stock as the old year closed it.
    EXPECT_EQ(next(u"SELECT SaldoCliente, SaldoProveedor FROM Cuentas WHERE trim(Cuenta) = 'C1'"_qs), u"43,63");
    EXPECT_EQ(next(u"SELECT CodigoArticulo, Bodega, Existencia FROM ControlBodegas WHERE Existencia <> 0 ORDER BY 1, 2"_qs),
              u"A1,01,21 | A1,02,5 | SER,01,1"_qs);
    // Compared with the old year's own figure instead of a constant, so the test checks the
    // carrying and not how the average is computed.
    EXPECT_DOUBLE_EQ(scalar(*m_target, u"SELECT CostoPromedio FROM Articulos WHERE CodigoArticulo = 'A1'"_qs).toDouble(),
                     scalar(*m_year.connection, u"SELECT CostoPromedio FROM Articulos WHERE CodigoArticulo = 'A1'"_qs).toDouble());
    EXPECT_EQ(next(u"SELECT Serie, Existe, Bodega FROM Series ORDER BY 1"_qs), u"S2,1,01"_qs);
    // Every cash balance but zero, an overdrawn one too.
    EXPECT_EQ(next(u"SELECT Efectivo, Saldo FROM Efectivos WHERE Efectivo LIKE 'B%' ORDER BY 1"_qs),
              u"B1,-40 | B2,0 | B3,25"_qs);
    // Each open credit document carried under its own key and date, by side and sign.
    EXPECT_EQ(next(u"SELECT CONTROL, Codigo, Fecha, ValorBruto, Saldo FROM Transaccion"
                   " WHERE CONTROL LIKE 'SALCX%' ORDER BY Fecha"_qs),
              u"SALCX2,97,03/01/2024,63,63 | SALCX3,98,05/01/2024,43,43 | SALCX4,90,06/01/2024,113,-113 |"
              " SALCX9,97,11/01/2024,113,113 | SALCX10,91,12/01/2024,113,-113 | SALCX11,98,13/01/2024,113,113"_qs);
    // A computed difference comes back in stored units, so 430000 is 43 and 630000 is 63. They
    // agree with the documents above: types 98 and 91 give 43 + 113 - 113 = 43 for the customer
    // side, types 97 and 90 give 63 + 113 - 113 = 63 for the supplier side.
    EXPECT_EQ(next(u"SELECT CargosC - AbonosC, CargosP - AbonosP FROM SaldosCuentas WHERE mes = 0 AND trim(Cuenta) = 'C1'"_qs),
              u"430000,630000");
    // One document for each warehouse with stock. At about 6.0215 a unit, the 5 units of A1 in 02
    // make 30.11, and the 21 in 01 make 126.45, which with the serial article at 95 gives 221.45.
    EXPECT_EQ(next(u"SELECT CONTROL, ValorBruto FROM Transaccion WHERE Codigo = '99' ORDER BY 1"_qs),
              u"SALINV01,221.45 | SALINV02,30.11"_qs);

    // Opening documents must be replaced, not added to; a rerun that added them would double the
    // stock and balances and show up here.
    const QString once = everything();
    EXPECT_EQ(CarryForward(m_calc).run(year(), target()).code, 1);
    EXPECT_EQ(everything(), once) << "a second carry-forward changes nothing";
}

TEST_F(CarryForwardTest, TheFirstFailedWorkerLeavesTheNewYearAsItWas)
{
    const QString before = everything();
    // Covers each of the five workers. At position 4 the four before it have already run, so their
    // work has to be undone as well.
    for (int failing = 0; failing < 5; ++failing) {
        SCOPED_TRACE(failing);
        StepWorkers workers(m_calc);
        workers.failAt = failing;
        EXPECT_EQ(CarryForward(workers).run(year(), target()).code, -1);
        // The failing worker is recorded too: a failure at position 2 leaves three calls.
        EXPECT_EQ(workers.calls.size(), failing + 1) << "no worker runs after a failed one";
        EXPECT_EQ(everything(), before);
        // A transaction left open would also swallow the next pass of the loop, which uses the
        // same connection.
        EXPECT_EQ(m_target->transactionLevel(), 0);
    }
}

TEST_F(CarryForwardTest, CarriedDocumentsThatTheNewYearPaidAreNotReplacedByOthers)
{
    ASSERT_EQ(CarryForward(m_calc).run(year(), target()).code, 1);
    // Applies a payment to SALCX99, a key the old year does not produce. Replacing the carried
    // documents would leave this payment without its document, which is the case the worker must
    // refuse.
    m_target->executeScript(u"INSERT INTO DetDocumentos (CONTROL, Numero, ValorTotal, SaldoAnterior)"
                            " VALUES ('                   1', 'SALCX99', 10000, 0)"_qs);
    // Taken after the first carry and the insert, so a carried document deleted before the refusal
    // would show as a difference.
    const QString before = everything();
    const ProcResult result = m_calc.SINC_SAL_CREDITOS(year(), target());
    EXPECT_EQ(result.code, -1);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(everything(), before);
}

TEST_F(CarryForwardTest, MastersTheNewYearLacksArriveWithoutTheOldYearsFigures)
{
    // Sets up both sides of the rule: an account, a cash account and a stock row are missing and
    // must be copied, while an article name and a cash balance differ and must survive.
    m_target->executeScript(u"DELETE FROM Cuentas; DELETE FROM Efectivos WHERE Efectivo = 'B1';"
                            " DELETE FROM ControlBodegas WHERE CodigoArticulo = 'A1' AND Bodega = '01';"
                            " UPDATE Articulos SET Nombre = 'Otro' WHERE CodigoArticulo = 'A1';"
                            " UPDATE Efectivos SET Saldo = 70000 WHERE Efectivo = 'B3'"_qs);
    // The worker runs alone, so the zeros below come from the copying itself and not from a later
    // recalculation.
    ASSERT_EQ(m_calc.SINC_CAT_INVENTAR(year(), target()).code, 1);
    EXPECT_EQ(next(u"SELECT trim(Cuenta), Nombre, SaldoCliente, SaldoProveedor FROM Cuentas"_qs), u"C1,Cliente,0,0"_qs);
    // B1 has -40 in the old year but arrives at 0. B3 keeps the 7 stored as 70000 instead of
    // taking the old year's 25.
    EXPECT_EQ(next(u"SELECT Efectivo, Saldo FROM Efectivos WHERE Efectivo LIKE 'B%' ORDER BY 1"_qs),
              u"B1,0 | B2,0 | B3,7"_qs)
        << "copied rows start at zero, rows the year had stay";
    EXPECT_EQ(next(u"SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = 'A1' AND Bodega = '01'"_qs), u"0"_qs);
    EXPECT_EQ(next(u"SELECT Nombre FROM Articulos WHERE CodigoArticulo = 'A1'"_qs), u"Otro"_qs);
}

TEST_F(CarryForwardTest, StockWhoseSerialsDoNotMatchIsCarriedWithANotice)
{
    // Changes the old year only: the stock row of SER still says 1, but no serial is marked
    // present, giving the 1 against 0 in the notice.
    exec(u"UPDATE Series SET Existe = 0 WHERE Serie = 'S2'"_qs);
    const ProcResult result = m_calc.SINC_SAL_INVENTAR(year(), target());
    EXPECT_EQ(result.code, 1);
    const QString notice =
        u"El numero de series difiere con la existencia: SER, Bodega: 01, existencia: 1, total de series: 0"_qs;
    EXPECT_EQ(result.notices, QStringList{notice});
    // The mismatch is both returned as a notice and sent to the error reports, yet the code stays
    // 1.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].description, notice);
    EXPECT_TRUE(reports()[0].fromDataLayer);
    // The quantity follows the stock row, not the serial count, so SER is carried as 1.
    EXPECT_EQ(next(u"SELECT d.CodigoArticulo, d.Cantidad FROM DetArticulos d WHERE d.CONTROL = 'SALINV01' ORDER BY 1"_qs),
              u"A1,21 | SER,1"_qs);
}

// The unit killed at a known point, or left to finish, in a process of its own.
TEST_F(CarryForwardTest, AProcessKilledDuringTheCarryForwardLeavesTheNewYearAsItWas)
{
    const QString before = everything();
    // The child gets paths instead of connections, since it must open both files itself. A pause
    // of zero or more means it will stop and wait to be killed; -1 matches no position, so it runs
    // to the end.
    const auto carryInChild = [&](int pause) {
        return test::runChild(QStringLiteral(NV_CARRY_FORWARD_CHILD),
                        {m_company.year().Connection()->path(), u"2024"_qs, m_targetPath, u"2025"_qs,
                         QString::number(pause)},
                        pause >= 0);
    };
    for (const int pause : {1, 3, 4}) {
        SCOPED_TRACE(pause);
        EXPECT_FALSE(carryInChild(pause));
        // The child's tiny page cache can push uncommitted pages into the file before the kill, so
        // this read also shows that such pages do not count.
        EXPECT_EQ(everything(), before);
    }
    EXPECT_TRUE(carryInChild(-1));
    const QString complete = everything();
    // Guards the checks above: a child that never wrote anything would also have left the file
    // unchanged.
    EXPECT_NE(complete, before);
    EXPECT_EQ(next(u"SELECT SaldoCliente, SaldoProveedor FROM Cuentas WHERE trim(Cuenta) = 'C1'"_qs), u"43,63");
}

}  // namespace
}  // namespace nv::test
