#pragma once

namespace nv {

class frmListFacturacion;
class frmListTransaccion;

// Registers the document browser's three views (menus "&Facturacion",
// "&Efectivo" and "&Transacciones"), the invoice list that "&Facturacion"
// opens instead when the workstation's VersionList is 1, the cost-sheet list
// of the optional cost-sheet component ("&Retaceos"), the price history ("Consultar precios
// por cuenta") and the article lookup ("Consultar Articulo") with the command targets.
void registerDocumentBrowsers();

// The program's one document browser, made on first use; none before.
frmListTransaccion* documentBrowser();
// The invoice list while it is open; none before and after.
frmListFacturacion* invoiceList();

}  // namespace nv
