#include "reports/engine/ReportCatalogue.h"

#include "platform/components/ComponentRegistry.h"
#include "platform/db/Command.h"
#include "platform/db/QueryStore.h"
#include "platform/db/UntrustedSqlScope.h"
#include "platform/errors/ReportedStep.h"

#include <QDate>

namespace nv::report {

namespace {

const QString Procedure = QStringLiteral("basReportes.RunReport");

GroupDef level(const char* name, qint16 kind, const char* sql = "", const char* relate = "", const char* where = "",
               const char* order = "")
{
    GroupDef g;
    g.group = QString::fromLatin1(name);
    g.kind = kind;
    g.sql = QString::fromLatin1(sql);
    g.relate = QString::fromLatin1(relate);
    g.where = QString::fromLatin1(where);
    g.order = QString::fromLatin1(order);
    return g;
}

GroupDef details(const char* relate = "", const char* order = "")
{
    return level("Detalles", 0, "", relate, "", order);
}

const QHash<QString, std::vector<GroupDef>>& chains()
{
    static const QHash<QString, std::vector<GroupDef>> table = {
        {QStringLiteral("L2"),
         {level("Grupo1", 2, "Select CodigoCuenta,NombreCuenta,SalAnt", "", "IsSaldo=1"), details("CodigoCuenta")}},
        {QStringLiteral("P"),
         {level("Grupo1", 2, "Select Distinct TipoPartida, NombreTipo, Partida, ConGra, fecha"), details("TipoPartida")}},
        {QStringLiteral("F1"), {details()}},
        {QStringLiteral("F1C"), {details("Cuenta")}},
        {QStringLiteral("N"), {level("Group1", 2, "Select Distinct Naturaleza "), details("Naturaleza")}},
        {QStringLiteral("ART4"),
         {level("Group3", 2, "Select Distinct CHeader, NHeader "),
          level("Group2", 2, "Select Distinct Group2, Linea, CHeader,  NombreLinea ", "CHeader"),
          level("Group1", 2, "Select Distinct Group1, Group2, Grupo, NombreGrupo ", "Group2"), details("Group1")}},
        {QStringLiteral("AC"),
         {level("Group1", 2, "Select Distinct CodigoArticulo, NombreArticulo"), details("CodigoArticulo")}},
        {QStringLiteral("V"), {level("Group1", 2, "Select Distinct Vendedor, NombreVendedor"), details("Vendedor")}},
        {QStringLiteral("VT"), {level("Group1", 2, "Select Distinct Vendedor , NombreVendedor"), details("Vendedor")}},
        {QStringLiteral("TD"), {level("Group1", 2, "Select Distinct Codigo, NombreCodigo"), details("Codigo")}},
        {QStringLiteral("FC"),
         {level("Group3", 2, "Select Distinct Vendedor, NombreVendedor "),
          level("Group2", 2, "Select Distinct Group2, Vendedor, Efectivo, NombreEfectivo ", "Vendedor"),
          level("Group1", 2, "Select Distinct Group1, Group2, Tipo, NombreTipo ", "Group2"), details("Group1")}},
        {QStringLiteral("AGC"),
         {level("Group2", 2, "Select Distinct Vendedor, NombreVendedor"),
          level("Group1", 2, "Select Distinct Grupo1, Vendedor, Cuenta , NombreCuenta", "Vendedor"), details("Grupo1")}},
        {QStringLiteral("EC"),
         // The opening heads each statement: it is the account's, one a group.
         {level("Group1", 2, "Select Distinct Cuenta , Nombre, Vendedor, NombreVendedor, Zona, NombreZona, SaldoAnterior"),
          details("Cuenta")}},
        {QStringLiteral("AGP"), {level("Group1", 2, "Select Distinct Cuenta , NombreCuenta"), details("Cuenta")}},
        {QStringLiteral("ECP"), {level("Group1", 2, "Select Distinct Cuenta , Nombre, SaldoAnterior"), details("Cuenta")}},
        {QStringLiteral("A"),
         {level("Group2", 2, "Select Distinct Bodega, NombreBodega"),
          level("Group1", 2, "Select Distinct Group1, Bodega, Codigo, NombreTransaccion", "Bodega"), details("Group1")}},
        {QStringLiteral("B"),
         {level("Group2", 2, "Select Distinct Bodega, NombreBodega"),
          level("Group1", 2, "Select Distinct Group1, Bodega, CodigoArticulo, Nombre", "Bodega"), details("Group1")}},
        {QStringLiteral("C"),
         {level("Group3", 2, "Select Distinct Bodega, NombreBodega"),
          level("Group2", 2, "Select Distinct Group2, Bodega, Linea, NombreLinea ", "Bodega"),
          level("Group1", 2, "Select Distinct group1, Group2, linea, Grupo, NombreGrupo ", "Group2"), details("Group1")}},
        {QStringLiteral("D"),
         {level("Group3", 2, "Select Distinct Bodega, NombreBodega"),
          level("Group2", 2, "Select Distinct Group2, Bodega, Linea, NombreLinea ", "Bodega"),
          level("Group1", 2, "Select Distinct group1, Group2, Grupo, NombreGrupo ", "Group2"), details("Group1")}},
        {QStringLiteral("E"),
         {level("Group2", 2, "Select Distinct Linea, NombreLinea "),
          level("Group1", 2, "Select Distinct group1, linea, Grupo, NombreGrupo ", "Linea"), details("Group1")}},
        {QStringLiteral("G"), {level("Group1", 4, "", "", "", "Grupo"), details("Grupo", "Indice")}},
    };
    return table;
}

struct Row {
    const char* name;
    qint16 code;
    const char* title;
    const char* dialog;
    const char* layout;
    const char* procedure;
    const char* chain;
};

CatalogueEntry writer(const Row& r)
{
    CatalogueEntry e;
    e.name = QString::fromLatin1(r.name);
    e.code = r.code;
    e.title = QString::fromUtf8(r.title);
    e.dialog = QString::fromLatin1(r.dialog);
    e.layout = QString::fromLatin1(r.layout);
    e.procedure = QString::fromLatin1(r.procedure);
    e.chain = QString::fromLatin1(r.chain);
    return e;
}

CatalogueEntry byClass(CatalogueEntry e, const char* agent)
{
    e.layoutRule = LayoutRule::ByClass;
    e.agentLayout = QString::fromLatin1(agent);
    e.titleRule = TitleRule::WithNrc;
    return e;
}

CatalogueEntry oriented(CatalogueEntry e, PageOrientation orientation)
{
    e.orientation = orientation;
    return e;
}

CatalogueEntry statement(const char* name, const char* design)
{
    CatalogueEntry e;
    e.name = QString::fromLatin1(name);
    e.code = 501;
    e.kind = EntryKind::Statement;
    e.dialog = QStringLiteral("frmdlgMeses");
    e.component = StatementPrinter::ComponentName;
    e.design = QString::fromLatin1(design);
    e.orientation = e.design == QLatin1String("Balance") ? PageOrientation::Landscape : PageOrientation::Portrait;
    return e;
}

CatalogueEntry addon(const char* name, qint16 code, const char* component)
{
    CatalogueEntry e;
    e.name = QString::fromLatin1(name);
    e.code = code;
    e.kind = EntryKind::Addon;
    e.component = QStringLiteral("TQRPT16.") + QString::fromLatin1(component);
    return e;
}

std::vector<CatalogueEntry> buildCatalogue()
{
    constexpr auto Landscape = PageOrientation::Landscape;
    constexpr auto Portrait = PageOrientation::Portrait;
    std::vector<CatalogueEntry> c;
    c.push_back(statement("BalanceGeneral", "Balance"));
    c.push_back(statement("EstadoResultado", "Resultado"));
    c.push_back(writer({"LibroDiario", 501, "LIBRO AUXILIAR", "frmdlgPeriodoCatalogo", "rptLibroDiario", "LibroDiario", "L2"}));
    c.push_back(addon("LibroBancos", 501, "repNVCHQLibroBancos"));
    c.push_back(writer({"AuxiliarPartidas", 501, "AUXILIAR DE PARTIDAS", "frmdlgFechaDocumentos", "rptAuxiliarPartidas",
                        "AuxiliarPartidas", "P"}));
    c.push_back(writer({"CatalogoCuentas", 501, "CATALOGO DE CUENTAS", "frmdlgRangoCatalogo", "rptCatalogoCuentas",
                        "CatalogoCuentas", "F1"}));
    c.push_back(writer({"LibroMayor", 501, "L I B R O   M A Y O R", "frmdlgMesesCatalogo", "rptLibroMayor", "LibroMayor", "F1"}));
    CatalogueEntry legal = writer({"LibroDiarioMayor", 501, "L I B R O    D I A R I O    M A Y O R", "frmdlgMesesCatalogo",
                                   "rptLibroDiarioMayor", "LibroDiarioMayor", "L2"});
    legal.titleRule = TitleRule::LegalBook;
    legal.legalConcept = true;
    c.push_back(legal);
    c.push_back(writer({"LibroMayorAuxiliar", 501, "L I B R O   D I A R I O  -   M A Y O R", "frmdlgMesesCatalogo",
                        "rptLibroMayorAuxiliar", "LibroMayorAuxiliar", "L2"}));
    c.push_back(addon("LibroCajaDiarioMayorFecha", 501, "repNVCONCajaDiarioMayor"));
    c.push_back(writer({"BalanceSumasSaldos", 501, "BALANCE DE COMPROBACION", "frmdlgMesesCatalogo", "rptBalanceSumasSaldos",
                        "BalanceSumasSaldos", "F1"}));
    c.push_back(writer({"BalanceSaldosCascada", 501, "BALANCE DE COMPROBACION", "frmdlgMesesCatalogo",
                        "rptBalanceSaldosCascada", "BalanceSaldosCascada", "N"}));
    c.push_back(writer({"AnexoBalance", 501, "ANEXO AL BALANCE", "frmdlgMesesCatalogo", "rptAnexoBalance", "AnexoBalance", "F1"}));
    c.push_back(writer({"ComprasArticulo", 507, "COMPRAS POR ARTICULO", "frmdlgPeriodoCuentaLineaGrupoArticulo",
                        "rptGralComprasArticulo", "ComprasArticulo", "ART4"}));
    CatalogueEntry sales = writer({"VentasArticulo", 502, "VENTAS POR ARTICULO", "frmdlgVentasArticulo",
                                   "rptVentasArticuloVendedor", "VentasArticulo", "ART4"});
    sales.layoutRule = LayoutRule::Discount;
    sales.agentLayout = QStringLiteral("rptVentasArticuloVendedorDescto");
    c.push_back(sales);
    c.push_back(writer({"VentasCostosArticulo", 502, "VENTAS Y COSTOS POR ARTICULO",
                        "frmdlgPeriodoLineaGrupoArticuloBodegaResumen", "rptVentasCostosArticulo", "VentasCostosArticulo",
                        "ART4"}));
    c.push_back(writer({"VentasArticuloCuenta", 502, "VENTAS POR ARTICULO A CLIENTES", "frmdlgPeriodoLineaGrupoArticulo",
                        "rptVentasArticuloCliente", "VentasArticuloCuenta", "AC"}));
    c.push_back(writer({"VentasDocumento", 502, "VENTAS POR DOCUMENTO", "frmdlgPeriodoVendedorCuentaNRC",
                        "rptVentasDocumento", "VentasDocumento", "V"}));
    c.push_back(writer({"VentasFacturacion", 502, "REPORTE DE FACTURACION", "frmdlgPeriodoVendedorCuentaNRC",
                        "rptVentasFacturacion", "VentasFacturacion", "V"}));
    c.push_back(writer({"FacturacionTipoDoc", 502, "REPORTE DE FACTURACION POR TIPO DE DOCUMENTO",
                        "frmdlgPeriodoVendedorCuentaNRC", "rptVentasFacturacionTipoDoc", "FacturacionTipoDoc", "TD"}));
    // Wide enough for a column per part of a document's total.
    c.push_back(oriented(writer({"VentasFacturacionCobro", 502, "REPORTE DE FACTURACION Y COBROS POR VENDEDOR",
                                 "frmdlgPeriodoVendedorBodega", "rptVentasFacturacionCobro", "VentasFacturacionCobro",
                                 "FC"}),
                         Landscape));
    c.push_back(writer({"AntiguedadSaldosCXC", 503, "ANTIGUEDAD DE SALDOS", "frmdlgAntiguedadcxc", "rptCXCAntiguedadSaldos",
                        "Antiguedadcxc", "AGC"}));
    c.push_back(writer({"CXCDocumentos", 503, "REPORTE DE CUENTAS POR COBRAR", "frmdlgVendedorTipoCXC", "rptCXCDocumentos",
                        "CXCDocumentos", "V"}));
    c.push_back(addon("AntiguedadSaldosCxcFecha", 503, "repNVCXCAntiguedadAFecha"));
    c.push_back(writer({"EstadoCuentaCXC", 503, "ESTADO DE CUENTA", "frmdlgEstadoCuentaCxc", "rptCXCEstadoCuenta",
                        "EstadoCuentaCXC", "EC"}));
    c.push_back(writer({"ReporteCobros", 503, "REPORTE DE COBROS", "frmdlgPeriodoVendedorCuenta", "rptCXCCobros",
                        "ReporteCobros", "V"}));
    c.push_back(writer({"SaldosMensualesCxc", 503, "REPORTE DE SALDOS MENSUALES", "frmdlgMesCuenta", "rptCXCSaldosMensuales",
                        "SaldosMensualesCxc", "F1C"}));
    c.push_back(writer({"AntiguedadSaldosCxp", 504, "ANTIGUEDAD DE SALDOS", "frmdlgFechaCuenta", "rptCXPAntiguedad",
                        "Antiguedadcxp", "AGP"}));
    c.push_back(writer({"EstadoCuentaCXP", 504, "ESTADO DE CUENTA", "frmdlgPeriodoCuenta", "rptCXPEstadoCuenta",
                        "EstadoCuentaCXP", "ECP"}));
    c.push_back(writer({"SaldosMensualesCxp", 504, "REPORTE DE SALDOS MENSUALES", "frmdlgMesCuenta", "rptCXCSaldosMensuales",
                        "SaldosMensualesCxp", "F1C"}));
    c.push_back(writer({"ReportePagos", 504, "REPORTE DE PAGOS", "frmdlgPeriodoCuenta", "rptCXPPagos", "ReportePagos", "F1"}));
    c.push_back(oriented(byClass(writer({"LibroCompras", 505, "LIBRO DE COMPRAS   NRC: ", "frmdlgPeriodoCuenta",
                                         "rptIMPComprasGrande", "LibroCompras", "F1"}),
                                 "rptIMPCompras"),
                         Landscape));
    c.push_back(oriented(byClass(writer({"LibroVentasContribuyente", 505, "LIBRO DE VENTAS CONTRIBUYENTES     NRC: ",
                                         "frmdlgPeriodoCuenta", "rptIMPVentasContribuyente", "LibroVentasContribuyente",
                                         "F1"}),
                                 "rptIMPVentasContribuyenteGrande"),
                         Portrait));
    CatalogueEntry consumer = byClass(writer({"LibroVentasConsumidor", 505, "LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: ",
                                              "frmdlgPeriodoCuenta", "rptIMPVentasConsumidor", "LibroVentasConsumidor", "F1"}),
                                      "rptIMPVentasConsumidorGrande");
    consumer.layoutRule = LayoutRule::ConsumerBook;
    consumer.settingLayout = QStringLiteral("rptIMPVentasConsumidorF1");
    c.push_back(consumer);
    CatalogueEntry annex = oriented(writer({"DetalleAnexoExportaciones", 505,
                                            "ANEXO AL LIBRO DE VENTAS A CONSUMIDOR FINAL    NRC: ", "frmdlgPeriodoCuenta",
                                            "rptIMPAnexoExportaciones", "DetalleAnexoExportaciones", "F1"}),
                                    Portrait);
    annex.titleRule = TitleRule::WithNrc;
    c.push_back(annex);
    c.push_back(oriented(byClass(writer({"LibroVentasContribuyenteV", 505, "LIBRO DE VENTAS CONTRIBUYENTES     NRC: ",
                                         "frmdlgPeriodoVendedorCuenta", "rptIMPVentasContribuyenteV",
                                         "LibroVentasContribuyenteV", "VT"}),
                                 "rptIMPVentasContribuyenteVGrande"),
                         Portrait));
    c.push_back(byClass(writer({"LibroVentasConsumidorV", 505, "LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: ", "frmdlgVendedor",
                                "rptIMPVentasConsumidorV", "LibroVentasConsumidorV", "VT"}),
                        "rptIMPVentasConsumidorVGrande"));
    c.push_back(writer({"DetalleVentasConsumidor", 505, "DETALLE VENTAS CONSUMIDOR FINAL", "frmdlgPeriodoCuenta",
                        "rptIMPVentasConsumidorDetalle", "DetalleVentasConsumidor", "F1"}));
    c.push_back(byClass(writer({"LibroVentasConsumidorSer", 505, "LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: ",
                                "frmdlgPeriodoCuenta", "rptIMPVentasConsumidor", "LibroVentasConsumidorSer", "F1"}),
                        "rptIMPVentasConsumidorGrande"));
    c.push_back(byClass(writer({"LibroVentasConsumidorBod", 505, "LIBRO DE VENTAS CONSUMIDOR FINAL     NRC: ",
                                "frmdlgPeriodoCuenta", "rptIMPVentasConsumidor", "LibroVentasConsumidorBod", "F1"}),
                        "rptIMPVentasConsumidorGrande"));
    c.push_back(writer({"MovimientosInventario", 506, "MOVIMIENTOS DE INVENTARIO", "frmdlgPeriodoLineaGrupoTransaccion",
                        "rptInvMovimientos", "MovimientosInventario", "A"}));
    c.push_back(writer({"KardexArticulo", 506, "KARDEX POR ARTICULO", "frmdlgPeriodoLineaGrupoArticuloBodega", "rptInvKardex",
                        "KardexArticulo", "B"}));
    c.push_back(writer({"SaldosInventario", 506, "SALDOS DE INVENTARIO", "frmdlgMesLineaGrupo", "rptInvSaldos",
                        "SaldosInventario", "C"}));
    c.push_back(writer({"ExistenciasInventario", 506, "EXISTENCIAS DE INVENTARIO A LA FECHA", "frmdlgLineaGrupoBodega",
                        "rptInvExistencias", "ExistenciasInventario", "D"}));
    c.push_back(writer({"ExistenciasFecha", 506, "EXISTENCIAS DE INVENTARIO A LA FECHA", "frmdlgFechaLineaGrupoBodega",
                        "rptInvExistenciasFecha", "ExistenciasFecha", "D"}));
    c.push_back(writer({"ComparacionFisicoSistema", 506, "COMPARACION INVENTARIO FISICO VRS SISTEMA", "frmdlgMesBodega",
                        "rptInvComparacionFisicoSistema", "ComparacionFisicoSistema", "D"}));
    c.push_back(writer({"LevantarInventario", 506, "REPORTE DE EXISTENCIAS PARA LA TOMA DE INVENTARIO", "frmdlgBodega",
                        "rptInvLevantarInventario", "LevantarInventario", "D"}));
    c.push_back(writer({"MaestroArticulos", 507, "MAESTRO DE ARTICULOS", "frmdlgLineaGrupoArticulo", "rptGralMaestroArticulos",
                        "MaestroArticulos", "E"}));
    c.push_back(writer({"ArticulosCostoPrecio", 507, "MAESTRO DE ARTICULOS", "frmdlgLineaGrupoArticulo",
                        "rptGralArticulosCostoPrecio", "ArticulosCostoPrecio", "E"}));
    c.push_back(writer({"ArticulosPrecio1Impuesto", 507, "MAESTRO DE ARTICULOS", "frmdlgLineaGrupoArticulo",
                        "rptGralArticulosPrecio1Impuesto", "ArticulosPrecio1Impuesto", "E"}));
    c.push_back(writer({"ArticulosUbicacion", 507, "LISTA DE ARTICULOS ORDENADOS POR UBICACION", "frmdlgLineaGrupoArticulo",
                        "rptGralArticulosUbicacion", "ArticulosUbicacion", "E"}));
    c.push_back(oriented(writer({"MaestroCuentas", 507, "MAESTRO DE CUENTAS", "frmdlgTipoVendedorZona",
                                 "rptGralMaestroCuentas", "MaestroCuentas", "V"}),
                         Portrait));
    c.push_back(oriented(writer({"ResumenFecha", 502, "RESUMEN DE VENTAS POR FECHA Y VENDEDOR", "frmdlgRangoFecha",
                                 "rptVentasResumenVendedorFecha", "VentasRangoFecha", "G"}),
                         Portrait));
    c.push_back(oriented(writer({"ResumenVentasCosto", 502, "RESUMEN DE VENTAS POR FECHA Y COSTO", "frmdlgRangoFecha",
                                 "rptVentasResumenVentasCosto", "ResumenVentasCosto", "F1"}),
                         Portrait));
    return c;
}

// The settings the company keeps as text: only a number equal to 1 counts.
bool settingIsOne(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value == 1.0;
}

const char* const MonthNames[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                  "agosto", "septiembre", "octubre", "noviembre", "diciembre"};

int lastDay(int month, int year)
{
    return QDate(year, month, 1).daysInMonth();
}

QString itemText(const clsParameters& parameters, const char* name)
{
    const ParameterRef item = parameters.Item(QString::fromLatin1(name));
    return item ? item->Value().textOr() : QString();
}

QString dialogTitle(const CatalogueEntry& entry, const CatalogueRun& run)
{
    if (!run.name.isEmpty())
        return run.name;
    const QString title = entryTitle(entry, run.facts).simplified();
    return title.isEmpty() ? entry.name : title;
}

QString documentNameOf(const CatalogueEntry& entry, const CatalogueRun& run)
{
    return run.documentName.isEmpty() ? dialogTitle(entry, run) : run.documentName;
}

// One statement from what its dialog holds, with the dialog still open.
void printStatement(const CatalogueEntry& entry, const CatalogueRun& run, StatementPrinter& printer,
                    const clsParameters& items)
{
    const ParameterRef month = items.Item(QStringLiteral("mMes"));
    runReported(Procedure, [&] {
        ReportCommand command;
        command.append({QStringLiteral("mMes"), 3, 0, month ? month->Value() : Value(0)});
        QString heading = itemText(items, "Encabezado");
        if (heading.isEmpty())
            heading = statementHeading(entry.name, itemText(items, "Etiqueta1").toInt(), run.facts.workingYear);
        const QString sql = db::QueryStore(*run.context.year, db::QueryStore::Layout::DataFile)
                                .sqlText(QStringLiteral("SQLRepContabBalanceGeneral"));
        const DataLevel level = [&] {
            const db::UntrustedSqlScope limits(*run.context.year);
            return readLevel(command.bound(*run.context.year, sql), QStringLiteral("Detalles"));
        }();
        printer.CLEAR_EMPTY_ROW = run.facts.clearEmptyRows;
        printer.companyName = run.context.companyName;
        printer.documentName = reportDocumentName(documentNameOf(entry, run), items, run.facts.workingYear);
        printer.PrintPreview(entry.design, level, heading, *entry.orientation);
    });
}

void runStatement(const CatalogueEntry& entry, CatalogueRun& run)
{
    std::unique_ptr<QObject> component = run.components.create(entry.component);
    auto* printer = dynamic_cast<StatementPrinter*>(component.get());
    std::unique_ptr<ReportDialog> dialog = run.registry.dialog(entry.dialog);
    if (!printer || !dialog) {
        run.notAvailable(entry.name);
        return;
    }
    dialog->setTitle(dialogTitle(entry, run));
    dialog->showModal([&] {
        if (dialog->choice() == 1)
            printStatement(entry, run, *printer, dialog->Parameters());
    });
}

void runAddon(const CatalogueEntry& entry, CatalogueRun& run)
{
    std::unique_ptr<QObject> component = run.components.create(entry.component);
    auto* addonReport = dynamic_cast<AddonReport*>(component.get());
    if (!addonReport) {
        run.notAvailable(entry.name);
        return;
    }
    clsParameters bag;
    const qint16 nameType = entry.name == QLatin1String("LibroBancos") ? 1 : 129;
    bag.add(bag.CreateParameter(QStringLiteral("lblNombreEmpresa"), nameType, Value(run.facts.companyName), 0, {}, 0));
    if (entry.name == QLatin1String("LibroBancos"))
        bag.add(bag.CreateParameter(QStringLiteral("lblMonedaEnCurso"), 1,
                                    Value(QStringLiteral("EXPRESADO EN ") + run.facts.currencyDescription), 0, {}, 0));
    if (entry.name == QLatin1String("LibroCajaDiarioMayorFecha"))
        bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, Value(qint64(run.facts.ledgerLevelEnd)), 0, {}, 0));
    addonReport->setDocumentName(documentNameOf(entry, run));
    runReported(Procedure, [&] { addonReport->Showme(run.context.year, bag, 1); });
}

}  // namespace

