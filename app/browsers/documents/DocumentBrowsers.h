#pragma once

namespace nv {

class frmListTransaccion;

// Registers the document browser's three views (menus "&Facturacion",
// "&Efectivo" and "&Transacciones"), the price history ("Consultar precios
// por cuenta") and the article lookup ("Consultar Articulo") with the command targets.
void registerDocumentBrowsers();

// The program's one document browser, made on first use; none before.
frmListTransaccion* documentBrowser();

}  // namespace nv
