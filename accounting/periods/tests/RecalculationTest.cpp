#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/tests/PeriodsFixture.h"
#include "platform/db/QueryStore.h"

namespace nv::test {
namespace {

class RecalculationTest : public PostedYearTest {
protected:
    RecalculationTest()
    {
        // Each run a second later: a run within the same second finds its backup tables taken.
        m_calc.clock = [this] { return QDateTime(QDate(2024, 11, 1), QTime(9, 3, 7)).addSecs(m_runs++); };
    }

    // Every row of every table the recalculation may write.
    QString everything() const
    {
        QStringList out;
        for (const char16_t* table : {u"Transaccion", u"DetArticulos", u"DetDocumentos", u"DetSeries", u"Cuentas",
                                      u"Articulos", u"ControlBodegas", u"Efectivos", u"Series"})
            out << dump(*m_year.connection, u"SELECT * FROM "_qs + QString::fromUtf16(table) + u" ORDER BY 1, 2"_qs);
        return out.join(u" # "_qs);
    }

    void scramble() const
    {
        for (const char16_t* sql :
             {u"UPDATE Cuentas SET SaldoCliente = 1, SaldoProveedor = 2", u"UPDATE Transaccion SET Saldo = 70000",
              u"UPDATE Articulos SET CostoPromedio = 1.5, ValorUltCompra = 2, ValorUltVenta = NULL, Existencia = 9",
              u"DELETE FROM ControlBodegas WHERE Bodega = '02'", u"UPDATE ControlBodegas SET Existencia = 40000",
              u"UPDATE DetDocumentos SET SaldoAnterior = 1"}) {
            SCOPED_TRACE(QString::fromUtf16(sql).toStdString());
            EXPECT_NO_THROW(exec(QString::fromUtf16(sql)));
        }
    }

