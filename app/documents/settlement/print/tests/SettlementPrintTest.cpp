#include "app/documents/settlement/print/SettlementPrint.h"

#include "app/documents/common/DocumentPrint.h"
#include "app/documents/settlement/print/tests/PageDump.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Keeps the dump of every page model it is asked to preview.
class DumpingPrinter : public DocumentPrinter {
public:
    void printForm(const PrintedForm&) override { ++forms; }
    void previewForm(const PrintedForm&) override { ++forms; }
    void preview(clsVirtualPrinter& pages) override { previews << test::pageDump(pages); }

    int forms = 0;
    QList<QStringList> previews;
};

// A year with nothing in it, for a print that cannot read.
class EmptyYear : public YearContext {
public:
    std::shared_ptr<db::Connection> yearConnection() const override { return {}; }
    std::shared_ptr<clsUser> loggedUser() const override { return {}; }
    UserRights loggedRights() const override { return {}; }
    bool roleRefused(RoleAction, const QString&) const override { return false; }
    bool monthReadOnly(int) const override { return false; }
    bool dayClosed(const QDate&) const override { return false; }
    QList<YearCollection*> yearCollections() const override { return {}; }
};

Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// Route warehouse 03 with its salesperson and account, three articles, a
// cash account, a concept and the types of a route receipt and a route sale.
class SettlementPrintTest : public testing::Test {
protected:
    SettlementPrintTest()
    {
        m_company.storeRights({true, true, true});
        test::runScript(m_company.yearConnection(), QStringLiteral(
            "INSERT INTO Bodegas (Bodega, Nombre) VALUES ('03', 'Ruta Norte');"
            "INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('03', 'Juan Ruta');"
            "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
            " VALUES ('        03', 'Juan Ruta', 0, 0, '03', '00', '00');"
            "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES"
            " ('A1', 'Tornillo', 1, 1, 0), ('B20', 'Tuerca grande', 1, 2, 0), ('C300', 'Arandela', 1, 0.5, 0);"
            "INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'Caja General', ' ', 1);"
            "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('01', 'Cobro a clientes', 1, 1);"
            "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, AppInventarios, Gui) VALUES"
            " ('R1', 'Recibo de ruta', 1, 1, 0, 0, 2), ('V1', 'Venta de ruta', 2, 1, 0, 0, 1);"));
        documents().TipoTransacciones().Refresh();
        documents().Bodegas().Refresh();
        documents().Vendedores().Refresh();
        documents().Cuentas().Refresh();
        documents().Articulos().Refresh();
        documents().Efectivos().Refresh();
        documents().Flujos().Refresh();
        m_formerPrinter = setDocumentPrinter(m_printer);
    }
    ~SettlementPrintTest() override { setDocumentPrinter(m_formerPrinter); }

    clsAnno& year() const { return m_company.year(); }
    clsTransacciones& documents() const { return clsTransacciones::of(year()); }
    QDate day(int d = 5) const { return QDate(year().Year(), 3, d); }

    TransaccionPtr header(const QString& type, const QString& number, const QString& salesperson, const QDate& date)
    {
        auto doc = std::make_shared<clsTransaccion>();
        doc->setCONTROL(documents().GetCorrel());
        doc->setCodigo(documents().TipoTransacciones().Item(type));
        doc->setNumero(number.rightJustified(8));
        doc->setFecha(date);
        doc->setCuenta(documents().Cuentas().Item(QStringLiteral("        03")));
        doc->setVendedor(documents().Vendedores().Item(salesperson));
        doc->setFormaPago(documents().FormaPagos().Item(QStringLiteral("02")));
        doc->setBodega(documents().Bodegas().Item(QStringLiteral("03")));
        return doc;
    }

    // The settlement of 5 March as the window stores it: number "  030305".
    TransaccionPtr storeSettlement()
    {
        TransaccionPtr doc = header(QStringLiteral("87"), QStringLiteral("030305"), QStringLiteral("03"), day());
        const struct {
            const char* code;
            const char* quantity;
            const char* discount;
            double price;
        } lines[] = {{"A1", "12", "0", 1.25}, {"B20", "3", "5", 2.335}, {"C300", "1250", "12.5", 0.4}};
        for (const auto& l : lines) {
            auto line = std::make_shared<clsDetArticulo>();
            line->setCodigoArticulo(documents().Articulos().Item(QString::fromLatin1(l.code)));
            line->setBodega(doc->Bodega());
            line->setCantidad(money(l.quantity));
            line->setDescuento(money(l.discount));
            line->setPrecioVenta(l.price);
            line->setNaturaleza(2);
            doc->TransaccionArticulos()->add(line);
        }
        doc->setValorBruto(money("522.01"));
        doc->setValorDescuento(money("62.85"));
        doc->setValorExento(money("10"));
        doc->setValorImpuesto(money("59.69"));
        return documents().add(doc);
    }

