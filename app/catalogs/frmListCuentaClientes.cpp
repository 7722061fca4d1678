/*
 * Fills a list of accounts from the catalog's light rows and keeps it in step with the collection.
 * ListCatalog binds the catalog, sets the columns and calls FillList; Filter calls FillList again
 * with the conditions the user chose. Both the bulk fill and the single-row updates build their
 * rows through accountRow, so a row looks the same whichever way it arrived. Totalizar goes back
 * from the selected row keys to the accounts to add up their balances.
 */
#include "app/catalogs/frmListCuentaClientes.h"

#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/PatternFormat.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmListCuentaClientes");

// The fields the user may filter the accounts on, in the dialog's order.
const QList<FilterField>& accountFields()
{
    using K = browsers::frmdlgFilter::FieldKind;
    // Built on the first call and shared by later ones. Each entry pairs the label shown with the
    // column it filters, and the two can differ: "Fax" filters Telefono2 and "Usuario" filters
    // User.
    static const QList<FilterField> fields{
        {u"Cuenta cliente"_qs, u"Cuenta"_qs, K::Text, {}, false},
        {u"Nombre cliente"_qs, u"Nombre"_qs, K::Text, {}, false},
        {u"Nombre Comercial"_qs, u"NombreComercial"_qs, K::Text, {}, false},
        {u"Nit"_qs, u"Nit"_qs, K::Text, {}, false},
        {u"Giro"_qs, u"Giro"_qs, K::Text, {}, false},
        {u"Direccion"_qs, u"Direccion"_qs, K::Text, {}, false},
        {u"Municipio"_qs, u"Municipio"_qs, K::Text, {}, false},
        {u"Departamento"_qs, u"Departamento"_qs, K::Text, {}, false},
        {u"Telefono"_qs, u"Telefono1"_qs, K::Number, {}, false},
        {u"Fax"_qs, u"Telefono2"_qs, K::Number, {}, false},
        {u"Vendedor"_qs, u"Vendedor"_qs, K::Text, {}, false},
        {u"Tipo Cuenta"_qs, u"TipoCuenta"_qs, K::Text, {}, false},
        {u"Zona"_qs, u"Zona"_qs, K::Text, {}, false},
        {u"NRC"_qs, u"NRC"_qs, K::Text, {}, false},
        {u"Contacto"_qs, u"Contacto"_qs, K::Text, {}, false},
        {u"Taza Cero"_qs, u"TazaCero"_qs, K::Marked, {}, false},
        {u"Exento"_qs, u"Exento"_qs, K::Marked, {}, false},
        {u"Limite cliente"_qs, u"LimiteCliente"_qs, K::Number, {}, true},
        {u"Limite Proveedor"_qs, u"LimiteProveedor"_qs, K::Number, {}, true},
        {u"Saldo Cliente"_qs, u"SaldoCliente"_qs, K::Number, {}, true},
        {u"SaldoProveedor"_qs, u"SaldoProveedor"_qs, K::Number, {}, true},
        {u"Descuento"_qs, u"Descuento"_qs, K::Number, {}, true},
        {u"Lista Precios"_qs, u"ListaPrecios"_qs, K::Number, {}, false},
        {u"Usuario"_qs, u"User"_qs, K::Text, {}, false},
        {u"Fecha Edicion"_qs, u"DateEdit"_qs, K::Date, {}, false},
    };
    return fields;
}

// The cells must stay in the column order set in ListCatalog: name, account, NRC. The key comes
// from the account code, which is what lets itemChanged find the row again.
ListRow accountRow(const QString& cuenta, const QString& nombre, const QString& nrc)
{
    return {BrowserWindow::rowKey(cuenta), {nombre.trimmed(), cuenta, nrc}, false, false};
}

}  // namespace

frmListCuentaClientes::frmListCuentaClientes() : MasterListWindow(WindowName, ClipboardType,
                                                 {QStringLiteral("Cuentas"), QStringLiteral("Cuenta"), {},
                                                  {QStringLiteral("SaldoCliente"), QStringLiteral("SaldoProveedor")}})
{
    setMinimumTwips(7236, 5000);
}

void frmListCuentaClientes::ListCatalog(clsTransacciones& documents)
{
    // Binding comes first because FillList reads m_catalog.
    bind(documents);
    setWindowTitle(QStringLiteral("Catalogo de Clientes y proveedores"));
    resizeTwips(7236, 5000);
    setColumns({{u"Nombre"_qs, u"Nombre"_qs, 63, 0}, {u"Cuenta"_qs, u"Codigo"_qs, 15, 0}, {u"NRC"_qs, u"Registro"_qs, 15, 1}});
    FillList();
    showIn(basMainSystem().gMainWindow);
}

void frmListCuentaClientes::FillList(const ListFilter& filter)
{
    // The old rows go before the query runs, so if ListRows throws the list is left empty instead
    // of showing rows of the earlier filter.
    rows().setRows({});
    const std::vector<PartyAccountRow> accounts = m_catalog->ListRows(filter);
    FillProgress progress(int(accounts.size()));
    std::vector<ListRow> listed;
    listed.reserve(accounts.size());
    for (const PartyAccountRow& account : accounts) {
        listed.push_back(accountRow(account.cuenta, account.nombre, account.nrc));
        progress.step();
    }
    // The rows are gathered aside and handed over in one call, so the list is not updated once per
    // account.
    rows().setRows(std::move(listed));
}

ListRow frmListCuentaClientes::rowOf(const clsCuentaCliente& account) const
{
    return accountRow(account.Cuenta(), account.Nombre(), account.NRC());
}

// A new account gets its row even while a filter narrows the list, unlike a changed one.
void frmListCuentaClientes::itemAdded(const CuentaClientePtr& account)
{
    rows().putRow(rowOf(*account));
}

void frmListCuentaClientes::itemChanged(const CuentaClientePtr& account)
{
    // A changed account that the list does not show (a filtered fill) stays out.
    if (rows().rowOf(rowKey(account->Cuenta())) >= 0)
        rows().putRow(rowOf(*account));
}

void frmListCuentaClientes::Add()
{
    m_editor->Add();
}

void frmListCuentaClientes::Filter()
{
    // Without an answer from the dialog the optional is empty and the current rows stay as they
    // are.
    if (const std::optional<ListFilter> filter = askListFilter(this, accountFields(), WindowName))
        FillList(*filter);
}

void frmListCuentaClientes::Totalizar()
{
    Currency count;
    Currency clientes;
    Currency proveedores;
    // Works on the selected rows only. The count goes up for each selected key, the balances only
    // when the account is found: three keys with one not found give a count of 3 and the balances
    // of two accounts.
    for (const QString& key : selectedKeys()) {
        if (const CuentaClientePtr account = m_catalog->Item(recordKey(key))) {
            clientes += account->SaldoCliente();
            proveedores += account->SaldoProveedor();
        }
        count += Currency::fromInt(1);
    }
    showTotals({{2, u"Registros Totalizados: "_qs, formatByPattern(count.toString(), u"#,##0"_qs)},
                {4, u"Total Saldo Clientes"_qs, formatByPattern(clientes.toString(), u"#,##0.00"_qs)},
                {5, u"Total Saldo Proveed."_qs, formatByPattern(proveedores.toString(), u"#,##0.00"_qs)}});
}

}  // namespace nv
