/*
 * Finds the preparation that belongs to a report key and runs it. A fixed table pairs the keys
 * with functions of one signature; PrepareReportData looks a key up there, and
 * registerReportPreparations adds one procedure per key to the registry. A registered procedure
 * goes back through PrepareReportData, so direct and registered calls take the same path. The
 * lookup and the registration both read the one table, so a new entry there serves both.
 */
#include "reports/prep/PrepareReportData.h"

#include "reports/prep/InventoryData.h"
#include "reports/prep/JournalData.h"
#include "reports/prep/LedgerData.h"
#include "reports/prep/ListsData.h"
#include "reports/prep/PurchaseSalesData.h"
#include "reports/prep/ReceivablesData.h"
#include "reports/prep/SalesSummaryData.h"
#include "reports/prep/TaxBookData.h"
#include "reports/prep/TrialBalanceData.h"
#include "runtime/NvError.h"

namespace nv::report {

namespace {

using Preparation = PreparedData (*)(ReportCommand&, clsParameters&, ScratchStore&, const PrepContext&);

// The key points to a string literal, which lives as long as the program, so an entry owns
// nothing.
struct KeyEntry {
    const char* key;
    Preparation preparation;
};

// Keys must be unique, because findKey stops at the first match and a repeated one would never be
// reached. Two keys may share a function: PartidaContable and AuxiliarPartidas both run
// AuxiliarPartidas.
const KeyEntry Keys[] = {
    {"CatalogoCuentas", &CatalogoCuentas},
    {"BalanceSumasSaldos", &BalanceSumasSaldos},
    {"BalanceSaldosCascada", &BalanceSaldosCascada},
    {"AnexoBalance", &AnexoBalance},
    {"LibroDiario", &LibroDiario},
    {"AuxiliarPartidas", &AuxiliarPartidas},
    {"LibroMayor", &LibroMayor},
    {"LibroDiarioMayor", &LibroDiarioMayor},
    {"LibroMayorAuxiliar", &LibroMayorAuxiliar},
    {"ComprasArticulo", &ComprasArticulo},
    {"VentasArticulo", &VentasArticulo},
    {"VentasCostosArticulo", &VentasCostosArticulo},
    {"VentasArticuloCuenta", &VentasArticuloCuenta},
    {"VentasDocumento", &VentasDocumento},
    {"VentasFacturacion", &VentasFacturacion},
    {"VentasFacturacionCobro", &VentasFacturacionCobro},
    {"FacturacionTipoDoc", &FacturacionTipoDoc},
    {"Antiguedadcxc", &Antiguedadcxc},
    {"EstadoCuentaCXC", &EstadoCuentaCXC},
    {"CXCDocumentos", &CXCDocumentos},
    {"ReporteCobros", &ReporteCobros},
    {"SaldosMensualesCxc", &SaldosMensualesCxc},
    {"Antiguedadcxp", &Antiguedadcxp},
    {"EstadoCuentaCXP", &EstadoCuentaCXP},
    {"SaldosMensualesCxp", &SaldosMensualesCxp},
    {"ReportePagos", &ReportePagos},
    {"PartidaContable", &AuxiliarPartidas},
    {"LibroVentasContribuyente", &LibroVentasContribuyente},
    {"LibroVentasContribuyenteV", &LibroVentasContribuyenteV},
    {"LibroCompras", &LibroCompras},
    {"LibroVentasConsumidor", &LibroVentasConsumidor},
    {"DetalleAnexoExportaciones", &DetalleAnexoExportaciones},
    {"LibroVentasConsumidorV", &LibroVentasConsumidorV},
    {"DetalleVentasConsumidor", &DetalleVentasConsumidor},
    {"LibroVentasConsumidorSer", &LibroVentasConsumidorSer},
    {"LibroVentasConsumidorBod", &LibroVentasConsumidorBod},
    {"MovimientosInventario", &MovimientosInventario},
    {"KardexArticulo", &KardexArticulo},
    {"SaldosInventario", &SaldosInventario},
    {"ExistenciasInventario", &ExistenciasInventario},
    {"ExistenciasFecha", &ExistenciasFecha},
    {"ComparacionFisicoSistema", &ComparacionFisicoSistema},
    {"LevantarInventario", &LevantarInventario},
    {"MaestroArticulos", &MaestroArticulos},
    {"ArticulosCostoPrecio", &ArticulosCostoPrecio},
    {"ArticulosPrecio1Impuesto", &ArticulosPrecio1Impuesto},
    {"ArticulosUbicacion", &ArticulosUbicacion},
    {"MaestroCuentas", &MaestroCuentas},
    {"VentasRangoFecha", &VentasRangoFecha},
    {"ResumenVentasCosto", &ResumenVentasCosto},
};

// The comparison minds letter case, so "librodiario" does not find LibroDiario. The pointer leads
// into the static table and stays valid; an unknown key gives null, which the caller has to check.
const KeyEntry* findKey(const QString& key)
{
    for (const KeyEntry& entry : Keys) {
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

}  // namespace

// An unknown key throws before the command or the scratch store is touched. The command is passed
// on by reference and a preparation may change it: LibroMayor, for one, sets NivelMayor on it, and
// the caller sees that afterwards.
PreparedData PrepareReportData(const QString& key, ReportCommand& command, clsParameters& parameters,
                               ScratchStore& scratch, const PrepContext& context)
{
    const KeyEntry* entry = findKey(key);
    if (!entry)
        throw NvError(rt::InvalidArgument, QStringLiteral("No existe la preparación de datos \"%1\"").arg(key),
                      QStringLiteral("basReportes.PrepareReportData"));
    return entry->preparation(command, parameters, scratch, context);
}

QStringList preparationKeys()
{
    QStringList keys;
    for (const KeyEntry& entry : Keys)
        keys << QString::fromLatin1(entry.key);
    return keys;
}

void registerReportPreparations(ReportRegistry& registry, PrepContextSource context)
{
    for (const QString& key : preparationKeys()) {
        // The procedure outlives this loop, so it keeps its own copies of the key and the context
        // source. The source is called at each run and not at registration, so a preparation works
        // with the tax rate and ledger levels it answers at that moment.
        registry.addProcedure(key, [key, context](ReportCommand& command, clsParameters& parameters,
                                                  ScratchStore& scratch) {
            return PrepareReportData(key, command, parameters, scratch, context());
        });
    }
    registerAccountMonthSteps(registry);
}

}  // namespace nv::report
