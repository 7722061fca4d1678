/*
 * Sets up the two companies of the exchange tests and offers the steps they repeat: storing
 * documents at the branch, exporting a range of days and reading a number from either year.
 * Masters go in by SQL first, because the helpers look up types, accounts and articles through the
 * open year. A test typically passes the control key from branchDocument to branchReceipt and
 * imports the file whose path exportBranch answers. The prompter is shared, so exportBranch queues
 * its own answer before it runs.
 */
#include "exchange/sync/tests/ExchangeFixture.h"

#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsDetSeries.h"
#include "datalayer/stock/clsSeries.h"
#include "exchange/sync/clsSincExport.h"
#include "exchange/sync/ExchangeFile.h"
#include "platform/db/Connection.h"

namespace nv::test {

namespace {

// Writes straight to the tables, so collections already loaded must be refreshed afterwards. The
// account is put into the SQL as it stands and must hold no quote; it is padded to ten characters,
// the form in which the helpers look it up. SER starts with no stock, while A1 and RNG have plenty
// to sell.
void writeMasters(db::Connection& year, const QString& account)
{
    year.executeScript(
        u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES"
        " ('A1', 'Tornillo', 1, 8, 0), ('SER', 'Telefono', 1, 100, 1), ('RNG', 'Boleto', 1, 1, 3);"
        "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
        " ('A1', '01', 1000000), ('SER', '01', 0), ('RNG', '01', 1000000);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, AppInventarios, IsTraslado,"
        " AppPercepcion, Gui) VALUES ('01', 'Venta', 2, 1, 0, 1, 0, 0, 1), ('05', 'Recibo', 1, 1, 0, 0, 0, 0, 2),"
        " ('07', 'Entrada', 1, 0, 0, 1, 0, 0, 0);"_qs +
        u"INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('"_qs + account.leftJustified(10) + u"', 'Cliente', 0, 0, '01', '00', '00');"_qs);
}

// Both companies get the same NIT because the import refuses a file that carries another one.
void prepare(TestCompany& company, const QString& account)
{
    company.company().setNit(QStringLiteral("06140101901011"));
    writeMasters(company.yearConnection(), account);
    clsTransacciones::of(company.year()).TipoTransacciones().Refresh();
}

}  // namespace

ExchangeTest::ExchangeTest()
{
    prepare(m_branch, QStringLiteral("C1"));
    prepare(m_head, QStringLiteral("H1"));
    // The code "02" goes into the file and its keys, and exchangePath repeats it. Changing one
    // without the other would make exportBranch answer a path where no file was written.
    m_branch.company().GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("02"));
}

ExchangeTest::~ExchangeTest() = default;

QDate ExchangeTest::march(int day)
{
    // Takes the year from the clock, so the tests follow the calendar. A day outside 1 to 31 gives
    // an invalid date.
    return QDate(QDate::currentDate().year(), 3, day);
}

clsTransacciones& ExchangeTest::branchDocuments() const
{
    return clsTransacciones::of(m_branch.year());
}

clsTransacciones& ExchangeTest::headDocuments() const
{
    return clsTransacciones::of(m_head.year());
}

