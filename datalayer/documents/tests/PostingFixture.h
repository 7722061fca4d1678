#pragma once

#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/YearFixture.h"

namespace nv::test {

// A year with what documents post to: warehouses 01 and 02; articles A1 (30 in
// 01, 10 in 02, average cost 8), SRV (a service) and SER (serials S1 in 01,
// S2 out of stock); the account C1 with no balances; payment terms "01" cash
// and "30" credit; concepts "IN" income and "EX" expense; and the document
// types below, by code:
//   01 credit/cash sale (receivables, exit, inventory)   02 credit note (receivables, entry, inventory)
//   03 purchase (payables, entry, inventory)             04 supplier debit note (payables, exit)
//   05 receipt (receivables, cash editor)                06 payment (payables, cash editor)
//   07 inventory entry                                   08 inventory exit
//   88 transfer out, 89 transfer in                      09 sale with perception in its total
//   10 both receivables and payables, exit
//
// The year is a real company's year file seen through a fake year, so that
// rights, roles, closed days and read-only months are set by the test.
class PostingTest : public ::testing::Test {
protected:
    PostingTest();

    void exec(const QString& sql) const { m_year.connection->executeScript(sql); }
    QString text(const QString& sqlOneValue) const { return scalar(*m_year.connection, sqlOneValue).textOr(); }
    const QList<RecordingErrorReporter::Report>& reports() const { return m_reporter->reports(); }
    template <class F>
    static NvError errorOf(F&& call)
    {
        return nv::test::errorOf(std::forward<F>(call));
    }

    // Stores a document header (amounts in units) and its lines ("A1:3:12.5:20" =
    // article:quantity:cost:price) with serial links by serial text ("A1:1:0:0:S1").
    void storeDocument(const QString& control, const QString& codigo, const QString& formaPago,
                       const QStringList& lines, const QString& flujo = {}, qint64 valorBruto = 100,
                       qint64 valorPercepcion = 0, const QString& bodega = QStringLiteral("01"));
    // An application of `control` paying `paid` with `amount` units.
    void storeApplication(const QString& control, const QString& paid, qint64 amount);
    // Every figure posting moves and taking back restores (balances, stock,
    // average cost, serials, open balances), as one text.
    QString figures() const;
    QString value(const QString& sql) const { return text(sql); }

    TestInstallation m_installation;
    TestCompany m_company{m_installation};
    FakeYear m_year;
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
    clsVendedores m_vendedores;
    clsCuentaClientes m_cuentas;
    clsArticulos m_articulos;
};

}  // namespace nv::test
