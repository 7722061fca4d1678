#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/tests/ReportTestSupport.h"

#include <QFile>

namespace nv::report::test {
namespace {

// One report of each layout family over a hand-made table: the entry's own
// levels and layout, the bands compared with the family's golden dump.
struct FamilyCase {
    const char* report;
    const char* layout;
    const char* sql;
    const char* reportValue;  // "name=amount", or empty
};

const FamilyCase Families[] = {
    {"LibroDiario", "rptLibroDiario",
     "-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, IsSaldo integer, Fecha date, Partida text, "
     "TipoPartida text, Concepto text, Cargos amount, Abonos amount, Saldos amount\n"
     "SELECT * FROM (VALUES ('1101', 'Caja', 1000000, 1, '2026-03-01', '00000001', '1', 'Venta de contado del dia', 250000, 0, 1250000),"
     " ('1101', 'Caja', 1000000, 0, '2026-03-02', '00000002', '2', 'Pago', 0, 1000000, 250000),"
     " ('2101', 'Proveedores', -500000, 1, '2026-03-02', '00000002', '2', 'Pago', 1000000, 0, 500000))",
     ""},
    {"VentasFacturacion", "rptVentasFacturacion",
     "-- columns: Vendedor text, NombreVendedor text, Numero text, Fecha date, Cuenta text, Nombre text, ValorBruto amount, "
     "ValorExento amount, ValorDescuento amount, ValorImpuesto amount, Total amount, nombrefp text, TotalCO amount, TotalCRE amount\n"
     "SELECT * FROM (VALUES ('01', 'Ana', 'F1', '2026-03-01', '       101', 'Cliente Uno', 1000000, 0, 0, 130000, 1130000, 'Contado', 1130000, 0),"
     " ('01', 'Ana', 'F2', '2026-03-02', '       102', 'Cliente Dos', 2000000, 500000, 100000, 247000, 2647000, 'Credito', 0, 2647000))",
     ""},
    {"AntiguedadSaldosCXC", "rptCXCAntiguedadSaldos",
     "-- columns: Vendedor text, NombreVendedor text, Grupo1 text, Cuenta text, NombreCuenta text, Fecha date, Numero text, "
     "FPago text, Saldo30 amount, Saldo45 amount, Saldo60 amount, Saldo90 amount, Saldo120 amount, Saldo amount, Status text\n"
     "SELECT * FROM (VALUES ('01', 'Ana', '01101', '       101', 'Cliente Uno', '2026-02-01', 'F1', 'CR', 0, -150000, 0, 0, 0, -150000, 'P'),"
     " ('01', 'Ana', '01101', '       101', 'Cliente Uno', '2026-03-01', 'F2', 'CR', 100000, 0, 0, 0, 0, 100000, 'P'))",
     ""},
    {"LibroVentasContribuyente", "rptIMPVentasContribuyente",
     "-- columns: Item integer, fecha date, Numero text, Nombre text, NRC text, ValorExentoI amount, ValorGravadoI amount, "
     "ValorImpuesto amount, ValorPercepcion amount, Total amount\n"
     "SELECT * FROM (VALUES (1, '2026-03-01', 'C1', 'Cliente Uno', '12345', 0, 1000000, 130000, 0, 1130000)) WHERE 0",
     "totalgeneral=250.5"},
    {"KardexArticulo", "rptInvKardex",
     "-- columns: Bodega text, NombreBodega text, Group1 text, CodigoArticulo text, Nombre text, Fecha date, Numero text, "
     "NombreTransaccion text, CostoMes amount, SaldoAnterior quantity, Entradas quantity, Salidas quantity, SaldoActual quantity, "
     "SaldoAnteriorV amount, EntradasV amount, SalidasV amount, SaldoActualV amount\n"
     "SELECT * FROM (VALUES ('01', 'Central', '01A1', 'A1', 'Tornillo', '2026-03-01', 'E1', 'Compra', 10000, 100000, 50000, 0, 150000, 1000000, 500000, 0, 1500000),"
     " ('01', 'Central', '01A1', 'A1', 'Tornillo', '2026-03-05', 'S1', 'Venta', 10000, 150000, 0, 20000, 130000, 1500000, 0, 200000, 1300000))",
     ""},
    {"MaestroCuentas", "rptGralMaestroCuentas",
     "-- columns: Vendedor text, NombreVendedor text, NombreTipo text, Cuenta text, Nombre text, NombreComercial text, "
     "NombreZona text, DireccionCompleta text, Giro text, Telefono1 text, NRC text\n"
     "SELECT * FROM (VALUES ('01', 'Ana', 'Cliente', '       101', 'Cliente Uno', 'La Tienda', 'Centro', 'Calle 1', 'Comercio', '2222-0000', '12345'))",
     ""},
};

class FamilyBandsTest : public ReportFixture {};

TEST_F(FamilyBandsTest, EachFamilyPrintsItsGoldenBands)
{
    for (const FamilyCase& c : Families) {
        const CatalogueEntry& entry = *findReport(QString::fromLatin1(c.report));
        ReportData data;
        {
            ScratchStore scratch(*year);
            const QString table = scratch.copySql(QString::fromLatin1(c.report), QString::fromUtf8(c.sql), {});
            data = materialise(*year, chainGroups(entry.chain), {table});
        }
        if (*c.reportValue) {
            const QStringList pair = QString::fromLatin1(c.reportValue).split(QLatin1Char('='));
            data.reportValues.insert(pair.at(0), Value(*Currency::parse(pair.at(1))));
        }
        WriterSettings settings = writerSettings(entry, {});
        settings.layout = QString::fromLatin1(c.layout);
        QString bands;
        reportPages(settings, data, {}, context(), nullptr, &bands);
        const QString golden = QStringLiteral(NV_GOLDEN_DIR "/") + QString::fromLatin1(c.layout) + QStringLiteral(".txt");
        if (qEnvironmentVariableIsSet("NV_WRITE_GOLDEN")) {
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bands.toUtf8());
        }
        QFile expected(golden);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << c.layout;
        EXPECT_EQ(bands.toStdString(), QString::fromUtf8(expected.readAll()).toStdString()) << c.layout;
        EXPECT_EQ(scratchTables(*year), 0);
    }
}

}  // namespace
}  // namespace nv::report::test

