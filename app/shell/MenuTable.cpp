/*
 * Builds the fixed tables from which the menus, the toolbar and the pop-up menu of the lists are
 * made. Small builder functions turn each row into a MenuEntry, one function per group of menus
 * returns its rows, and makeMenus joins the groups in display order. Rows form a tree only through
 * names: a row gives its parent's name, and each parent stands before its children. Nothing is
 * executed here; a row only carries the command kind with a number, a word or a target for whoever
 * handles the choice. The tables are built on first request and then stay unchanged.
 */
#include "app/shell/MenuTable.h"

#include "app/shell/MainSystem.h"
#include "app/shell/Targets.h"

namespace nv {

namespace {

using Entry = MenuEntry;
using Command = MenuEntry::Command;

// Short names for the row flags, typed quint16 like the builders' parameters. They are bits, so a
// row can combine them, as Hidden | Disabled does.
constexpr quint16 Hidden = Entry::Hidden;
constexpr quint16 Disabled = Entry::Disabled;
constexpr quint16 Company = Entry::Company;
constexpr quint16 NoCompany = Entry::NoCompany;

// One letter per module switch keeps the rows on one line. These are masks for the switches
// argument, not row flags; both are quint16, so the compiler accepts one in the place of the other
// without a word.
constexpr quint16 A = ModuleSwitches::Accounting;
constexpr quint16 I = ModuleSwitches::Inventory;
constexpr quint16 S = ModuleSwitches::Sales;
constexpr quint16 T = ModuleSwitches::Tax;
constexpr quint16 C = ModuleSwitches::Cash;
constexpr quint16 R = ModuleSwitches::Receivables;
constexpr quint16 P = ModuleSwitches::Payables;
// The six switches from Inventory to Payables: 2 + 4 + 8 + 16 + 32 + 64 = 126. Under
// ModuleSwitches::anyOn a row with this mask matches as soon as one of the six is on.
constexpr quint16 Trade = I | S | T | C | R | P;
// Trade with Accounting, 126 + 1 = 127. ChargesInvoicing, Series and SalespersonSettlement stay
// outside, so a Core row does not match when only those are on.
constexpr quint16 Core = A | Trade;

// Captions such as "Año de Trabajo" hold letters that take two bytes in UTF-8. Decoding them as
// Latin-1 would show two wrong characters for each, so this file has to stay saved as UTF-8.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Adds the Submenu flag itself, so callers pass only the extra flags. The cast is needed because |
// yields an int, which a braced initializer refuses to narrow to quint16. The fields are filled by
// position: a change in the order of MenuEntry's members must be followed in every builder and in
// the two rows written out by hand.
Entry menu(const char* parent, const char* name, const char* caption, quint16 flags = 0, quint16 switches = 0)
{
    return {text(parent), text(name), text(caption), {}, quint16(flags | Entry::Submenu), switches, Command::None,
            0, {}};
}

// The caption "-" and the Separator flag are both set here, so a row cannot get one without the
// other. A separator takes no switches and keeps its own name like any other row.
Entry separator(const char* parent, const char* name, quint16 flags = 0)
{
    return {text(parent), text(name), QStringLiteral("-"), {}, quint16(flags | Entry::Separator), 0, Command::None,
            0, {}};
}

// For commands known by a number. Several rows may share one number and differ in commandName, as
// the rows with 405 do. Flags come before switches, so a row that needs only a module mask must
// still write 0 for the flags; leaving it out would turn the mask into flags, for example A (1)
// into whichever flag has bit 1.
Entry code(const char* parent, const char* name, const char* caption, const char* shortcut, qint16 actionCode,
           quint16 flags = 0, quint16 switches = 0, const char* commandName = "")
{
    return {text(parent), text(name), text(caption), text(shortcut), flags, switches, Command::Code, actionCode,
            text(commandName)};
}

// For commands known by a word instead of a number. The same words stand in toolbarEntries and
// contextEntries, for example "Copy" in all three tables, so a word that is renamed must be
// renamed in each of them.
Entry route(const char* parent, const char* name, const char* caption, const char* shortcut, const char* word,
            quint16 flags = 0)
{
    return {text(parent), text(name), text(caption), text(shortcut), flags, 0, Command::Route, 0, text(word)};
}

// The parameter hides the scope target inside this body. In the tables both uses work side by
// side: before :: the compiler ignores functions, so target::CierreDiario finds the scope, while
// target(...) calls this builder.
Entry target(const char* parent, const char* name, const char* caption, const char* shortcut, const QString& target,
             quint16 flags = 0, quint16 switches = 0)
{
    return {text(parent), text(name), text(caption), text(shortcut), flags, switches, Command::Target, 0, target};
}

// For commands known by the row's own name. The index goes into the field that holds the action
// code in other rows, and tells apart rows that share a name. There is no parameter for switches,
// so no module mask can be given.
Entry window(const char* parent, const char* name, const char* caption, const char* shortcut = "",
             quint16 flags = 0, qint16 index = 0)
{
    return {text(parent), text(name), text(caption), text(shortcut), flags, 0, Command::Window, index, {}};
}

// A report is a code row whose number is the report group and whose command name is the report.
// For example, group 501 with "EstadoResultado" gives Command::Code, 501, "EstadoResultado". Flags
// and switches are 0, so the conditions stand on the menus above it.
Entry report(const char* parent, const char* name, const char* caption, qint16 group, const char* reportName)
{
    return code(parent, name, caption, "", group, 0, 0, reportName);
}

// A new company can be created at any time, but a working year belongs to a company, so only the
// second row under "Crear" carries the Company flag. "Cerrar" and "Reparar" carry opposite flags,
// Company and NoCompany. The five mnuArcListArc rows have one name and differ only in their index,
// 0 to 4; a sixth recent file would need a row with index 5.
QList<Entry> fileMenu()
{
    // Shown so that companies and years can be created, opened, closed and
    // repaired from the menu: "Crear", "Abrir", "Cerrar", "Reparar" and their separator.
    return {
        menu("", "archivo", "&Archivo"),
        route("archivo", "mnuArcNuevo", "&Nuevo", "Ctrl+N", "New", Hidden),
        menu("archivo", "mnuArcCrear", "Cr&ear"),
        code("mnuArcCrear", "mnuArcCrearEmpresa", "Empresa", "", 102),
        code("mnuArcCrear", "mnuArcCrearAnno", "Año de Trabajo", "", 101, Company),
        route("archivo", "mnuArcAbrir", "&Abrir", "Ctrl+A", "Open"),
        window("archivo", "mnuArcCerrar", "&Cerrar", "", Company),
        route("archivo", "mnuArcReparar", "&Reparar Base de datos", "", "Reparar", NoCompany),
        separator("archivo", "lin2"),
        code("archivo", "mnuArcCambiarClave", "Cambiar c&lave ", "", 103, Company),
        code("archivo", "mnuArcImportar", "&Importar", "", 104, Company),
        separator("archivo", "mnuArcSeparator"),
        // The recent files: shown and enabled while they name a file.
        window("archivo", "mnuArcListArc", "", "", 0, 0),
        window("archivo", "mnuArcListArc", "", "", 0, 1),
        window("archivo", "mnuArcListArc", "", "", 0, 2),
        window("archivo", "mnuArcListArc", "", "", 0, 3),
        window("archivo", "mnuArcListArc", "", "", 0, 4),
        separator("archivo", "lin3"),
        window("archivo", "mnuArcSalir", "&Salir"),
    };
}

// The Company flag stands on the two menus, not on their items. Items carry module masks instead:
// "Maestro Articulos" has I | S = 2 + 4 = 6, which matches with either Inventory or Sales on,
// while "Opciones" and the price list by account name no module.
QList<Entry> editAndCatalogMenus()
{
    return {
        menu("", "mnuEditEdicion", "&Edicion", Company),
        route("mnuEditEdicion", "mnuEditCopiar", "&Copiar", "Ctrl+C", "Copy"),
        // The main window switches these three by the active child window and the clipboard.
        route("mnuEditEdicion", "mnuEditPegar", "&Pegar", "Ctrl+V", "Paste"),
        route("mnuEditEdicion", "mnuEditBorrar", "&Borrar", "Ctrl+D", "Delete"),

        menu("", "Catalogos", "&Catalogos", Company),
        code("Catalogos", "mnuCatCatalogoCuentas", "&Catalogo de cuentas", "F2", 201, 0, A),
        code("Catalogos", "mnuCatArticulos", "Maestro &Articulos", "F6", 202, 0, I | S),
        code("Catalogos", "mnuCatCuentas", "&Maestro Cuentas", "F7", 203, 0, Trade),
        code("Catalogos", "mnuCatOpciones", "&Opciones", "F8", 204),
        target("Catalogos", "mnuCatConsultarArticulo", "Consultar Articulo", "F5", target::ConsultaArticulo, 0, I | S),
        target("Catalogos", "mnuCatConsultaSeries", "Consulta movimiento series", "", target::ConsultaSeries, 0,
               ModuleSwitches::Series),
        // Enabled with the other catalogue items, so that their command is reachable.
        target("Catalogos", "mnuCatLiquidacionvendedor", "Liquidacion de vendedores", "", target::LiquidacionVendedor,
               Hidden, ModuleSwitches::SalespersonSettlement),
        target("Catalogos", "mnuCatListaPreciosCuenta", "Consultar precios por cuenta", "Ctrl+F6",
               target::PreciosPorCuenta),
    };
}

// Masks follow what each command touches: "Efectivo" has C | R | P = 16 + 32 + 64 = 112, and
// "Transacciones" adds Inventory and Tax for 122, leaving out Sales.
QList<Entry> movementAndToolMenus()
{
    // Number 405 serves the inventory adjustment, the annual submenu itself and its three items,
    // so its handler needs the command name as well. The two rows written out as Entry{...} are
    // combinations no builder makes: a submenu that also has a command, and a GuardedTarget, which
    // fills both the action code and the target.
    return {
        menu("", "Movimientos", "&Movimientos", Company),
        code("Movimientos", "mnuMovPartidasContables", "&Partidas Contables", "Ctrl+F2", 301, 0, A),
        code("Movimientos", "mnuMovFacturacion", "&Facturacion", "Ctrl+F3", 302, 0, S),
        code("Movimientos", "mnuMovEfectivo", "&Efectivo", "Ctrl+F4", 303, 0, C | R | P),
        code("Movimientos", "mnuMovTransacciones", "&Transacciones", "Ctrl+F5", 304, 0, I | T | C | R | P),
        target("Movimientos", "mnuMovRetaceos", "&Retaceos", "", target::ListRetaceos, Hidden | Disabled),
        target("Movimientos", "mnuMovFacturacionAjena", "Facturacion con cuenta &ajena", "", target::FacturacionCargo,
               Hidden, ModuleSwitches::ChargesInvoicing),

        menu("", "Herramientas", "&Herramientas", Company),
        code("Herramientas", "mnuHerCierreMensual", "&Cierre Mensual", "", 401, 0, Core),
        code("Herramientas", "mnuHerRecalcularSaldos", "&Recalcular Saldos", "", 404, 0, Trade),
        code("Herramientas", "mnuHerGenerarPartidas", "&Generar Partidas", "", 406, 0, A),
        code("Herramientas", "mnuHerAjusteInventarios", "&Ajuste Inventarios a inv. fisico", "", 405, Hidden, 0,
             "AjusteInventarios"),
        // Opening the submenu sends 405 without a name.
        Entry{QStringLiteral("Herramientas"), QStringLiteral("mnuHerCierreAnual"), QStringLiteral("Procesos &Anuales "),
              {}, Entry::Submenu, 0, Command::Code, 405, {}},
        code("mnuHerCierreAnual", "mnuHerCieCierreContable", "&Cierre Contable", "", 405, 0, A, "CierreContable"),
        code("mnuHerCierreAnual", "mnuHerCieTrasladoSaldos", "&Traslado Saldos", "", 405, 0, Trade, "TrasladoSaldos"),
        code("mnuHerCierreAnual", "mnuHerCieActualMaestros", "&Actualizacion de maestros", "", 405, 0, Trade,
             "ActualizaMaestros"),
        separator("Herramientas", "mnuHerSep"),
        code("Herramientas", "mnuHerUsuarios", "&Usuarios", "", 403, 0, Core),
        code("Herramientas", "mnuHerOpciones", "&Opciones", "", 402, 0, Core),
        separator("Herramientas", "mnuHerSep2"),
        target("Herramientas", "mnuHerImport", "&Importar informacion sucursales", "", target::ImportSucursales),
        target("Herramientas", "mnuHerExport", "&Exportar informacion sucursales", "", target::ExportSucursales),
        separator("Herramientas", "mnuHerSep3"),
        target("Herramientas", "mnuHerCierreDiario", "Cierre &diario", "", target::CierreDiario),
        Entry{QStringLiteral("Herramientas"), QStringLiteral("mnuHerSetupComplans"),
              QStringLiteral("Configuracion de co&misiones"), {}, 0, 0, Command::GuardedTarget, 407,
              target::ComisionesSetup},
    };
}

// Three levels deep: the accounting menu carries the module mask, its submenus r1 to r4 carry the
// Company flag, and the reports carry neither. All reports here send 501, so each report name must
// differ from the others.
QList<Entry> accountingReports()
{
    return {
        menu("Reportes", "ContabilidadGeneral", "Contabilidad General", 0, A),
        menu("ContabilidadGeneral", "r1", "&Estados Finacieros", Company),
        report("r1", "mnuRepConBalance_forma_cuenta", "Balance Forma de &Cuenta", 501, "BalanceGeneral"),
        report("r1", "mnuRepConEstado_Resultado", "&Estado de Resultado", 501, "EstadoResultado"),
        menu("ContabilidadGeneral", "r2", "&Balances de Comprobación", Company),
        report("r2", "mnuRepConBalance_Sumas_Saldos", "Balance &Sumas y Saldos", 501, "BalanceSumasSaldos"),
        report("r2", "mnuRepConBalance_saldos_mensual", "Balance Saldos &Mensual", 501, "BalanceSaldosCascada"),
        report("r2", "mnuRepConAnexos_balance", "Anexo Al Balance", 501, "AnexoBalance"),
        menu("ContabilidadGeneral", "r3", "&Libros Legales", Company),
        report("r3", "mnuRepConLibro_Mayor", "Libro &Mayor", 501, "LibroMayor"),
        report("r3", "mnuRepConLibro_caja_diario_mayor", "Libro Caja Diario Mayor", 501, "LibroDiarioMayor"),
        report("r3", "mnuRepConLibro_Mayor_auxiliar", "Libro Mayor Auxiliar", 501, "LibroMayorAuxiliar"),
        report("r3", "mnuRepConLibro_caja_diario_mayor_fecha", "Libro Caja Diario Mayor Fecha", 501,
               "LibroCajaDiarioMayorFecha"),
        menu("ContabilidadGeneral", "r4", "Libros &Auxiliares", Company),
        report("r4", "mnuRepConLibro_auxiliar", "Libro &Auxiliar", 501, "LibroDiario"),
        report("r4", "mnuRepConauxiliar_partidas", "Auxiliar de &partidas", 501, "AuxiliarPartidas"),
        report("r4", "mnuRepConCatalogoCuentas", "&Catalogo de Cuentas", 501, "CatalogoCuentas"),
        report("r4", "mnuRepConLibroBancos", "Libro de &Bancos", 501, "LibroBancos"),
    };
}

// Each menu has its own switch and its own number: Sales with 502, Receivables with 503, Payables
// with 504. The endings of the report names vary in case, as in "EstadoCuentaCXP" and
// "SaldosMensualesCxp"; QString compares case-sensitively by default, so they must be copied
// exactly.
QList<Entry> salesAndAccountReports()
{
    return {
        menu("Reportes", "mnuRepVtaReportesdeVentas", "Ventas", 0, S),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaVentasArticulo", "Ventas por Articulo", 502, "VentasArticulo"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaVentasArticuloClientes", "Ventas por Articulo a Clientes", 502,
               "VentasArticuloCuenta"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaVentasDocumento", "Ventas Por Documento", 502,
               "VentasDocumento"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaResumenFecha", "Resumen Por Fecha y vendedor", 502,
               "ResumenFecha"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaFacturacion", "Reporte de facturacion", 502,
               "VentasFacturacion"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaResumenVentaCosto", "Resumen Venta neta vrs Costo", 502,
               "ResumenVentasCosto"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaFacturacionTipoDoc", "Facturacion por tipo documento", 502,
               "FacturacionTipoDoc"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVtaVentasCostosArticulos", "Ventas por articulo vs Costos", 502,
               "VentasCostosArticulo"),
        report("mnuRepVtaReportesdeVentas", "mnuRepVenFacturacionCobro", "Ventas y cobros por vendedor/bodega", 502,
               "VentasFacturacionCobro"),

        menu("Reportes", "CuentasPorCobrar", "Cuentas por cobrar", 0, R),
        report("CuentasPorCobrar", "mnuRepCXCAntiguedadSaldosCXC", "Antiguedad de Saldos", 503, "AntiguedadSaldosCXC"),
        report("CuentasPorCobrar", "mnuRepCXCEstadoCuentaCXC", "Estados de cuenta", 503, "EstadoCuentaCXC"),
        report("CuentasPorCobrar", "mnuRepCXCReporteCobros", "Reporte de Cobros", 503, "ReporteCobros"),
        report("CuentasPorCobrar", "mnuRepCXCSaldosMensualesCxc", "Saldos Mensuales", 503, "SaldosMensualesCxc"),
        report("CuentasPorCobrar", "mnuRepCXCAntiguedadSaldosCXCFecha", "Antiguedad Saldos a fecha", 503,
               "AntiguedadSaldosCxcFecha"),
        report("CuentasPorCobrar", "mnuCXCDocumentos", "Estado documentos emitidos", 503, "CXCDocumentos"),

        menu("Reportes", "CuentasPorPagar", "Cuentas Por Pagar", 0, P),
        report("CuentasPorPagar", "MnuRepCxpAntiguedadSaldos", "Antiguedad de Saldos", 504, "AntiguedadSaldosCxp"),
        report("CuentasPorPagar", "MnuRepCxpEstadoCuenta", "Estados de cuenta", 504, "EstadoCuentaCXP"),
        report("CuentasPorPagar", "MnuRepCXPPagos", "Reporte de Pagos", 504, "ReportePagos"),
        report("CuentasPorPagar", "MnuRepCxpSaldosMensuales", "Saldos Mensuales", 504, "SaldosMensualesCxp"),
    };
}

// Numbers 505 to 507 go to tax, inventory and general reports. The captions under "Impuestos" look
// alike, so the & marks a different letter in each, among them C, o, n, V, r, t and B; a new
// caption needs a letter still free. The commission reports at the end are target rows and have no
// number.
QList<Entry> taxInventoryAndGeneralReports()
{
    return {
        menu("Reportes", "Impuestos", "&Impuestos", 0, T),
        report("Impuestos", "MnuRepImpCompras", "Libro de &Compras", 505, "LibroCompras"),
        report("Impuestos", "MnuRepImpVentasContribuyentes", "Libro Ventas C&ontribuyentes", 505,
               "LibroVentasContribuyente"),
        report("Impuestos", "MnuRepImpVentasConsumidor", "Libro Ventas Co&nsumidor", 505, "LibroVentasConsumidor"),
        report("Impuestos", "MnuRepImpDetalleConsumidor", "&Detalle Ventas Consumidor", 505, "DetalleVentasConsumidor"),
        report("Impuestos", "mnuRepImpAnexoExportaciones", "Detalle Anexo &Exportaciones", 505,
               "DetalleAnexoExportaciones"),
        separator("Impuestos", "mnuImpSep1"),
        report("Impuestos", "mnuImpVentasContribuVen", "Libro Ventas Contribuyente (&Vendedor)", 505,
               "LibroVentasContribuyenteV"),
        report("Impuestos", "mnuImpVentasConsumiVen", "Libro Ventas Consumidor (Vendedo&r)", 505,
               "LibroVentasConsumidorV"),
        separator("Impuestos", "mnuImpSep2"),
        report("Impuestos", "mnuImpVentasConsSer", "Libro Ventas Consumidor (De&tallado)", 505,
               "LibroVentasConsumidorSer"),
        report("Impuestos", "mnuImpVentasConsBod", "Libro Ventas Consumidor (&Bodega)", 505,
               "LibroVentasConsumidorBod"),

        menu("Reportes", "Inventarios", "Inventarios", 0, I),
        report("Inventarios", "mnuRepInvMovimientos", "Movimientos de Inventarios", 506, "MovimientosInventario"),
        report("Inventarios", "mnuRepInvKardex", "Kardex por articulo", 506, "KardexArticulo"),
        report("Inventarios", "mnuRepInvSaldos", "Saldos de Inventario", 506, "SaldosInventario"),
        report("Inventarios", "mnuRepInvExistencias", "Existencias de inventario", 506, "ExistenciasInventario"),
        report("Inventarios", "mnuRepInvComparacionFisicoSistema", "Comparacion Inventario Fisico/Sistema", 506,
               "ComparacionFisicoSistema"),
        report("Inventarios", "mnuRepInvLevantarInventarios", "Existencias para toma de inventarios", 506,
               "LevantarInventario"),
        report("Inventarios", "mnuRepInvExistenciaFecha", "Existencias de inventario a una fecha", 506,
               "ExistenciasFecha"),

        menu("Reportes", "mnuGenerales", "Generales", Company, Core),
        report("mnuGenerales", "mnuGralMestroCuentas", "Maestro de Cuentas", 507, "MaestroCuentas"),
        report("mnuGenerales", "mnuGralMaestroArticulos", "Maestro de Articulos", 507, "MaestroArticulos"),
        report("mnuGenerales", "mnuRepGralCostoPrecio", "Lista Articulos Costos y precios ", 507,
               "ArticulosCostoPrecio"),
        report("mnuGenerales", "mnuRepGralArtUbicacion", "Lista Articulos por ubicacion", 507, "ArticulosUbicacion"),
        report("mnuGenerales", "mnuRepGralArticulosPrecio1Impuesto", "Lista Articulos Precio #1", 507,
               "ArticulosPrecio1Impuesto"),
        report("mnuGenerales", "mnuRepGralComprasArticulo", "Compras por articulo", 507, "ComprasArticulo"),
        target("mnuGenerales", "mnuRepGralComisionResumen", "Resumen Comisiones por vendedor", "",
               target::ComisionResumenVendedor),
        target("mnuGenerales", "mnuRepGralComisionDetalle", "Detalle Comisiones por vendedor", "",
               target::ComisionDetalleVendedor),
        target("mnuGenerales", "mnuRepGralComLineayPorc", "Comisiones por linea y porcentaje ", "",
               target::ComisionLineaPorcentaje),
        target("mnuGenerales", "mnuRepGralComLineaPorcRes", "Comisiones por linea y porcentaje resumen", "",
               target::ComisionLineaPorcentajeResumen),
    };
}

QList<Entry> makeMenus()
{
    // Starts from the File rows and appends the rest, so the order of these statements is the
    // order of the table.
    QList<Entry> entries = fileMenu();
    entries << editAndCatalogMenus() << movementAndToolMenus();
    // "Reportes" is appended here because three functions supply its submenus. It has to come
    // before them to keep each parent ahead of its children.
    entries << menu("", "Reportes", "&Reportes", Company);
    entries << accountingReports() << salesAndAccountReports() << taxInventoryAndGeneralReports();
    // These rows go last, which puts "Ventanas" after the reports. The calculator's Ctrl+F1 is
    // used by no other row; a key given twice would be ambiguous in Qt.
    entries << menu("", "Ventanas", "&Ventanas", Company) << window("Ventanas", "mnuWinCascada", "Cascada")
            << window("Ventanas", "mnuWinTile", "Mosaico") << separator("Ventanas", "mnuVenSep1")
            // Shown so that the calculator and its key are reachable.
            << window("Ventanas", "mnuVenCalculadora", "Calculadora", "Ctrl+F1");
    return entries;
}

}  // namespace

