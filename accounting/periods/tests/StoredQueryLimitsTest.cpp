#include "accounting/periods/clsPROCCONTAB.h"
#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/tests/PeriodsFixture.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/SettlementListings.h"
#include "datalayer/ledger/StoProcPartidaContable.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/stock/SerialListings.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/QueryStore.h"
#include "platform/db/UntrustedSqlScope.h"

#include <functional>

namespace nv::test {
namespace {

// A year whose stored queries were replaced behind the program's back (an old,
// restored or tampered year): every process that runs one by name refuses the
// text before it is prepared, and leaves the file as it was.
class StoredQueryLimitsTest : public PostedYearTest {
protected:
    void tamper(const QString& query, const QString& text) const
    {
        db::Command(*m_year.connection, u"UPDATE NvQueryDefs SET SqlText = :text WHERE Name = :name"_qs)
            .bind(u"text"_qs, Value(text))
            .bind(u"name"_qs, Value(query))
            .execute();
    }
};

TEST_F(StoredQueryLimitsTest, HostileStoredQueriesAreRefusedByEveryProcessAndLeaveTheYearAsItWas)
{
    postYear();
    const auto done = [](const std::function<void()>& run) {
        return [run] {
            run();
            return ProcResult{};
        };
    };
    struct Process {
        const char* name;
        const char* query;
        bool standalone;  // the text is the whole statement, not part of the program's
        std::function<ProcResult()> run;
    };
    const std::vector<Process> processes = {
        {"ledger month balances", "SQLContabSaldoMensual", true,
         [&] { return period(QDate(2024, 1, 2), QDate(2024, 1, 30)).CierreMensualPartidas(); }},
        {"customer month close", "SQLCierreMensualCuentas", false,
         [&] { return period(QDate(2024, 1, 2), QDate(2024, 1, 30)).CierreMensualCuentas(); }},
        {"article month close", "SQLCierreMensualArticulos", false,
         [&] { return period(QDate(2024, 1, 2), QDate(2024, 1, 30)).CierreMensualArticulos(); }},
        {"entry print rows", "SQLPartidaContable", true, done([&] {
             StoProcPartidaContable::GenerateDataforReport(*m_year.connection, u"2-2-2"_qs, u"P1"_qs);
         })},
        {"liquidation", "SQLContabSaldosPorTipo", true,
         [&] { return clsPROCCONTAB().GEN_PDA_LIQ(year(), u"3301"_qs, u"3202"_qs, u"3201"_qs, u"50"_qs, u"40"_qs); }},
        {"serial listing", "SQLListDetalleSeries", false, done([&] {
             SerialQueryValues values;
             values.from = QDate(2024, 1, 1);
             values.to = QDate(2024, 12, 31);
             serialQueryRows(m_documents.Articulos().Series(), SerialQuery::Periodo, values);
         })},
        {"settlement day", "SQL_UI_LIST_OL_EXISTENCIAS", false,
         done([&] { settlementStock(m_documents, u"01"_qs, QDate(2024, 1, 31)); })},
    };
    QList<std::pair<const char*, bool>> recalculated;  // the recalculation's queries, each alone
    for (const char* query : {"SQLrccTotalSaldoCuenta", "SQLTransaccionesCredito", "SQLDetDocCredito",
                              "SQLrccSaldoCuentaEfectivo", "SQLrccINVExistenciaControlBodega", "SQLDetArtInventarios"})
        recalculated.append({query, QByteArrayView(query) != "SQLrccINVExistenciaControlBodega"});
    std::vector<Process> all = processes;
    for (const auto& [query, standalone] : recalculated)
        all.push_back({"recalculation", query, standalone, [&] {
                           m_prompter->thenAnswer(Prompter::Answer::Ok);
                           return clsPROCCalc().ReActualizar(year());
                       }});

    // Texts that act while they are prepared, or change what the file is.
    const QStringList statements = {u"PRAGMA rekey = 'otra clave'"_qs, u"PRAGMA key = 'otra clave'"_qs,
                                    u"DROP TABLE Cuentas"_qs, u"PRAGMA writable_schema = 1"_qs,
                                    u"ATTACH DATABASE ':memory:' AS otra"_qs};
    // A text inside the program's statement can only call what it may not.
    const QStringList selects = {u"SELECT sqlcipher_export('otra') AS Cuenta"_qs};
    const db::QueryStore stored(*m_year.connection, db::QueryStore::Layout::DataFile);
    for (const Process& process : all) {
        const QString query = QString::fromLatin1(process.query);
        const QString standard = stored.sqlText(query);
        // What a first run brings up to date (the ledger's balances, the
        // snapshot triggers) is written by the run on the year's own text.
        failureOf(process.run);
        for (const QString& hostile : process.standalone ? statements + selects : selects) {
            SCOPED_TRACE(std::string(process.name) + " / " + process.query + " / " + hostile.toStdString());
            tamper(query, hostile);
            const QByteArray before = fileBytes();
            const std::optional<NvError> failure = failureOf(process.run);
            ASSERT_TRUE(failure) << "the process reports the refusal";
            EXPECT_EQ(failure->number(), dberr::PermissionDenied) << failure->description().toStdString();
            EXPECT_EQ(fileBytes(), before) << "nothing written, the key unchanged";
            EXPECT_GT(text(u"SELECT count(*) FROM Cuentas"_qs).toInt(), 0);
        }
        tamper(query, standard);
    }
}

// The lists read a year's views with the program's own statements: a view a
// tampered year gave a body that copies the file or loads code is refused when
// the journal list or the document browser reads it, and nothing is written.
TEST_F(StoredQueryLimitsTest, ATamperedViewIsRefusedWhenAListReadsIt)
{
    postYear();
    exec(u"ATTACH DATABASE ':memory:' AS otra"_qs);
    const std::function<void()> journal = [&] { clsPartidas::of(m_company.year()).GetRecordSet(); };
    const std::function<void()> documents = [&] { m_documents.GetRecordSet(); };
    const struct {
        const char* view;
        const char* body;
        const std::function<void()>& list;
    } cases[] = {
        {"SQLPartidas", "SELECT p.*, sqlcipher_export('otra') AS NombreTipo FROM Partidas p", journal},
        {"SQLPartidas", "SELECT * FROM Partidas WHERE load_extension('/tmp/libnada.so') IS NULL", journal},
        {"SQLTransacciones", "SELECT t.*, sqlcipher_export('otra') AS NombreCuenta FROM Transaccion t", documents},
        {"SQLTransacciones", "SELECT * FROM Transaccion ORDER BY sqlcipher_export('otra')", documents},
    };
    db::QueryStore stored(*m_year.connection, db::QueryStore::Layout::DataFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + ": " + c.body);
        const QString view = QString::fromLatin1(c.view);
        const QString standard = stored.sqlText(view);
        EXPECT_NO_THROW(c.list());
        exec(u"DROP VIEW "_qs + view + u"; CREATE VIEW "_qs + view + u" AS "_qs + QString::fromLatin1(c.body));
        const QByteArray before = fileBytes();
        const std::optional<NvError> failure = failureOf([&] {
            c.list();
            return ProcResult{};
        });
        ASSERT_TRUE(failure) << "the list reports the refusal";
        EXPECT_EQ(failure->number(), dberr::PermissionDenied) << failure->description().toStdString();
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(text(u"SELECT count(*) FROM otra.sqlite_master"_qs), u"0"_qs) << "nothing copied";
        stored.save(view, standard);
    }
}

}  // namespace
}  // namespace nv::test
