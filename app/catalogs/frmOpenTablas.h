#pragma once

#include "app/shell/ListWindow.h"
#include "controls/lists/ShownVersions.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QTabBar;
class QTreeWidget;

namespace nv {

class CatalogDialog;
class clsAnno;
class clsBodegas;
class clsCollTipoCuenta;
class clsEfectivos;
class clsEstilos;
class clsFlujos;
class clsFormaPagos;
class clsGrupos;
class clsLineas;
class clsMarcas;
class clsTipoCuentaClientes;
class clsTipoTransacciones;
class clsVendedores;
class clsZonas;

// "OPCIONES ": the twelve small tables of a working year, one per tab, listed
// by code and name. "Adicionar", "Editar" and "Eliminar" hand the selected
// table's entry to its catalog dialog, which checks, asks and writes; the
// list is filled again after every call, whatever the dialog did.
// "Cerrar" (and Esc) hide the window, which keeps its tab for the next call
// and lists it anew then, from the year given; the close box ends it with its
// dialogs, and so does closing the company (the next company's window opens
// on the first tab). Refresh lists
// the selected table again, as after an import.
class frmOpenTablas : public QDialog, public RefreshingWindow {
    Q_OBJECT
public:
    explicit frmOpenTablas(QWidget* parent = nullptr);
    ~frmOpenTablas() override;

    // Takes the year's tables (and the company's posting templates) and shows
    // the window modally; returns when the user leaves it.
    void OpenOptions(clsAnno& xAnno);
    void Refresh() override;

    // The tables of the year given last, by the names the window knows them.
    QPointer<clsEfectivos> oEfectivos;
    QPointer<clsVendedores> oVendedores;
    QPointer<clsBodegas> oBodegas;
    QPointer<clsFormaPagos> oFormaPagos;
    QPointer<clsTipoTransacciones> oTipotransacciones;
    QPointer<clsFlujos> oFlujos;
    QPointer<clsZonas> oZonas;
    QPointer<clsMarcas> oMarcas;
    QPointer<clsGrupos> oGrupos;
    QPointer<clsLineas> oLineas;
    QPointer<clsTipoCuentaClientes> oTipoCtaClientes;
    QPointer<clsCollTipoCuenta> oTipos;
    std::shared_ptr<clsEstilos> oEstilos;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Table;

    const Table* selectedTable() const;
    // The code of the selected row; none without a selected row.
    std::optional<QString> selectedCode() const;
    QStringList listedCodes() const;
    void fillList();
    // "Editar" and "Eliminar" on the entry of `code`, when its row still shows
    // what is stored and its record did not move since the list showed it.
    void editAsShown(CatalogDialog& dialog, const QString& code);
    void removeAsShown(CatalogDialog& dialog, const QString& code);
    // Runs `call` on the selected table's dialog, then fills the list again.
    void withDialog(const std::function<void(CatalogDialog& dialog)>& call);

    QList<Table> m_tables;
    QTabBar* m_tabs;
    QTreeWidget* m_list;
    ShownVersions m_versions;
    bool m_closedByBox = false;
};

}  // namespace nv
