#pragma once

#include <QString>

// The names under which the windows, dialogs and processes that the menus
// open are registered in the target registry. Subsystems register the ones
// they build; the others show the placeholder.
namespace nv::target {

// Reached through the command gate, by action code.
inline const QString CreateNewYear = QStringLiteral("basMainSystem.CreateNewYear");
inline const QString CreateCompany = QStringLiteral("basMainSystem.CreateCompany");
inline const QString ChangePassword = QStringLiteral("basMainSystem.ChangePasswordCommand");
inline const QString ImportData = QStringLiteral("basMainSystem.ImportData");
inline const QString ListCuentaContable = QStringLiteral("frmListCuentaContable.ListCatalog");
inline const QString ListArticulos = QStringLiteral("frmListArticulos.ListCatalog");
inline const QString ListCuentaClientes = QStringLiteral("frmListCuentaClientes.ListCatalog");
inline const QString OpenTablas = QStringLiteral("frmOpenTablas.OpenOptions");
inline const QString ListPartidaContable = QStringLiteral("frmListPartidaContable.ListCatalog");
inline const QString ListFacturacion = QStringLiteral("frmListFacturacion.ShowMe");
inline const QString ListVentas = QStringLiteral("frmListTransaccion.ListVentas");
inline const QString ListEfectivos = QStringLiteral("frmListTransaccion.ListEfectivos");
inline const QString ListTransacciones = QStringLiteral("frmListTransaccion.ListTransacciones");
inline const QString CierreMensual = QStringLiteral("basMainSystem.CierreMensual");
inline const QString OpenEmpresa = QStringLiteral("frmOpenEmpresa.Edit");
inline const QString ListUsers = QStringLiteral("frmListUsers.ListUsers");
inline const QString RecalcularSaldos = QStringLiteral("basMainSystem.RecalcularSaldos");
inline const QString CierreContable = QStringLiteral("basMainSystem.CierreContable");
inline const QString CierreInventarios = QStringLiteral("basMainSystem.CierreInventarios");
inline const QString ActualizaMaestros = QStringLiteral("basMainSystem.ActualizaMaestros");
inline const QString GeneratePartidas = QStringLiteral("clsEstilos.GUIGeneratePartidas");
// The posting-template list, opened from the company setup window.
inline const QString ListEstilos = QStringLiteral("clsEstilos.ListEstilos");
// The statement designer, given the design ("Balance", "Resultado") in the call.
inline const QString OpenDesignEF = QStringLiteral("clsDEEFDesignEF.OpenDesignEF");
// Given the report's name in the call.
inline const QString RunReport = QStringLiteral("basReportes.RunReport");

// Opened by their menu items directly.
inline const QString ConsultaArticulo = QStringLiteral("frmDlgConsultaArticulo");
inline const QString ConsultaSeries = QStringLiteral("frmLISTSeries.ListSeries");
inline const QString LiquidacionVendedor = QStringLiteral("frmOpenLiquidacion");
inline const QString PreciosPorCuenta = QStringLiteral("frmDlgShowClienteArticuloVentas");
inline const QString ListRetaceos = QStringLiteral("frmListRetaceos");
inline const QString FacturacionCargo = QStringLiteral("frmListFacturacionCargo.ListVentas");
inline const QString ImportSucursales = QStringLiteral("clsSincronizar.IMPORTAR_REGISTROS");
inline const QString ExportSucursales = QStringLiteral("clsSincExport.SincExportDataUI");
inline const QString CierreDiario = QStringLiteral("frmdlgCierreDiario");
inline const QString ComisionesSetup = QStringLiteral("Comisiones.Configurar");
inline const QString ComisionResumenVendedor = QStringLiteral("Comisiones.ResumenVendedor");
inline const QString ComisionDetalleVendedor = QStringLiteral("Comisiones.DetalleVendedor");
inline const QString ComisionLineaPorcentaje = QStringLiteral("Comisiones.LineaPorcentaje");
inline const QString ComisionLineaPorcentajeResumen = QStringLiteral("Comisiones.LineaPorcentajeResumen");

}  // namespace nv::target