    int m_runs = 0;
    clsPROCCalc m_calc;
};

TEST_F(RecalculationTest, AYearPostedInDateOrderRecalculatesToWhatPostingKept)
{
    postYear();
    const QString posted = kept();
    scramble();
    ASSERT_NE(kept(), posted);

    const ProcResult result = m_calc.ReActualizar(year());
    EXPECT_EQ(result.code, 1) << (result.error ? result.error->description().toStdString() : "");
    EXPECT_EQ(kept(), posted);

    const QString first = everything();
    EXPECT_EQ(m_calc.ReActualizar(year()).code, 1);
    EXPECT_EQ(everything(), first) << "a second run changes nothing";
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(RecalculationTest, WhatPostingNeverWritesFollowsTheYearsMovements)
{
    postYear();
    EXPECT_EQ(m_calc.ReActualizar(year()).code, 1);
    // Applications record the balance the earlier ones left: 113, then 113 - 40.
    EXPECT_EQ(text(u"SELECT group_concat(SaldoAnterior, ',') FROM (SELECT SaldoAnterior FROM DetDocumentos"
                   " JOIN Transaccion p USING (CONTROL) WHERE p.Codigo = '05' ORDER BY p.Fecha)"_qs),
              u"1130000,730000");
    // Exits and transfers record the average cost at which they left.
    EXPECT_EQ(dump(*m_year.connection,
                   u"SELECT d.PrecioCosto FROM DetArticulos d JOIN Transaccion t USING (CONTROL)"
                   " WHERE t.Codigo IN ('01', '88', '89') AND d.CodigoArticulo = 'A1' ORDER BY t.Fecha, t.CONTROL"_qs),
              u"5.5782608695652183 | 5.5840579710144942 | 5.5840579710144942 | 6.0213684782608698"_qs);
    // A service keeps no stock or cost, but its last purchase and sale are dated.
    EXPECT_EQ(dump(*m_year.connection, u"SELECT Existencia, CostoPromedio, FechaUltCompra, ValorUltCompra,"
                                       " FechaUltVenta, ValorUltVenta FROM Articulos WHERE CodigoArticulo = 'SRV'"_qs),
              u"0,0,02/01/2024,3,05/01/2024,50"_qs);
    EXPECT_EQ(text(u"SELECT Existencia FROM Articulos WHERE CodigoArticulo = 'A1'"_qs), u"26");
}

// The paid document's own side decides what a payment does to it: a sale or
// purchase comes down by the amount applied, a note against one comes up,
// whatever document pays and under whatever concept.
TEST_F(RecalculationTest, APaymentBringsThePaidDocumentTowardsNothingByThePaidDocumentsSide)
{
    const struct {
        const char* paid;
        const char* paidType;
        const char* payer;
        const char* payerType;
        const char* flujo;
        int applied;
        const char* saldo;
    } cases[] = {
        {"S1", "01", "R1", "05", "", 40, "73"},     // a receipt without a concept
        {"S2", "01", "R2", "05", "IN", 40, "73"},
        {"S3", "01", "R3", "05", "IN", -40, "73"},  // the amount counts whatever its sign
        {"N1", "02", "P1", "06", "EX", 40, "-73"},  // a credit note comes up towards nothing
        {"C1", "03", "P2", "06", "EX", 40, "73"},
    };
    for (const auto& c : cases) {
        storeDocument(QString::fromLatin1(c.paid), QString::fromLatin1(c.paidType), u"30"_qs, {});
        storeDocument(QString::fromLatin1(c.payer), QString::fromLatin1(c.payerType), u"01"_qs, {},
                      QString::fromLatin1(c.flujo));
        storeApplication(QString::fromLatin1(c.payer), QString::fromLatin1(c.paid), c.applied);
    }
    ASSERT_EQ(m_calc.ReActualizar(year()).code, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        const QString paid = QString::fromLatin1(c.paid);
        EXPECT_EQ(dump(*m_year.connection, u"SELECT Saldo FROM Transaccion WHERE CONTROL = '"_qs + paid + u"'"_qs),
                  QString::fromLatin1(c.saldo));
        EXPECT_EQ(dump(*m_year.connection, u"SELECT SaldoAnterior FROM DetDocumentos WHERE Numero = '"_qs + paid + u"'"_qs),
                  QString::fromLatin1(c.saldo).startsWith(u'-') ? u"-113"_qs : u"113"_qs);
    }
    // The account owes what its documents still hold, on each document's side.
    EXPECT_EQ(dump(*m_year.connection, u"SELECT SaldoCliente, SaldoProveedor FROM Cuentas WHERE Cuenta = 'C1        '"_qs),
              u"146,73"_qs);
}

// Every figure comes from the year's stored query of its name: a query the
// company replaces changes what the recalculation writes.
TEST_F(RecalculationTest, EachFigureIsReadThroughTheYearsStoredQueryOfItsName)
{
    postYear();
    exec(u"INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('B1', 'Banco', 7), ('B2', 'Caja', 7);"
         "UPDATE DetDocumentos SET SaldoAnterior = 1"_qs);
    const struct {
        const char* query;
        const char* replacement;
        const char* check;
        const char* expected;
    } cases[] = {
        {"SQLrccTotalSaldoCuenta", "SELECT Cuenta, 10000 AS SaldoCliente, 20000 AS SaldoProveedor FROM Cuentas",
         "SELECT DISTINCT SaldoCliente, SaldoProveedor FROM Cuentas", "1,2"},
        {"SQLTransaccionesCredito", "SELECT * FROM Transaccion WHERE 0",
         "SELECT DISTINCT SaldoAnterior FROM DetDocumentos", "0.0001"},
        {"SQLDetDocCredito",
         "SELECT a.ID, a.Numero, a.ValorTotal, a.SaldoAnterior FROM DetDocumentos a JOIN Transaccion p"
         " ON p.CONTROL = a.CONTROL ORDER BY p.Fecha DESC",
         "SELECT a.SaldoAnterior FROM DetDocumentos a JOIN Transaccion p USING (CONTROL) WHERE p.Codigo = '05'"
         " ORDER BY p.Fecha",
         "83 | 113"},
        {"SQLrccSaldoCuentaEfectivo", "SELECT 'B2' AS CuentaEfectivo, 12345 AS Saldo",
         "SELECT Efectivo, Saldo FROM Efectivos WHERE Efectivo LIKE 'B%' ORDER BY 1", "B1,0 | B2,1.2345"},
        {"SQLrccINVExistenciaControlBodega", "SELECT 'A1' AS CodigoArticulo, '02' AS Bodega, NULL AS Existencia",
         "SELECT * FROM ControlBodegas", "A1,02,0"},
        {"SQLDetArtInventarios", "SELECT * FROM DetArticulos WHERE 0",
         "SELECT Existencia, CostoPromedio, ValorUltCompra FROM Articulos WHERE CodigoArticulo = 'A1'", "0,0,0"},
    };
    db::QueryStore queries(*m_year.connection, db::QueryStore::Layout::DataFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const QString name = QString::fromLatin1(c.query);
        const QString standard = queries.sqlText(name);
        queries.save(name, QString::fromLatin1(c.replacement));
        EXPECT_EQ(m_calc.ReActualizar(year()).code, 1);
        EXPECT_EQ(dump(*m_year.connection, QString::fromLatin1(c.check)), QString::fromLatin1(c.expected));
        queries.save(name, standard);
        exec(u"UPDATE DetDocumentos SET SaldoAnterior = 1"_qs);
    }
    // Without its query the step cannot run: the recalculation stops there.
    queries.remove(u"SQLrccSaldoCuentaEfectivo"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_EQ(m_calc.ReActualizar(year()).code, -1);
}

TEST_F(RecalculationTest, CashAccountsTakeTheirOpeningBalanceAndTheirDocumentsByConcept)
{
    postYear();
    exec(u"INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('B1', 'Banco', 7), ('B2', 'Caja', 7);"
         "UPDATE Transaccion SET CuentaEfectivo = 'B1' WHERE Codigo IN ('05', '06');"
         "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, ValorBruto,"
         " ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo)"
         " VALUES ('SALEFEB1', '96', 'SALEFEB1', '2024-01-01', 'B1', 'EX', -500000, 0, 0, 0, 0, 0, 0)"_qs);
    EXPECT_EQ(m_calc.ReActualizar(year()).code, 1);
    // -50 carried whatever its concept, +113 and +113 received, -113 paid.
    EXPECT_EQ(dump(*m_year.connection, u"SELECT Efectivo, Saldo FROM Efectivos WHERE Efectivo LIKE 'B%' ORDER BY 1"_qs),
              u"B1,63 | B2,0"_qs);
}

// A cash account holds what went through it: the cash sales and what was
// received on a sale left on credit, never the credit sale's own total.
TEST_F(RecalculationTest, ACashAccountHoldsWhatWentThroughItNeverASaleLeftOnCredit)
{
    const auto sale = [&](const char* numero, const char* amount, const QString& term) {
        auto doc = dated(u"01"_qs, QString::fromLatin1(numero).rightJustified(8), QDate(2024, 1, 10), {}, term);
        doc->setValorBruto(*Currency::parse(QString::fromLatin1(amount)));
        doc->setValorImpuesto(Currency());
        return doc;
    };
    const auto credit = sale("1", "124.30", u"30"_qs);
    m_documents.add(credit);
    for (const auto& [numero, amount] : {std::pair{"2", "22.60"}, {"3", "11.30"}, {"4", "15.82"}})
        m_documents.add(sale(numero, amount, u"01"_qs));
    const auto receipt = dated(u"05"_qs, u"       1"_qs, QDate(2024, 1, 20), {}, u"01"_qs);
    receipt->setValorBruto(Currency::fromInt(50));
    receipt->setValorImpuesto(Currency());
    pay(receipt, u"IN"_qs, {{credit, 50}});
    m_documents.add(receipt);
    // The sales editor stores the cash box and its income concept on every sale.
    exec(u"INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('CA', 'Caja', 0);"
         "UPDATE Transaccion SET CuentaEfectivo = 'CA', CodigoFlujo = 'IN'"_qs);

    ASSERT_EQ(m_calc.ReActualizar(year()).code, 1);
    EXPECT_EQ(dump(*m_year.connection, u"SELECT Saldo FROM Efectivos WHERE Efectivo = 'CA'"_qs), u"99.72"_qs);
    EXPECT_EQ(dump(*m_year.connection, u"SELECT Saldo FROM Transaccion WHERE CONTROL = '"_qs + credit->CONTROL()
                                           + u"'"_qs),
              u"74.3"_qs);
}

TEST_F(RecalculationTest, LinesAndApplicationsOfVanishedDocumentsAreSetAsideWithTheirSerialLinks)
{
    postYear();
    const QString posted = kept();
    exec(u"INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto) VALUES ('GONE', 'SER', '01', 10000, 1);"
         "INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) VALUES (last_insert_rowid(), 2);"
         "INSERT INTO DetDocumentos (CONTROL, Numero, ValorTotal, SaldoAnterior) VALUES"
         " ('GONE', '                   3', 10000, 0), ('                  13', 'GONE', 10000, 0), ('GONE', 'LOST', 1, 0)"_qs);
    EXPECT_EQ(m_calc.ReActualizar(year()).code, 1);
    EXPECT_EQ(kept(), posted);
    EXPECT_EQ(rows(u"DetArticulos WHERE CONTROL = 'GONE'"_qs), 0);
    EXPECT_EQ(rows(u"DetSeries WHERE ID_SERIE = 2"_qs), 0);
    EXPECT_EQ(rows(u"DetDocumentos WHERE 'GONE' IN (CONTROL, Numero)"_qs), 0);
    // The stamp is zero-padded: 1 November 2024, 09:03:07.
    EXPECT_EQ(rows(u"detartnc20241101090307"_qs), 1);
    EXPECT_EQ(rows(u"detsernc20241101090307"_qs), 1);
    EXPECT_EQ(rows(u"detdocnc20241101090307"_qs), 2);
    EXPECT_EQ(rows(u"detdocnn20241101090307"_qs), 2) << "an application that lost both documents is in both";
}

// Two runs within one second (a recalculation and the carry-forward's own)
// both set their rows aside: the second under the next free second.
TEST_F(RecalculationTest, ASecondRunWithinTheSameSecondSetsItsRowsAsideUnderTheNextOne)
{
    postYear();
    m_calc.clock = [] { return QDateTime(QDate(2024, 11, 1), QTime(9, 3, 7)); };
    for (int run = 0; run < 2; ++run) {
        exec(u"INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto) VALUES ('GONE', 'SER', '01', 10000, 1)"_qs);
        ASSERT_EQ(m_calc.ReActualizar(year()).code, 1) << "run " << run;
    }
    EXPECT_EQ(rows(u"detartnc20241101090307"_qs), 1);
    EXPECT_EQ(rows(u"detartnc20241101090308"_qs), 1);
    EXPECT_EQ(rows(u"DetArticulos WHERE CONTROL = 'GONE'"_qs), 0);
}

// The year's lines and applications are rewritten in key order, whatever order
// of dates they are charged in: a large year's rows are then written page after
// page instead of at random.
TEST_F(RecalculationTest, LineCostsAndApplicationBalancesAreWrittenInKeyOrder)
{
    postYear();
    // The dates mirrored: the documents entered last now come first.
    exec(u"UPDATE Transaccion SET Fecha = date('2024-02-28', '-' || CAST(julianday(Fecha) - julianday('2024-01-01')"
         " AS INTEGER) || ' days');"
         "UPDATE DetArticulos SET PrecioCosto = -1; UPDATE DetDocumentos SET SaldoAnterior = -1;"
         "CREATE TEMP TABLE written (tab TEXT, id INTEGER);"
         "CREATE TEMP TRIGGER lineWritten AFTER UPDATE OF PrecioCosto ON DetArticulos BEGIN"
         " INSERT INTO written VALUES ('lines', NEW.ID_DETARTICULO); END;"
         "CREATE TEMP TRIGGER applicationWritten AFTER UPDATE OF SaldoAnterior ON DetDocumentos BEGIN"
         " INSERT INTO written VALUES ('applications', NEW.ID); END"_qs);
    ASSERT_EQ(m_calc.ReActualizar(year()).code, 1);
    for (const char16_t* tab : {u"lines", u"applications"}) {
        SCOPED_TRACE(QString::fromUtf16(tab).toStdString());
        const QString where = u" FROM written WHERE tab = '"_qs + QString::fromUtf16(tab) + u"'"_qs;
        EXPECT_GE(text(u"SELECT COUNT(*)"_qs + where).toInt(), 2);
        EXPECT_EQ(dump(*m_year.connection, u"SELECT id"_qs + where + u" ORDER BY rowid"_qs),
                  dump(*m_year.connection, u"SELECT id"_qs + where + u" ORDER BY id"_qs));
    }
}

// The stock and line queries read the year in its stored order, and give what
// a plain join of the year's documents and lines gives.
TEST_F(RecalculationTest, TheStockQueriesReadTheYearInStoredOrderAndGiveThePlainJoinsRows)
{
    postYear();
    exec(u"UPDATE Transaccion SET Fecha = '2024-01-05' WHERE Codigo = '02'"_qs);  // a day shared: order by key
    const struct {
        const char* query;
        const char* read;  // the stored query's rows as compared: stock in any order, lines in theirs
        const char* plain;
        const char* driving;
    } cases[] = {
        {"SQLrccINVExistenciaControlBodega", "SELECT * FROM (%1) ORDER BY 1, 2",
         "SELECT a.CodigoArticulo, b.Bodega, CASE WHEN COALESCE(a.Tipo, 0) < 3 AND trim(a.CodigoArticulo) <> ''"
         " THEN m.Existencia END AS Existencia FROM Articulos a, Bodegas b LEFT JOIN (SELECT d.CodigoArticulo, t.Bodega,"
         " SUM(CASE tt.Naturaleza WHEN 1 THEN d.Cantidad ELSE -d.Cantidad END) AS Existencia FROM TipoTransaccion tt"
         " JOIN Transaccion t ON t.Codigo = tt.Codigo JOIN DetArticulos d ON d.CONTROL = t.CONTROL"
         " WHERE tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2) GROUP BY d.CodigoArticulo, t.Bodega) m"
         " ON m.CodigoArticulo = a.CodigoArticulo AND m.Bodega = b.Bodega ORDER BY 1, 2",
         "SCAN TABLE Transaccion"},
        {"SQLDetArtInventarios", "%1",
         "SELECT d.ID_DETARTICULO, d.CodigoArticulo, tt.Naturaleza, tt.IsTraslado, d.Cantidad, d.PrecioCosto,"
         " d.PrecioVenta, t.Fecha, t.Bodega FROM Transaccion t JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo"
         " JOIN DetArticulos d ON d.CONTROL = t.CONTROL WHERE tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2)"
         " ORDER BY t.Fecha, CASE WHEN substr(t.CONTROL, 1, 3) = 'SAL' THEN 0 ELSE 1 END,"
         " t.CONTROL COLLATE BINARY, d.ID_DETARTICULO",
         "SCAN TABLE DetArticulos"},
    };
    const db::QueryStore queries(*m_year.connection, db::QueryStore::Layout::DataFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const QString stored = queries.sqlText(QString::fromLatin1(c.query));
        const QString rows = dump(*m_year.connection, QString::fromLatin1(c.read).arg(stored));
        EXPECT_GT(rows.count(u'|'), 4);
        EXPECT_EQ(rows, dump(*m_year.connection, QString::fromLatin1(c.plain)));
        // One table is read in stored order, the others found by key; none through the date index.
        const QString plan = dump(*m_year.connection, u"EXPLAIN QUERY PLAN "_qs + stored);
        EXPECT_TRUE(plan.contains(QString::fromLatin1(c.driving))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(u"Fecha"_qs)) << plan.toStdString();
    }
}

// The stock by warehouse is what the year's warehouse query gives, whether the
// walk over the lines adds it up or the query runs because a company replaced
// one of the two stock queries: lines whose article or warehouse is spelt in
// other letters count as the query's join counts them, the others nowhere.
TEST_F(RecalculationTest, TheStockByWarehouseIsTheWarehouseQuerysWhicheverWayItIsAddedUp)
{
    postYear();
    for (const char16_t* sql :
         {u"INSERT INTO Bodegas (Bodega, Nombre) VALUES ('w3', 'Tercera')",
          u"UPDATE DetArticulos SET CodigoArticulo = 'a1' WHERE ID_DETARTICULO = 4",
          u"UPDATE Transaccion SET Bodega = 'W3' WHERE CONTROL = (SELECT CONTROL FROM DetArticulos"
          " WHERE ID_DETARTICULO = 12)",
          u"INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto)"
          " SELECT CONTROL, 'GONE', Bodega, 10000, 1 FROM DetArticulos WHERE ID_DETARTICULO = 1"}) {
        SCOPED_TRACE(QString::fromUtf16(sql).toStdString());
        EXPECT_NO_THROW(exec(QString::fromUtf16(sql)));
    }
    db::QueryStore queries(*m_year.connection, db::QueryStore::Layout::DataFile);
    const QString lines = queries.sqlText(u"SQLDetArtInventarios"_qs);
    const QString warehouses = queries.sqlText(u"SQLrccINVExistenciaControlBodega"_qs);
    const auto stock = [&](const QString& rows) {
        return dump(*m_year.connection, u"SELECT CodigoArticulo, Bodega, CAST(COALESCE(Existencia, 0) AS INTEGER)"
                                        " FROM ("_qs + rows + u") ORDER BY 1, 2"_qs);
    };
    const QString expected = stock(warehouses);
    ASSERT_TRUE(expected.contains(u"A1,w3,70000"_qs)) << expected.toStdString();
    // The shipped queries; the lines replaced by the same rows; the warehouse query replaced by its own rows.
    const std::pair<QString, QString> cases[] = {
        {lines, warehouses},
        {u"SELECT * FROM ("_qs + lines + u")"_qs, warehouses},
        {lines, u"SELECT * FROM ("_qs + warehouses + u")"_qs},
    };
    for (const auto& [linesText, warehousesText] : cases) {
        SCOPED_TRACE(linesText.left(16).toStdString() + " / " + warehousesText.left(16).toStdString());
        queries.save(u"SQLDetArtInventarios"_qs, linesText);
        queries.save(u"SQLrccINVExistenciaControlBodega"_qs, warehousesText);
        exec(u"UPDATE ControlBodegas SET Existencia = 40000"_qs);
        ASSERT_EQ(m_calc.ReActualizar(year()).code, 1);
        EXPECT_EQ(stock(u"SELECT * FROM ControlBodegas"_qs), expected);
    }
}

TEST_F(RecalculationTest, AFailedStepKeepsTheStepsBeforeItAndChangesNothingAfter)
{
    postYear();
    exec(u"INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('B1', 'Banco', 7)"_qs);
    const QString posted = kept();
    const auto signatures = [&] {
        db::Connection& c = *m_year.connection;
        return QStringList{QString::number(rows(u"DetDocumentos"_qs)),
                           dump(c, u"SELECT Cuenta, SaldoCliente, SaldoProveedor FROM Cuentas"_qs),
                           dump(c, u"SELECT Efectivo, Saldo FROM Efectivos"_qs),
                           dump(c, u"SELECT * FROM ControlBodegas ORDER BY 1, 2"_qs)
                               + dump(c, u"SELECT * FROM Articulos ORDER BY 1"_qs)};
    };
    const QStringList injections = {
        u"CREATE TEMP TRIGGER injected BEFORE DELETE ON DetDocumentos BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs,
        u"CREATE TEMP TRIGGER injected BEFORE UPDATE ON Cuentas BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs,
        u"CREATE TEMP TRIGGER injected BEFORE UPDATE ON Efectivos BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs,
        u"CREATE TEMP TRIGGER injected BEFORE INSERT ON ControlBodegas BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs,
    };
    for (int failing = 0; failing < injections.size(); ++failing) {
        SCOPED_TRACE(failing + 1);
        scramble();
        exec(u"INSERT INTO DetDocumentos (CONTROL, Numero, ValorTotal, SaldoAnterior) VALUES ('GONE', 'LOST', 1, 0)"_qs);
        const QStringList before = signatures();
        exec(injections[failing]);
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        m_reporter->thenAnswer(ErrorReporter::Leave);

        const ProcResult result = m_calc.ReActualizar(year());

        EXPECT_EQ(result.code, -1);
        ASSERT_EQ(reports().size(), failing + 1);
        EXPECT_EQ(reports().last().procedure, u"Reactualizar");
        EXPECT_EQ(reports().last().source, u"clsPROCCalc");
        EXPECT_TRUE(reports().last().fromDataLayer);
        EXPECT_EQ(m_prompter->asked().last().text, NvError::shownText(result.error->description()));
        const QStringList after = signatures();
        for (int step = 0; step < after.size(); ++step)
            EXPECT_EQ(after[step] == before[step], step >= failing) << "step " << step + 1;
        exec(u"DROP TRIGGER IF EXISTS temp.injected"_qs);
        EXPECT_EQ(m_year.connection->transactionLevel(), 0);
    }
    EXPECT_EQ(m_calc.ReActualizar(year()).code, 1);
    EXPECT_EQ(kept(), posted);
}

}  // namespace
}  // namespace nv::test
