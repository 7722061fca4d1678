#include "accounting/periods/clsPROCHistory.h"
#include "accounting/periods/tests/PeriodsFixture.h"

namespace nv::test {
namespace {

class MonthCloseTest : public PostedYearTest {
protected:
    clsPROCHistory month(int m) const
    {
        clsPROCHistory history;
        history.CONNECTION = year();
        history.FECHAINICIAL = QDate(2024, m, 1);
        history.FECHAFINAL = QDate(2024, m, 1).addMonths(1).addDays(-1);
        return history;
    }
    QString table(const QString& name) const { return dump(*m_year.connection, u"SELECT * FROM "_qs + name + u" ORDER BY 1, 2"_qs); }
    QString snapshots() const { return table(u"SaldosCuentas"_qs) + u" # "_qs + table(u"SaldosArticulos"_qs) + u" # "_qs + table(u"Saldos"_qs); }
    // A chart of a title and a detail account, and an entry of January on 1101 and on 1199 (no account).
    void journal() const
    {
        exec(u"DELETE FROM Catalogo; INSERT INTO Catalogo (CodigoCuenta, TipoCuenta, TipoMovimiento) VALUES"
             " ('11          ', '01', 1), ('1101        ', '01', 2);"
             "INSERT INTO Partidas (Partida, Control, Tipo, Fecha, Cargos, Abonos) VALUES ('1', 'P1', '1', '2024-01-09', 50000, 50000);"
             "INSERT INTO Detalles (Partida, Control, Tipo, CodigoCuenta, Cargos, Abonos) VALUES"
             " ('1', 'P1', '1', '1101        ', 50000, 0), ('1', 'P1', '1', '1199        ', 0, 50000)"_qs);
    }
    void closeAll(clsPROCHistory history) const
    {
        EXPECT_EQ(history.CierreMensualArticulos().code, 1);
        EXPECT_EQ(history.CierreMensualCuentas().code, 1);
        EXPECT_EQ(history.CierreMensualPartidas().code, 1);
    }
};

TEST_F(MonthCloseTest, TheMonthsSnapshotsAgreeWithWhatPostingKept)
{
    postYear();
    journal();
    closeAll(month(1));
    closeAll(month(2));

    // Customer side 156 and supplier side -50, as the account's balances: charged and credited in January,
    // carried as February's opening balance.
    EXPECT_EQ(dump(*m_year.connection, u"SELECT mes, Cuenta, SaldoAnteriorC, CargosC, AbonosC, SaldoAnteriorP, CargosP,"
                                       " AbonosP FROM SaldosCuentas ORDER BY mes"_qs),
              u"1,C1        ,0,339,183,0,226,276 | 2,C1        ,156,0,0,-50,0,0"_qs);
    EXPECT_EQ(text(u"SELECT SaldoCliente || '/' || SaldoProveedor FROM Cuentas"_qs), u"1560000/-500000");
    // Quantities in and out of January; a service keeps nothing.
    EXPECT_EQ(dump(*m_year.connection, u"SELECT mes, CodigoArticulo, SaldoAnterior, Entradas, Salidas FROM SaldosArticulos"
                                       " ORDER BY mes, CodigoArticulo"_qs),
              u"1,A1,0,36,10 | 1,SER,0,1,1 | 1,SRV,0,0,0 | 2,A1,26,0,0 | 2,SER,0,0,0 | 2,SRV,0,0,0"_qs);
    // The later months follow the journal too.
    EXPECT_EQ(dump(*m_year.connection, u"SELECT Mes, trim(CodigoCuenta), Cargos, SaldoActual FROM Saldos WHERE Mes <= 2"
                                       " ORDER BY Mes, 2"_qs),
              u"1,11,5,0 | 1,1101,5,5 | 2,11,0,0 | 2,1101,0,5"_qs);

    const QString once = snapshots();
    closeAll(month(1));
    EXPECT_EQ(snapshots(), once) << "closing a month again gives the same rows";
}

TEST_F(MonthCloseTest, APeriodOutsideTheYearOrReversedWritesNothing)
{
    postYear();
    struct Period {
        QDate first, last;
    };
    const QList<Period> periods = {
        {QDate(2023, 3, 1), QDate(2023, 3, 31)},
        {QDate(2024, 12, 1), QDate(2025, 1, 31)},
        {QDate(2024, 3, 31), QDate(2024, 3, 1)},
        {QDate(), QDate(2024, 3, 1)},
    };
    for (const Period& p : periods) {
        SCOPED_TRACE(p.first.toString(Qt::ISODate).toStdString());
        clsPROCHistory history = month(1);
        history.FECHAINICIAL = p.first;
        history.FECHAFINAL = p.last;
        EXPECT_EQ(history.CierreMensualArticulos().code, -1);
        EXPECT_EQ(history.CierreMensualCuentas().code, -1);
        EXPECT_EQ(history.CierreMensualPartidas().code, -1);
        EXPECT_EQ(snapshots(), QString(u" #  # "_qs));
    }
    clsPROCHistory unset;
    unset.FECHAINICIAL = QDate(2024, 1, 1);
    unset.FECHAFINAL = QDate(2024, 1, 31);
    EXPECT_EQ(unset.CierreMensualCuentas().code, -1);
}

TEST_F(MonthCloseTest, AFailedCloseLeavesTheMonthAsItWas)
{
    postYear();
    journal();
    closeAll(month(1));
    m_documents.add(dated(u"01"_qs, u"       3"_qs, QDate(2024, 1, 20), {u"A1:1:0:25"_qs}));
    // A month row lost: the ledger close has a row to write.
    exec(u"DELETE FROM Saldos WHERE Mes = 1 AND CodigoCuenta = '1101        '"_qs);
    const QString before = snapshots();
    m_reporter->thenAnswer(ErrorReporter::Leave);
    for (const char16_t* table : {u"SaldosCuentas", u"SaldosArticulos", u"Saldos"})
        exec(u"CREATE TEMP TRIGGER injected_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END"_qs.arg(
            QString::fromUtf16(table)));

    clsPROCHistory history = month(1);
    const ProcResult articles = history.CierreMensualArticulos();
    EXPECT_EQ(articles.code, -1);
    EXPECT_EQ(history.CierreMensualCuentas().code, -1);
    EXPECT_EQ(history.CierreMensualPartidas().code, -1);
    EXPECT_EQ(snapshots(), before);
    ASSERT_EQ(reports().size(), 1) << "only the article close reports";
    EXPECT_EQ(reports()[0].procedure, u"CierreMensualArticulos");
    EXPECT_EQ(reports()[0].source, u"clsProcHistory");
}

// The ledger close of a month whose balances followed the journal finds every
// row as it would write it and writes none (a code spelt in small letters
// counts in its account, as posting counted it); a row that differs, one
// missing and one of an account the chart lacks are mended, and only those.
TEST_F(MonthCloseTest, TheLedgerCloseWritesOnlyTheRowsThatDiffer)
{
    postYear();
    journal();
    exec(u"INSERT INTO Catalogo (CodigoCuenta, TipoCuenta, TipoMovimiento) VALUES ('11A         ', '01', 2);"
         "INSERT INTO Partidas (Partida, Control, Tipo, Fecha, Cargos, Abonos) VALUES ('2', 'P2', '1', '2024-01-10', 30000, 30000);"
         "INSERT INTO Detalles (Partida, Control, Tipo, CodigoCuenta, Cargos, Abonos) VALUES"
         " ('2', 'P2', '1', '11A         ', 10000, 0), ('2', 'P2', '1', '11a         ', 20000, 0),"
         " ('2', 'P2', '1', '1101        ', 0, 30000)"_qs);
    closeAll(month(1));
    EXPECT_EQ(dump(*m_year.connection, u"SELECT Cargos, SaldoActual FROM Saldos WHERE Mes = 1 AND CodigoCuenta = '11A         '"_qs),
              u"3,3"_qs);
    const QString closed = table(u"Saldos"_qs);
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        exec(u"CREATE TEMP TRIGGER refused_%1 BEFORE %1 ON Saldos BEGIN SELECT RAISE(ABORT, 'written'); END"_qs.arg(
            QString::fromLatin1(event)));
    EXPECT_EQ(month(1).CierreMensualPartidas().code, 1);
    EXPECT_EQ(table(u"Saldos"_qs), closed);
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        exec(u"DROP TRIGGER temp.refused_%1"_qs.arg(QString::fromLatin1(event)));

    exec(u"UPDATE Saldos SET Cargos = 1, SaldoActual = 7 WHERE Mes = 1 AND CodigoCuenta = '11          ';"
         u"DELETE FROM Saldos WHERE Mes = 1 AND CodigoCuenta = '1101        ';"
         u"INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) VALUES (1, '19', 0, 0, 0, 0);"
         u"CREATE TEMP TABLE written (what TEXT);"
         u"CREATE TEMP TRIGGER seen_insert AFTER INSERT ON Saldos "
         u"BEGIN INSERT INTO written VALUES ('+' || NEW.CodigoCuenta); END;"
         u"CREATE TEMP TRIGGER seen_update AFTER UPDATE ON Saldos "
         u"BEGIN INSERT INTO written VALUES ('=' || NEW.CodigoCuenta); END;"
         u"CREATE TEMP TRIGGER seen_delete AFTER DELETE ON Saldos "
         u"BEGIN INSERT INTO written VALUES ('-' || OLD.CodigoCuenta); END"_qs);
    EXPECT_EQ(month(1).CierreMensualPartidas().code, 1);
    EXPECT_EQ(table(u"Saldos"_qs), closed);
    EXPECT_EQ(dump(*m_year.connection, u"SELECT trim(what) FROM written ORDER BY 1"_qs), u"+1101 | -19 | =11"_qs);
}

}  // namespace
}  // namespace nv::test