namespace nv::report::test {
namespace {

TEST_F(FamilyBandsTest, TheLandscapePurchaseBookRunsOverPagesWithItsHeaderOnEach)
{
    const CatalogueEntry& entry = *findReport(QStringLiteral("LibroCompras"));
    const QString sql = QStringLiteral(
        "-- columns: Item integer, Fecha date, Numero text, NRC text, NIT text, Nombre text, ValorExentoI amount, "
        "ValorExentoE amount, ValorGravadoI amount, ValorGravadoE amount, ValorImpuesto amount, ValorPercepcion amount, "
        "Total amount, ValorSujetosExcl amount\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)\n"
        "SELECT i, '2026-03-10', 'C' || i, '12345', '06141203761013', 'Proveedor ' || i, 0, 0, i * 10000, 0, i * 1300, 0,"
        " i * 11300, 0 FROM n ORDER BY i");
    ReportData data;
    {
        ScratchStore scratch(*year);
        data = materialise(*year, chainGroups(entry.chain), {scratch.copySql(entry.procedure, sql, {})});
    }
    CompanyFacts facts;
    facts.nrc = QStringLiteral("1234-5");
    facts.withholdingClass = 3;
    LaidOutReport pages;
    reportPages(writerSettings(entry, facts), data, {}, context(), &pages);
    EXPECT_EQ(pages.orientation, PageOrientation::Landscape);
    EXPECT_EQ(pages.pageWidth, 15840);
    ASSERT_EQ(pages.pages.size(), 3u);
    const QStringList dump = dumpPages(pages).split(QLatin1Char('\n'));
    const QStringList secondPage = dump.mid(dump.indexOf(QStringLiteral("page 2/3")), 6);
    EXPECT_EQ(secondPage.join(QLatin1Char('\n')).toStdString(),
              "page 2/3\n"
              "0 1500 Mi Tienda\n"
              "280 1500 LIBRO DE COMPRAS   NRC: 1234-5\n"
              "0 14500 Página:\n"
              "0 15200 2 / 3\n"
              "1310 0 ----");
    EXPECT_TRUE(dumpPages(pages).contains(QStringLiteral("0614-120376-101-3")));
    EXPECT_TRUE(dumpPages(pages).contains(QStringLiteral("IVA Percibido")));
}

}  // namespace
}  // namespace nv::report::test
