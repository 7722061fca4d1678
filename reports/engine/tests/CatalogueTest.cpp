/*
 * Checks what the report catalogue holds and how an entry is run by name. The catalogue tests
 * flatten each entry to one text line for comparison, then vary the company's facts to see which
 * layout, title or heading results. The run tests register scripted dialogs, data preparations and
 * recording components, call runReport, and read back what was recorded. The recorders keep their
 * results in static lists, because the run creates the recording objects itself.
 */
#include "platform/components/ComponentRegistry.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/tests/ReportTestSupport.h"

namespace nv::report::test {
namespace {

// An entry without an orientation of its own gives "-", kept apart from an explicit Portrait,
// which gives "P"; the table would otherwise hide the difference between the two.
QString orientationText(const std::optional<PageOrientation>& o)
{
    if (!o)
        return QStringLiteral("-");
    return *o == PageOrientation::Landscape ? QStringLiteral("L") : QStringLiteral("P");
}

// name|code|title|dialog|layout of a subject class|layout of an agent|procedure|chain|orientation
const char* const Expected[] = {
    "BalanceGeneral|501||frmdlgMeses||||-|L",
    "EstadoResultado|501||frmdlgMeses||||-|P",
    "LibroDiario|501|LIBRO AUXILIAR|frmdlgPeriodoCatalogo|rptLibroDiario|rptLibroDiario|LibroDiario|L2|-",
    "LibroBancos|501||||||-|-",
    "AuxiliarPartidas|501|AUXILIAR DE PARTIDAS|frmdlgFechaDocumentos|rptAuxiliarPartidas|rptAuxiliarPartidas|AuxiliarPartidas|P|-",
    "CatalogoCuentas|501|CATALOGO DE CUENTAS|frmdlgRangoCatalogo|rptCatalogoCuentas|rptCatalogoCuentas|CatalogoCuentas|F1|-",
    "LibroMayor|501|L I B R O   M A Y O R|frmdlgMesesCatalogo|rptLibroMayor|rptLibroMayor|LibroMayor|F1|-",
    "LibroDiarioMayor|501|L I B R O    D I A R I O    M A Y O R|frmdlgMesesCatalogo|rptLibroDiarioMayor|rptLibroDiarioMayor|LibroDiarioMayor|L2|-",
    "LibroMayorAuxiliar|501|L I B R O   D I A R I O  -   M A Y O R|frmdlgMesesCatalogo|rptLibroMayorAuxiliar|rptLibroMayorAuxiliar|LibroMayorAuxiliar|L2|-",
    "LibroCajaDiarioMayorFecha|501||||||-|-",
    "BalanceSumasSaldos|501|BALANCE DE COMPROBACION|frmdlgMesesCatalogo|rptBalanceSumasSaldos|rptBalanceSumasSaldos|BalanceSumasSaldos|F1|-",
    "BalanceSaldosCascada|501|BALANCE DE COMPROBACION|frmdlgMesesCatalogo|rptBalanceSaldosCascada|rptBalanceSaldosCascada|BalanceSaldosCascada|N|-",
    "AnexoBalance|501|ANEXO AL BALANCE|frmdlgMesesCatalogo|rptAnexoBalance|rptAnexoBalance|AnexoBalance|F1|-",
    "ComprasArticulo|507|COMPRAS POR ARTICULO|frmdlgPeriodoCuentaLineaGrupoArticulo|rptGralComprasArticulo|rptGralComprasArticulo|ComprasArticulo|ART4|-",
    "VentasArticulo|502|VENTAS POR ARTICULO|frmdlgVentasArticulo|rptVentasArticuloVendedor|rptVentasArticuloVendedor|VentasArticulo|ART4|-",
    "VentasCostosArticulo|502|VENTAS Y COSTOS POR ARTICULO|frmdlgPeriodoLineaGrupoArticuloBodegaResumen|rptVentasCostosArticulo|rptVentasCostosArticulo|VentasCostosArticulo|ART4|-",
    "VentasArticuloCuenta|502|VENTAS POR ARTICULO A CLIENTES|frmdlgPeriodoLineaGrupoArticulo|rptVentasArticuloCliente|rptVentasArticuloCliente|VentasArticuloCuenta|AC|-",
    "VentasDocumento|502|VENTAS POR DOCUMENTO|frmdlgPeriodoVendedorCuentaNRC|rptVentasDocumento|rptVentasDocumento|VentasDocumento|V|-",
    "VentasFacturacion|502|REPORTE DE FACTURACION|frmdlgPeriodoVendedorCuentaNRC|rptVentasFacturacion|rptVentasFacturacion|VentasFacturacion|V|-",
    "FacturacionTipoDoc|502|REPORTE DE FACTURACION POR TIPO DE DOCUMENTO|frmdlgPeriodoVendedorCuentaNRC|rptVentasFacturacionTipoDoc|rptVentasFacturacionTipoDoc|FacturacionTipoDoc|TD|-",
    "VentasFacturacionCobro|502|REPORTE DE FACTURACION Y COBROS POR VENDEDOR|frmdlgPeriodoVendedorBodega|rptVentasFacturacionCobro|rptVentasFacturacionCobro|VentasFacturacionCobro|FC|L",
    "AntiguedadSaldosCXC|503|ANTIGUEDAD DE SALDOS|frmdlgAntiguedadcxc|rptCXCAntiguedadSaldos|rptCXCAntiguedadSaldos|Antiguedadcxc|AGC|-",
    "CXCDocumentos|503|REPORTE DE CUENTAS POR COBRAR|frmdlgVendedorTipoCXC|rptCXCDocumentos|rptCXCDocumentos|CXCDocumentos|V|-",
    "AntiguedadSaldosCxcFecha|503||||||-|-",
    "EstadoCuentaCXC|503|ESTADO DE CUENTA|frmdlgEstadoCuentaCxc|rptCXCEstadoCuenta|rptCXCEstadoCuenta|EstadoCuentaCXC|EC|-",
    "ReporteCobros|503|REPORTE DE COBROS|frmdlgPeriodoVendedorCuenta|rptCXCCobros|rptCXCCobros|ReporteCobros|V|-",
    "SaldosMensualesCxc|503|REPORTE DE SALDOS MENSUALES|frmdlgMesCuenta|rptCXCSaldosMensuales|rptCXCSaldosMensuales|SaldosMensualesCxc|F1C|-",
    "AntiguedadSaldosCxp|504|ANTIGUEDAD DE SALDOS|frmdlgFechaCuenta|rptCXPAntiguedad|rptCXPAntiguedad|Antiguedadcxp|AGP|-",
    "EstadoCuentaCXP|504|ESTADO DE CUENTA|frmdlgPeriodoCuenta|rptCXPEstadoCuenta|rptCXPEstadoCuenta|EstadoCuentaCXP|ECP|-",
    "SaldosMensualesCxp|504|REPORTE DE SALDOS MENSUALES|frmdlgMesCuenta|rptCXCSaldosMensuales|rptCXCSaldosMensuales|SaldosMensualesCxp|F1C|-",
    "ReportePagos|504|REPORTE DE PAGOS|frmdlgPeriodoCuenta|rptCXPPagos|rptCXPPagos|ReportePagos|F1|-",
    "LibroCompras|505|LIBRO DE COMPRAS   NRC: 1234-5|frmdlgPeriodoCuenta|rptIMPComprasGrande|rptIMPCompras|LibroCompras|F1|L",
    "LibroVentasContribuyente|505|LIBRO DE VENTAS CONTRIBUYENTES     NRC: 1234-5|frmdlgPeriodoCuenta|rptIMPVentasContribuyente|rptIMPVentasContribuyenteGrande|LibroVentasContribuyente|F1|P",
    "LibroVentasConsumidor|505|LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: 1234-5|frmdlgPeriodoCuenta|rptIMPVentasConsumidor|rptIMPVentasConsumidorGrande|LibroVentasConsumidor|F1|-",
    "DetalleAnexoExportaciones|505|ANEXO AL LIBRO DE VENTAS A CONSUMIDOR FINAL    NRC: 1234-5|frmdlgPeriodoCuenta|rptIMPAnexoExportaciones|rptIMPAnexoExportaciones|DetalleAnexoExportaciones|F1|P",
    "LibroVentasContribuyenteV|505|LIBRO DE VENTAS CONTRIBUYENTES     NRC: 1234-5|frmdlgPeriodoVendedorCuenta|rptIMPVentasContribuyenteV|rptIMPVentasContribuyenteVGrande|LibroVentasContribuyenteV|VT|P",
    "LibroVentasConsumidorV|505|LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: 1234-5|frmdlgVendedor|rptIMPVentasConsumidorV|rptIMPVentasConsumidorVGrande|LibroVentasConsumidorV|VT|-",
    "DetalleVentasConsumidor|505|DETALLE VENTAS CONSUMIDOR FINAL|frmdlgPeriodoCuenta|rptIMPVentasConsumidorDetalle|rptIMPVentasConsumidorDetalle|DetalleVentasConsumidor|F1|-",
    "LibroVentasConsumidorSer|505|LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: 1234-5|frmdlgPeriodoCuenta|rptIMPVentasConsumidor|rptIMPVentasConsumidorGrande|LibroVentasConsumidorSer|F1|-",
    "LibroVentasConsumidorBod|505|LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: 1234-5|frmdlgPeriodoCuenta|rptIMPVentasConsumidor|rptIMPVentasConsumidorGrande|LibroVentasConsumidorBod|F1|-",
    "MovimientosInventario|506|MOVIMIENTOS DE INVENTARIO|frmdlgPeriodoLineaGrupoTransaccion|rptInvMovimientos|rptInvMovimientos|MovimientosInventario|A|-",
    "KardexArticulo|506|KARDEX POR ARTICULO|frmdlgPeriodoLineaGrupoArticuloBodega|rptInvKardex|rptInvKardex|KardexArticulo|B|-",
    "SaldosInventario|506|SALDOS DE INVENTARIO|frmdlgMesLineaGrupo|rptInvSaldos|rptInvSaldos|SaldosInventario|C|-",
    "ExistenciasInventario|506|EXISTENCIAS DE INVENTARIO A LA FECHA|frmdlgLineaGrupoBodega|rptInvExistencias|rptInvExistencias|ExistenciasInventario|D|-",
    "ExistenciasFecha|506|EXISTENCIAS DE INVENTARIO A LA FECHA|frmdlgFechaLineaGrupoBodega|rptInvExistenciasFecha|rptInvExistenciasFecha|ExistenciasFecha|D|-",
    "ComparacionFisicoSistema|506|COMPARACION INVENTARIO FISICO VRS SISTEMA|frmdlgMesBodega|rptInvComparacionFisicoSistema|rptInvComparacionFisicoSistema|ComparacionFisicoSistema|D|-",
    "LevantarInventario|506|REPORTE DE EXISTENCIAS PARA LA TOMA DE INVENTARIO|frmdlgBodega|rptInvLevantarInventario|rptInvLevantarInventario|LevantarInventario|D|-",
    "MaestroArticulos|507|MAESTRO DE ARTICULOS|frmdlgLineaGrupoArticulo|rptGralMaestroArticulos|rptGralMaestroArticulos|MaestroArticulos|E|-",
    "ArticulosCostoPrecio|507|MAESTRO DE ARTICULOS|frmdlgLineaGrupoArticulo|rptGralArticulosCostoPrecio|rptGralArticulosCostoPrecio|ArticulosCostoPrecio|E|-",
    "ArticulosPrecio1Impuesto|507|MAESTRO DE ARTICULOS|frmdlgLineaGrupoArticulo|rptGralArticulosPrecio1Impuesto|rptGralArticulosPrecio1Impuesto|ArticulosPrecio1Impuesto|E|-",
    "ArticulosUbicacion|507|LISTA DE ARTICULOS ORDENADOS POR UBICACION|frmdlgLineaGrupoArticulo|rptGralArticulosUbicacion|rptGralArticulosUbicacion|ArticulosUbicacion|E|-",
    "MaestroCuentas|507|MAESTRO DE CUENTAS|frmdlgTipoVendedorZona|rptGralMaestroCuentas|rptGralMaestroCuentas|MaestroCuentas|V|P",
    "ResumenFecha|502|RESUMEN DE VENTAS POR FECHA Y VENDEDOR|frmdlgRangoFecha|rptVentasResumenVendedorFecha|rptVentasResumenVendedorFecha|VentasRangoFecha|G|P",
    "ResumenVentasCosto|502|RESUMEN DE VENTAS POR FECHA Y COSTO|frmdlgRangoFecha|rptVentasResumenVentasCosto|rptVentasResumenVentasCosto|ResumenVentasCosto|F1|P",
};

// Entry i is compared with row i, so the order of the catalogue is checked along with its content:
// an entry inserted in the middle shifts each later row. A new entry needs its row at the same
// position.
TEST(ReportCatalogue, TheFiftyFourEntries)
{
    // The two companies differ only in withholding class, which is what the two layout columns
    // compare: LibroCompras gives rptIMPComprasGrande for the subject and rptIMPCompras for the
    // agent. The tax number is set because some titles carry it, as in "LIBRO DE COMPRAS   NRC:
    // 1234-5".
    CompanyFacts subject;
    subject.nrc = QStringLiteral("1234-5");
    CompanyFacts agent = subject;
    agent.withholdingClass = 2;
    const std::vector<CatalogueEntry>& catalogue = reportCatalogue();
    // An assertion that stops the test, since the loop indexes Expected by the catalogue's size
    // and a longer catalogue would read past its end.
    ASSERT_EQ(catalogue.size(), std::size(Expected));
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const CatalogueEntry& e = catalogue[i];
        // Title and layouts are asked only of Writer entries; for other kinds these fields stay
        // blank. LibroBancos thus becomes "LibroBancos|501||||||-|-", with title, dialog, both
        // layouts and procedure empty and the dashes for chain and orientation.
        const bool writer = e.kind == EntryKind::Writer;
        const QString line = QStringList{e.name,
                                         QString::number(e.code),
                                         writer ? entryTitle(e, subject) : QString(),
                                         e.dialog,
                                         writer ? entryLayout(e, subject) : QString(),
                                         writer ? entryLayout(e, agent) : QString(),
                                         e.procedure,
                                         e.chain.isEmpty() ? QStringLiteral("-") : e.chain,
                                         orientationText(e.orientation)}
                                 .join(QLatin1Char('|'));
        EXPECT_EQ(line.toStdString(), Expected[i]);
        // The chain is a short code in the table, so comparing the text alone would accept one
        // that stands for nothing. Resolving it proves that it yields at least one group.
        if (writer) {
            EXPECT_FALSE(chainGroups(e.chain).empty()) << e.name.toStdString();
        }
    }
}

TEST(ReportCatalogue, LayoutsAndTitlesFollowTheCompany)
{
    // A case names just the facts that the layouts here depend on; the others keep their defaults.
    // The two settings are text, as CompanyFacts holds them, which lets a case try values that are
    // not plain numbers.
    struct Case {
        const char* report;
        qint16 withholdingClass;
        const char* discount;
        const char* consumerBook;
        const char* layout;
    };
    // The discount setting counts by its numeric value: "1" and "01" pick the Descto layout, while
    // "2" and "uno" do not. The consumer book setting "1" picks the F1 layout for classes 1 and
    // -1, but class 3 gets the Grande layout regardless, and LibroVentasConsumidorSer keeps its
    // usual layout despite the setting. LibroCompras runs the other way round from the sales
    // books: class 0 gets Grande and class 3 the smaller name.
    const std::vector<Case> cases = {
        {"VentasArticulo", 0, "0", "0", "rptVentasArticuloVendedor"},
        {"VentasArticulo", 0, "1", "0", "rptVentasArticuloVendedorDescto"},
        {"VentasArticulo", 0, "01", "0", "rptVentasArticuloVendedorDescto"},
        {"VentasArticulo", 0, "2", "0", "rptVentasArticuloVendedor"},
        {"VentasArticulo", 0, "uno", "0", "rptVentasArticuloVendedor"},
        {"LibroVentasConsumidor", 1, "0", "0", "rptIMPVentasConsumidor"},
        {"LibroVentasConsumidor", 1, "0", "1", "rptIMPVentasConsumidorF1"},
        {"LibroVentasConsumidor", 3, "0", "1", "rptIMPVentasConsumidorGrande"},
        {"LibroVentasConsumidor", -1, "0", "1", "rptIMPVentasConsumidorF1"},
        {"LibroVentasConsumidorSer", 0, "0", "1", "rptIMPVentasConsumidor"},
        {"LibroVentasConsumidorBod", 4, "0", "1", "rptIMPVentasConsumidorGrande"},
        {"LibroCompras", 3, "0", "0", "rptIMPCompras"},
        {"LibroCompras", 0, "0", "0", "rptIMPComprasGrande"},
    };
    for (const Case& c : cases) {
        CompanyFacts facts;
        facts.withholdingClass = c.withholdingClass;
        facts.discountSetting = QString::fromLatin1(c.discount);
        facts.consumerBookSetting = QString::fromLatin1(c.consumerBook);
        // The result of findReport is dereferenced directly, so a case has to name an existing
        // entry exactly. The report and class are added to the message because several cases share
        // a report.
        EXPECT_EQ(entryLayout(*findReport(QString::fromLatin1(c.report)), facts), QString::fromLatin1(c.layout))
            << c.report << " " << c.withholdingClass;
    }
    // A legal book name of blanks falls back to the catalogue's title, but a name with text is
    // used as it stands, trailing spaces included. The legal concept travels separately and
    // becomes the writer's default text.
    const CatalogueEntry& legal = *findReport(QStringLiteral("LibroDiarioMayor"));
    CompanyFacts facts;
    facts.legalBook = QStringLiteral("   ");
    facts.legalConcept = QStringLiteral("Operaciones del dia");
    EXPECT_EQ(entryTitle(legal, facts), QStringLiteral("L I B R O    D I A R I O    M A Y O R"));
    EXPECT_EQ(writerSettings(legal, facts).defaultText, QStringLiteral("Operaciones del dia"));
    facts.legalBook = QStringLiteral("LIBRO LEGAL  ");
    EXPECT_EQ(entryTitle(legal, facts), QStringLiteral("LIBRO LEGAL  "));
    // The last day is worked out from month and year: month 3 of 2005 ends on the 31st. The
    // February cases below cover both leap rules, 2024 giving 29 and 2100 giving 28, because a
    // century year not divisible by 400 is not a leap year.
    EXPECT_EQ(statementHeading(QStringLiteral("EstadoResultado"), 3, 2005),
              QStringLiteral("Estado de resultados del 1/3/2005 al 31/3/2005"));
    EXPECT_EQ(statementHeading(QStringLiteral("BalanceGeneral"), 2, 2024), QStringLiteral("Balance General al 29 de febrero del 2024"));
    EXPECT_EQ(statementHeading(QStringLiteral("BalanceGeneral"), 2, 2100), QStringLiteral("Balance General al 28 de febrero del 2100"));
}

// Records the bag an add-on is given.
class RecordingAddon : public AddonReport {
public:
    // Static because the registered factory builds the add-on during the run, where the test has
    // no hold on the object. It keeps the last call only, since Showme clears it first.
    static inline QStringList given;
    void Showme(const std::shared_ptr<db::Connection>&, const clsParameters& parameters, qint16 destination) override
    {
        given.clear();
        // The parameter bag counts from 1, so the loop runs up to and including Count(). Order is
        // kept, which makes the expectations sensitive to the order in which the run adds its
        // parameters.
        for (int i = 1; i <= parameters.Count(); ++i)
            given << parameters.Item(i)->ParName() + QLatin1Char('=') + parameters.Item(i)->Value().textOr();
        // The destination goes last and without a name, so it appears as the bare "1" that ends
        // each expected list.
        given << QString::number(destination);
    }
};

// Holds everything a run works with, so that a test can register parts or change facts and
// afterwards look at the recorded output and the names reported as unavailable.
class CatalogueRunTest : public ReportFixture {
protected:
    ReportRegistry registry;
    ComponentRegistry components;
    RecordingOutput output;
    QStringList unavailable;
    CompanyFacts facts;

