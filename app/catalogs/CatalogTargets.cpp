#include "app/catalogs/CatalogTargets.h"

#include "app/catalogs/frmListArticulos.h"
#include "app/catalogs/frmListCuentaClientes.h"
#include "app/catalogs/frmOpenTablas.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/errors/DataErrors.h"

#include <QPointer>

namespace nv {

namespace {

QPointer<frmListArticulos> articleList;
QPointer<frmListCuentaClientes> accountList;
QPointer<frmOpenTablas> optionTables;

// The current year's documents; none while no company is open.
clsTransacciones* currentDocuments()
{
    const auto& anno = basMainSystem().gAnno;
    return anno ? &clsTransacciones::of(*anno) : nullptr;
}

// The one window of a list, made on first use and again after it was closed.
template <class Window>
void openList(QPointer<Window>& window)
{
    clsTransacciones* documents = currentDocuments();
    if (!documents)
        return;
    if (!window)
        window = new Window;
    window->ListCatalog(*documents);
}

}  // namespace

frmListArticulos* openArticleList()
{
    return articleList;
}

frmListCuentaClientes* openAccountList()
{
    return accountList;
}

void registerCatalogTargets()
{
    TargetRegistry& targets = targetRegistry();
    targets.add(target::ListArticulos, [](const TargetCall&) { openList(articleList); });
    targets.add(target::ListCuentaClientes, [](const TargetCall&) { openList(accountList); });
    targets.add(target::OpenTablas, [](const TargetCall& call) {
        const auto& anno = basMainSystem().gAnno;
        if (!anno)
            return;
        if (!optionTables)
            optionTables = new frmOpenTablas(call.mainWindow);
        optionTables->OpenOptions(*anno);
    });

    LookupLists& lists = lookupLists();
    lists.registerSource(QStringLiteral("Cuentas"), [](const QString&) {
        LookupRows rows;
        if (clsTransacciones* documents = currentDocuments())
            for (const PartyAccountRow& row : documents->Cuentas().ListRows())
                rows.append({row.cuenta, row.nombre.trimmed()});
        return rows;
    });
    lists.registerSource(QStringLiteral("Sucursales"), [](const QString& account) {
        LookupRows rows;
        clsTransacciones* documents = currentDocuments();
        const CuentaClientePtr owner = documents ? documents->Cuentas().Item(account) : nullptr;
        if (!owner)
            throw dataError(dataerr::RecordNotFound, QStringLiteral("basMainSystem"));
        for (const SucursalPtr& branch : *owner->Sucursales())
            if (!branch->SubCuenta().trimmed().isEmpty())
                rows.append({branch->SubCuenta(), branch->Nombre().trimmed()});
        return rows;
    });
    lists.registerSource(QStringLiteral("Articulos"), [](const QString&) {
        LookupRows rows;
        if (clsTransacciones* documents = currentDocuments())
            for (const ArticleListRow& row : documents->Articulos().ListRows())
                rows.append({row.codigo, row.nombre.trimmed()});
        return rows;
    });
}

}  // namespace nv