QString ExchangeTest::branchDocument(const QString& codigo, const QString& numero, int day, const QString& cuenta,
                                     const QStringList& lines)
{
    clsTransacciones& documents = branchDocuments();
    auto document = std::make_shared<clsTransaccion>();
    // The key is taken before the document is stored and is what the caller gets back, to pay the
    // document or find it later.
    document->setCONTROL(documents.GetCorrel());
    document->setCodigo(documents.TipoTransacciones().Item(codigo));
    document->setNumero(numero.rightJustified(8));
    document->setFecha(march(day));
    document->setFechaLibro(march(day));
    // Entries are stored without an account; an empty text means that none is looked up.
    if (!cuenta.isEmpty())
        document->setCuenta(documents.Cuentas().Item(cuenta.leftJustified(10)));
    document->setFormaPago(documents.FormaPagos().Item(QStringLiteral("04")));
    document->setBodega(documents.Articulos().Bodegas().Item(QStringLiteral("01")));
    // Fixed at 10 whatever the lines add up to. That is the amount branchReceipt pays, so one
    // receipt settles one sale.
    document->setValorBruto(Currency::fromInt(10));
    for (const QString& text : lines) {
        // "SER:1:S9" splits into article SER, quantity 1 and serial S9. A line needs at least the
        // first two parts, and the quantity must be a number, because the result of the parse is
        // used unchecked.
        const QStringList part = text.split(u':');
        auto line = std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(documents.Articulos().Item(part[0]));
        line->setBodega(document->Bodega());
        line->setCantidad(*Currency::parse(part[1]));
        line->setPrecioVenta(10);
        // Type "07" brings stock in and is marked 1; the other types are treated as going out and
        // marked 2.
        line->setNaturaleza(document->Codigo()->Codigo() == u"07" ? 1 : 2);
        for (int i = 2; i < part.size(); ++i) {
            auto serial = std::make_shared<clsSerie>();
            serial->setSerie(part[i]);
            serial->setCodigoArticulo(line->CodigoArticulo());
            auto link = std::make_shared<clsDetSerie>();
            // The serial is added to the articles' series first, and the line's link takes what
            // that add answers. The article must be set on the serial before this.
            link->setID_SERIE(documents.Articulos().Series().add(serial));
            line->ArticuloSeries()->add(link);
        }
        document->TransaccionArticulos()->add(line);
    }
    const TransaccionPtr stored = documents.add(document);
    // A refused document fails the test without stopping it, and the number tells which one it
    // was.
    EXPECT_TRUE(stored) << numero.toStdString();
    return document->CONTROL();
}

QString ExchangeTest::branchReceipt(const QString& numero, int day, const QString& paid)
{
    clsTransacciones& documents = branchDocuments();
    auto receipt = std::make_shared<clsTransaccion>();
    receipt->setCONTROL(documents.GetCorrel());
    receipt->setCodigo(documents.TipoTransacciones().Item(QStringLiteral("05")));
    receipt->setNumero(numero.rightJustified(8));
    receipt->setFecha(march(day));
    receipt->setFechaLibro(march(day));
    receipt->setCuenta(documents.Cuentas().Item(QStringLiteral("C1        ")));
    receipt->setFormaPago(documents.FormaPagos().Item(QStringLiteral("01")));
    receipt->setCodigoFlujo(documents.Flujos().Item(QStringLiteral("00")));
    receipt->setValorBruto(Currency::fromInt(10));
    auto application = std::make_shared<clsDetDocumento>();
    // The paid document must be stored already; its control key is how it is found.
    application->setNumero(documents.Item(paid));
    // Ties the application to the receipt by the key drawn above, which is why that key is set
    // before the receipt is stored.
    application->setCONTROL(receipt->CONTROL());
    application->setFecha(march(day));
    application->setValor(Currency::fromInt(10));
    receipt->TransaccionDocumentos()->add(application);
    EXPECT_TRUE(documents.add(receipt));
    return receipt->CONTROL();
}

QString ExchangeTest::exchangePath(const QDate& from, const QDate& to) const
{
    return exchange::filePath(m_branch.path(), QStringLiteral("02"), from, to);
}

QString ExchangeTest::exportBranch(const QDate& from, const QDate& to, qint32 kind)
{
    clsSincExport exporter;
    exporter.setEmpresa(m_branch.companyPtr());
    exporter.setInclRecords(kind);
    exporter.setInitDate(from);
    exporter.setEnddate(to);
    // The export ends by asking for an acknowledgement, so the answer must be queued first.
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    exporter.SincExportData();
    // Worked out from the dates by the naming rule and not reported by the exporter, so both must
    // follow the same rule.
    return exchangePath(from, to);
}

qint64 ExchangeTest::headCount(const QString& sql) const
{
    return scalar(m_head.yearConnection(), sql).toInt64();
}

qint64 ExchangeTest::branchCount(const QString& sql) const
{
    return scalar(m_branch.yearConnection(), sql).toInt64();
}

}  // namespace nv::test