    // Overwrites three facts and leaves the rest, so a test sets facts of its own, such as the
    // working year, before calling this. The callback captures the fixture, which therefore has to
    // outlive the returned run.
    CatalogueRun run()
    {
        facts.companyName = QStringLiteral("Mi Tienda");
        facts.currencyDescription = QStringLiteral("Dolares");
        facts.ledgerLevelEnd = 3;
        return {registry, components, context(), facts, output, [this](const QString& name) { unavailable << name; }};
    }
};

// Separates three outcomes: a name that matches no entry is ignored in silence, an entry with a
// part missing is reported as unavailable, and a complete entry gets as far as its dialog.
TEST_F(CatalogueRunTest, NamesRunExactlyAndMissingPartsSayNotAvailable)
{
    int shown = 0;
    // The counter goes up when the factory is called, so it shows whether a dialog was even built,
    // not just whether it was answered.
    registry.addDialog(QStringLiteral("frmdlgPeriodoVendedorCuenta"), [&] {
        ++shown;
        auto dialog = std::make_unique<ScriptedDialog>();
        dialog->answer = 3;
        return dialog;
    });
    CatalogueRun r = run();
    // Wrong case, a space before or after, an unknown name and an empty one: the lookup neither
    // trims nor folds case, and none of these produces a message or a dialog.
    for (const char* name : {"reportecobros", " ReporteCobros", "ReporteCobros ", "NoExiste", ""})
        runReport(QString::fromLatin1(name), r);
    EXPECT_TRUE(unavailable.isEmpty());
    EXPECT_EQ(shown, 0);
    // The dialog exists, the data preparation does not.
    runReport(QStringLiteral("ReporteCobros"), r);
    // Neither the statement printer nor the add-ons are installed.
    for (const char* name : {"BalanceGeneral", "LibroBancos", "AntiguedadSaldosCxcFecha"})
        runReport(QString::fromLatin1(name), r);
    EXPECT_EQ(unavailable, (QStringList{QStringLiteral("ReporteCobros"), QStringLiteral("BalanceGeneral"),
                                        QStringLiteral("LibroBancos"), QStringLiteral("AntiguedadSaldosCxcFecha")}));
    // Still zero although the dialog of ReporteCobros is registered: the missing data preparation
    // is noticed before the dialog is built, so nobody fills in a dialog for a report that cannot
    // run.
    EXPECT_EQ(shown, 0);
    // Registered after the run object was made, yet the next call finds it, so parts are looked up
    // when a report is run and not when the run object is built.
    registry.addProcedure(QStringLiteral("ReporteCobros"),
                          [](ReportCommand&, clsParameters&, ScratchStore&) { return PreparedData{}; });
    runReport(QStringLiteral("ReporteCobros"), r);
    EXPECT_EQ(shown, 1);
    // Counted on the year's own connection, because TEMP tables cannot be seen from another one.
    EXPECT_EQ(scratchTables(*year), 0);
}

TEST_F(CatalogueRunTest, AddOnsAreGivenTheirBags)
{
    // Both add-ons record into the same static list, so each run's list has to be checked before
    // the next run replaces it.
    components.add(QStringLiteral("TQRPT16.repNVCHQLibroBancos"), [] { return std::make_unique<RecordingAddon>(); });
    components.add(QStringLiteral("TQRPT16.repNVCONCajaDiarioMayor"), [] { return std::make_unique<RecordingAddon>(); });
    CatalogueRun r = run();
    runReport(QStringLiteral("LibroBancos"), r);
    // The currency line is built from the company's currency description, "Dolares" becoming
    // "EXPRESADO EN Dolares".
    EXPECT_EQ(RecordingAddon::given, (QStringList{QStringLiteral("lblNombreEmpresa=Mi Tienda"),
                                                  QStringLiteral("lblMonedaEnCurso=EXPRESADO EN Dolares"), QStringLiteral("1")}));
    runReport(QStringLiteral("LibroCajaDiarioMayorFecha"), r);
    // This add-on gets the ledger level in place of the currency line: ledgerLevelEnd is 3, hence
    // MAYORSIZE=3. An exact list comparison also proves that no further parameter is passed.
    EXPECT_EQ(RecordingAddon::given,
              (QStringList{QStringLiteral("lblNombreEmpresa=Mi Tienda"), QStringLiteral("MAYORSIZE=3"), QStringLiteral("1")}));
}

// Records what the statement printer is asked to print.
class RecordingStatements : public StatementPrinter {
public:
    // Unlike the add-on's list this one is not cleared between calls, so it collects the
    // statements of several runs in order and a run that prints nothing shows as a missing entry.
    static inline QStringList calls;
    void PrintPreview(const QString& design, const DataLevel& rows, const QString& heading,
                      PageOrientation orientation) override
    {
        // CLEAR_EMPTY_ROW is a member and not an argument, so the run has to set it before calling
        // PrintPreview. Recording it here, with the row count last, shows that the setting arrived
        // in time.
        calls << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(design, heading)
                     .arg(orientation == PageOrientation::Landscape ? QStringLiteral("L") : QStringLiteral("P"))
                     .arg(CLEAR_EMPTY_ROW)
                     .arg(rows.rows.size());
    }
};

TEST_F(CatalogueRunTest, StatementsReadTheMonthDialogByName)
{
    // The WHERE belongs to the second SELECT only, so month 3 yields two rows and another month
    // one. The row count of 2 in the expected calls therefore proves that the dialog's month
    // reached the query.
    storeQuery(QStringLiteral("SQLRepContabBalanceGeneral"),
               QStringLiteral("SELECT '1101' AS CodigoCuenta, 'Caja' AS NombreCuenta, 10 AS Saldos, 5 AS salant "
                              "UNION ALL SELECT '2101', 'Proveedores', -3, 0 WHERE :MMES = 3"));
    components.add(QStringLiteral("KXEFD10.clsDEEFPrintEF"), [] { return std::make_unique<RecordingStatements>(); });
    // The factory captures both variables by reference, so changing them between runs changes what
    // the next dialog answers without registering it again.
    qint16 answer = 1;
    QString typed;
    registry.addDialog(QStringLiteral("frmdlgMeses"), [&] {
        auto dialog = std::make_unique<ScriptedDialog>();
        dialog->answer = answer;
        // Not in the order the dialog builds them: read by name.
        dialog->item("Etiqueta1", 2, Value(QStringLiteral("3"))).item("Encabezado", 2, Value(typed)).item("mMes", 1, Value(qint64(3)), 3);
        return dialog;
    });
    facts.clearEmptyRows = 1;
    facts.workingYear = 2026;
    CatalogueRun r = run();
    runReport(QStringLiteral("BalanceGeneral"), r);
    runReport(QStringLiteral("EstadoResultado"), r);
    // A heading left untyped is replaced by the built one, but two spaces count as typed and are
    // printed unchanged. This differs from the legal book's name, where blanks fall back to the
    // catalogue's title.
    typed = QStringLiteral("  ");
    runReport(QStringLiteral("BalanceGeneral"), r);
    // With this answer the run ends without printing, which is why four runs leave three recorded
    // calls.
    answer = 3;
    runReport(QStringLiteral("BalanceGeneral"), r);
    // Month 3 and working year 2026 give the 31 de marzo heading, and the L and P come from the
    // orientations of the two catalogue entries. The 1 after them is clearEmptyRows.
    EXPECT_EQ(RecordingStatements::calls,
              (QStringList{QStringLiteral("Balance|Balance General al 31 de marzo del 2026|L|1|2"),
                           QStringLiteral("Resultado|Estado de resultados del 1/3/2026 al 31/3/2026|P|1|2"),
                           QStringLiteral("Balance|  |L|1|2")}));
    // A dialog closed without printing is not reported as an unavailable report either.
    EXPECT_TRUE(unavailable.isEmpty());
}

}  // namespace
}  // namespace nv::report::test