// The list is built on the first call and shared afterwards, so callers may keep the reference or
// pointers to rows while the program runs.
const QList<MenuEntry>& menuEntries()
{
    static const QList<MenuEntry> entries = makeMenus();
    return entries;
}

// Each button sends a word of the kind route rows carry. The fourth field marks a separator and
// must be written as false to reach the fifth, the key. F9 stands both in the text of "Actualizar"
// and in its key field, so the two change together.
const QList<ToolbarEntry>& toolbarEntries()
{
    static const QList<ToolbarEntry> entries{
        {QStringLiteral("Adicionar"), QStringLiteral("Nuevo"), QStringLiteral("New")},
        {QStringLiteral("Abrir"), QStringLiteral("Abrir"), QStringLiteral("Open")},
        {QStringLiteral("Eliminar"), {}, QStringLiteral("Delete")},
        // The list windows' printing has no other key.
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Print"), false, QStringLiteral("Ctrl+P")},
        {QStringLiteral("Vista previa"), QStringLiteral("Vista Previa"), QStringLiteral("Preview"), false,
         QStringLiteral("Ctrl+Shift+P")},
        {{}, {}, {}, true},
        {QStringLiteral("Copiar"), QStringLiteral("Copiar una seleccion"), QStringLiteral("Copy")},
        {QStringLiteral("Pegar"), QStringLiteral("Pegar"), QStringLiteral("Paste")},
        {QStringLiteral("Filtrar"), QStringLiteral("Filtrar el despliege de datos"), QStringLiteral("Filtrar")},
        {{}, {}, {}, true},
        // Reads the active list again, with what other workstations saved since it was filled.
        {QStringLiteral("Actualizar"), QStringLiteral("Actualizar (F9)"), QStringLiteral("Refresh"), false,
         QStringLiteral("F9")},
    };
    return entries;
}