    void storeReceipt(const char* number, const char* salesperson, const QDate& date, const char* amount,
                      const char* concepto)
    {
        TransaccionPtr doc = header(QStringLiteral("R1"), QString::fromLatin1(number), QString::fromLatin1(salesperson),
                                    date);
        doc->setCuentaEfectivo(documents().Efectivos().Item(QStringLiteral("01")));
        doc->setCodigoFlujo(documents().Flujos().Item(QStringLiteral("01")));
        doc->setValorBruto(money(amount));
        doc->setConcepto(QString::fromLatin1(concepto));
        ASSERT_TRUE(documents().add(doc));
    }

    // The dump of the only preview shown, its year's digits as "yyyy".
    QStringList shownDump() const
    {
        EXPECT_EQ(m_printer->previews.size(), 1);
        EXPECT_EQ(m_printer->forms, 0);
        QStringList dump = m_printer->previews.value(0);
        dump.replaceInStrings(QLatin1Char('/') + QString::number(year().Year()), QStringLiteral("/yyyy"));
        return dump;
    }

    test::TestInstallation m_installation;
    test::TestCompany m_company{m_installation};
    std::shared_ptr<DumpingPrinter> m_printer = std::make_shared<DumpingPrinter>();
    std::shared_ptr<DocumentPrinter> m_formerPrinter;
};

TEST_F(SettlementPrintTest, TheStoredDayPrintsWithItsOwnDepositsAsRecorded)
{
    TransaccionPtr settlement = storeSettlement();
    ASSERT_TRUE(settlement);
    storeReceipt("501", "03", day(), "150.5", "Cobro ruta norte");
    storeReceipt("502", "03", day(), "1200", "Deposito banco");
    storeReceipt("503", "03", day(6), "99", "Dia siguiente");
    storeReceipt("505", "03", day(4), "88", "Dia anterior");
    storeReceipt("504", "01", day(), "77", "Otro vendedor");
    TransaccionPtr sale = header(QStringLiteral("V1"), QStringLiteral("900"), QStringLiteral("03"), day());
    sale->setValorBruto(money("40"));
    ASSERT_TRUE(documents().add(sale));
    // Edits the window holds but has not saved do not print.
    settlement->TransaccionArticulos()->Item(1)->setCantidad(money("99"));
    settlement->setValorBruto(money("1"));

    previewSettlement(year(), QStringLiteral("03"), day());

    const QStringList dump = shownDump();
    const QString golden = QStringLiteral(NV_GOLDEN_DIR "/stored-day.txt");
    if (qEnvironmentVariableIsSet("NV_WRITE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((dump.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile expected(golden);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ((dump.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString(),
              QString::fromUtf8(expected.readAll()).toStdString());
}

TEST_F(SettlementPrintTest, ADayWithoutSettlementPrintsTheWarehouseAndItsDeposits)
{
    storeReceipt("501", "03", day(9), "25", "Cobro");
    previewSettlement(year(), QStringLiteral("03"), day(9), m_printer.get());
    const QStringList dump = shownDump();
    EXPECT_EQ(dump.mid(0, 4), QStringList({"720 500 [Times New Roman 12 bold] Empresa de prueba",
                                           "960 500 [Times New Roman 12 bold] LIQUIDACION POR VENDEDOR",
                                           "1200 500 [Times New Roman 12 bold] VENDEDOR:Ruta Norte",
                                           "1440 500 [Times New Roman 12 bold] FECHA:09/03/yyyy"}));
    EXPECT_TRUE(dump.contains("3120 500 [rule 10800 pen 10]"));
    EXPECT_TRUE(dump.contains("4080 6500 [Times New Roman 10] 0.00"));
    EXPECT_TRUE(dump.contains("5520 5500 [Times New Roman 10] 25.00"));
    EXPECT_EQ(dump.last(), "6000 5500 [Times New Roman 10 bold] 25.00");
}

TEST_F(SettlementPrintTest, AFailedReadIsReportedAndShowsNothing)
{
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope scope(reporter);
    EmptyYear empty;
    previewSettlement(empty, QStringLiteral("03"), day(), m_printer.get());
    EXPECT_TRUE(m_printer->previews.isEmpty());
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports()[0].number, 91);
}

}  // namespace
}  // namespace nv