const std::vector<CatalogueEntry>& reportCatalogue()
{
    static const std::vector<CatalogueEntry> catalogue = buildCatalogue();
    return catalogue;
}

const CatalogueEntry* findReport(const QString& name)
{
    for (const CatalogueEntry& entry : reportCatalogue()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::vector<GroupDef> chainGroups(const QString& chain)
{
    return chains().value(chain);
}

QString entryTitle(const CatalogueEntry& entry, const CompanyFacts& facts)
{
    switch (entry.titleRule) {
    case TitleRule::WithNrc: return entry.title + facts.nrc;
    case TitleRule::LegalBook: return facts.legalBook.trimmed().isEmpty() ? entry.title : facts.legalBook;
    case TitleRule::Fixed: break;
    }
    return entry.title;
}

QString entryLayout(const CatalogueEntry& entry, const CompanyFacts& facts)
{
    const bool agent = facts.withholdingClass >= 2;
    switch (entry.layoutRule) {
    case LayoutRule::Fixed: return entry.layout;
    case LayoutRule::ByClass: return agent ? entry.agentLayout : entry.layout;
    case LayoutRule::Discount: return settingIsOne(facts.discountSetting) ? entry.agentLayout : entry.layout;
    case LayoutRule::ConsumerBook:
        if (agent)
            return entry.agentLayout;
        return settingIsOne(facts.consumerBookSetting) ? entry.settingLayout : entry.layout;
    }
    return entry.layout;
}

WriterSettings writerSettings(const CatalogueEntry& entry, const CompanyFacts& facts)
{
    WriterSettings s;
    s.title = entryTitle(entry, facts);
    s.layout = entryLayout(entry, facts);
    s.procedure = entry.procedure;
    s.groups = chainGroups(entry.chain);
    s.orientation = entry.orientation.value_or(PageOrientation::Portrait);
    if (entry.legalConcept)
        s.defaultText = facts.legalConcept;
    return s;
}

QStringList catalogueLayouts()
{
    QStringList layouts;
    for (const CatalogueEntry& e : reportCatalogue()) {
        for (const QString& name : {e.layout, e.agentLayout, e.settingLayout}) {
            if (e.kind == EntryKind::Writer && !name.isEmpty() && !layouts.contains(name))
                layouts << name;
        }
    }
    return layouts;
}

QString monthName(int month)
{
    return month < 1 || month > 12 ? QString() : QString::fromLatin1(MonthNames[month - 1]);
}

QString statementHeading(const QString& reportName, int month, int year)
{
    if (month < 1 || month > 12)
        return {};
    const int day = lastDay(month, year);
    if (reportName == QLatin1String("BalanceGeneral"))
        return QStringLiteral("Balance General al %1 de %2 del %3")
            .arg(day)
            .arg(monthName(month))
            .arg(year);
    return QStringLiteral("Estado de resultados del 1/%1/%2 al %3/%1/%2").arg(month).arg(year).arg(day);
}

void runReport(const QString& name, CatalogueRun& run)
{
    const CatalogueEntry* entry = findReport(name);
    if (!entry)
        return;
    if (entry->kind == EntryKind::Statement) {
        runStatement(*entry, run);
        return;
    }
    if (entry->kind == EntryKind::Addon) {
        runAddon(*entry, run);
        return;
    }
    const ReportProcedure* procedure = run.registry.procedure(entry->procedure);
    if (!procedure || !run.registry.hasDialog(entry->dialog)) {
        run.notAvailable(entry->name);
        return;
    }
    std::unique_ptr<ReportDialog> dialog = run.registry.dialog(entry->dialog);
    dialog->setTitle(dialogTitle(*entry, run));
    WriterSettings settings = writerSettings(*entry, run.facts);
    settings.name = documentNameOf(*entry, run);
    executeReport(settings, *dialog, *procedure, run.context, run.output, nullptr,
                  run.registry.programStep(entry->procedure));
}

ReportRegistry& reportRegistry()
{
    static ReportRegistry registry;
    return registry;
}

}  // namespace nv::report