// The first text is the row's name, the last the word it sends, and they can differ:
// "PrintDocument" sends "Print", like the toolbar button. Separators are marked by the caption "-"
// and have no word, unlike the toolbar's, which use a field of their own. "Totalizar" and
// "CambiarNumero" are sent from this table alone.
const QList<ContextEntry>& contextEntries()
{
    static const QList<ContextEntry> entries{
        {QStringLiteral("New"), QStringLiteral("&Nuevo"), QStringLiteral("New")},
        {QStringLiteral("Open"), QStringLiteral("&Abrir"), QStringLiteral("Open")},
        {QStringLiteral("Delete"), QStringLiteral("&Eliminar"), QStringLiteral("Delete")},
        {QStringLiteral("PrintDocument"), QStringLiteral("&Imprimir"), QStringLiteral("Print")},
        {QStringLiteral("text"), QStringLiteral("-"), {}},
        {QStringLiteral("Copy"), QStringLiteral("&Copiar"), QStringLiteral("Copy")},
        {QStringLiteral("Paste"), QStringLiteral("&Pegar"), QStringLiteral("Paste")},
        {QStringLiteral("separador1"), QStringLiteral("-"), {}},
        {QStringLiteral("Filtrar"), QStringLiteral("&Filtrar"), QStringLiteral("Filtrar")},
        {QStringLiteral("Totalizar"), QStringLiteral("&Totalizar..."), QStringLiteral("Totalizar")},
        {QStringLiteral("mnuContextCambiarNumero"), QStringLiteral("&Cambiar Numero"), QStringLiteral("CambiarNumero")},
    };
    return entries;
}

}  // namespace nv
