#pragma once

namespace nv {

class frmListArticulos;
class frmListCuentaClientes;

// Registers the article and account lists and the option tables window under
// their menu commands, and the pick lists of accounts, branches and articles.
// Call once at start.
void registerCatalogTargets();

// The open lists; none before their menu command or after they were closed.
frmListArticulos* openArticleList();
frmListCuentaClientes* openAccountList();

}  // namespace nv
