#include "app/catalogs/frmOpenTablas.h"

#include "app/catalogs/LedgerCatalogDialogs.h"
#include "app/catalogs/SmallCatalogDialogs.h"
#include "app/catalogs/frmOpenTipoTransacciones.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/MenuKeyPassage.h"
#include "controls/widgets/TabKeys.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

// One tab: its caption, the key the buttons dispatch by, the rows of its
// table and its dialog (made on first use), given the table before each call.
struct frmOpenTablas::Table {
    QString caption;
    QString key;
    std::function<QList<std::pair<QString, QString>>()> rows;
    std::function<CatalogDialog&()> dialog;
    std::function<DataCollection*()> collection;
};

namespace {

template <class Coll, class Code, class Name>
std::function<QList<std::pair<QString, QString>>()> rowsOf(const QPointer<Coll>& table, Code code, Name name)
{
    return [&table, code, name] {
        QList<std::pair<QString, QString>> rows;
        if (table)
            for (const auto& entry : *table)
                rows.append({(entry.get()->*code)(), (entry.get()->*name)()});
        return rows;
    };
}

template <class Coll>
std::function<DataCollection*()> collectionOf(const QPointer<Coll>& table)
{
    return [&table]() -> DataCollection* { return table.data(); };
}

template <class Dialog, class Coll>
std::function<CatalogDialog&()> dialogOf(QWidget* owner, const QPointer<Coll>& table,
                                          std::function<void(Dialog&)> alsoGive = {})
{
    auto made = std::make_shared<QPointer<Dialog>>();
    return [owner, &table, made, alsoGive]() -> CatalogDialog& {
        if (!*made)
            *made = new Dialog(owner);
        Dialog& dialog = **made;
        if (!table)
            throw NvError::runtime(rt::ObjectNotSet, owner->objectName());
        dialog.setCollection(*table);
        if (alsoGive)
            alsoGive(dialog);
        return dialog;
    };
}

}  // namespace

frmOpenTablas::frmOpenTablas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpenTablas"));
    setWindowTitle(QStringLiteral("OPCIONES "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    m_tables = {
        {QStringLiteral("Transacciones"), QStringLiteral("Transacciones"),
         rowsOf(oTipotransacciones, &clsTipoTransaccion::Codigo, &clsTipoTransaccion::Nombre),
         dialogOf<frmOpenTipoTransacciones>(this, oTipotransacciones,
                                            std::function<void(frmOpenTipoTransacciones&)>(
                                                [this](frmOpenTipoTransacciones& d) { d.setEstilos(oEstilos); })),
         collectionOf(oTipotransacciones)},
        {QStringLiteral("Efectivos"), QStringLiteral("Efectivos"),
         rowsOf(oEfectivos, &clsEfectivo::Efectivo, &clsEfectivo::Nombre),
         dialogOf<frmOpenEfectivos>(this, oEfectivos), collectionOf(oEfectivos)},
        {QStringLiteral("Vendedores"), QStringLiteral("Vendedores"),
         rowsOf(oVendedores, &clsVendedor::Vendedor, &clsVendedor::Nombre),
         dialogOf<frmOpenVendedores>(this, oVendedores), collectionOf(oVendedores)},
        {QStringLiteral("Bodegas"), QStringLiteral("Bodegas"), rowsOf(oBodegas, &clsBodega::Bodega, &clsBodega::Nombre),
         dialogOf<frmOPenBodegas>(this, oBodegas), collectionOf(oBodegas)},
        {QStringLiteral("Forma Pago"), QStringLiteral("FormaPagos"),
         rowsOf(oFormaPagos, &clsFormaPago::FormaPago, &clsFormaPago::Nombre),
         dialogOf<frmOpenFormaPagos>(this, oFormaPagos), collectionOf(oFormaPagos)},
        {QStringLiteral("Flujos"), QStringLiteral("Flujos"), rowsOf(oFlujos, &clsFlujo::Flujo, &clsFlujo::Nombre),
         dialogOf<frmOpenFlujos>(this, oFlujos), collectionOf(oFlujos)},
        {QStringLiteral("Zonas"), QStringLiteral("Zonas"), rowsOf(oZonas, &clsZona::Zona, &clsZona::Nombre),
         dialogOf<frmOpenZonas>(this, oZonas), collectionOf(oZonas)},
        {QStringLiteral("Marcas"), QStringLiteral("Marcas"), rowsOf(oMarcas, &clsMarca::Marca, &clsMarca::Nombre),
         dialogOf<frmOpenMarcas>(this, oMarcas), collectionOf(oMarcas)},
        {QStringLiteral("Grupos"), QStringLiteral("Grupos"), rowsOf(oGrupos, &clsGrupo::Grupo, &clsGrupo::Nombre),
         dialogOf<frmOpenGrupos>(this, oGrupos), collectionOf(oGrupos)},
        {QStringLiteral("Lineas"), QStringLiteral("Lineas"), rowsOf(oLineas, &clsLinea::Linea, &clsLinea::Nombre),
         dialogOf<frmOpenLineas>(this, oLineas), collectionOf(oLineas)},
        {QStringLiteral("Tipo Clientes"), QStringLiteral("TipoCtaClientes"),
         rowsOf(oTipoCtaClientes, &clsTipoCuentaCliente::TipoCuenta, &clsTipoCuentaCliente::Nombre),
         dialogOf<frmOpenTipoCtaClientes>(this, oTipoCtaClientes), collectionOf(oTipoCtaClientes)},
        {QStringLiteral("Tipos Cuentas"), QStringLiteral("Tipos"),
         rowsOf(oTipos, &clsItemTipoCuenta::TipoCuenta, &clsItemTipoCuenta::Descripcion),
         dialogOf<frmOpenTipos>(this, oTipos), collectionOf(oTipos)},
    };

    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    for (const Table& table : m_tables)
        m_tabs->setTabData(m_tabs->addTab(table.caption), table.key);
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { runGuarded(objectName(), [this] { fillList(); }); });

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Descripcion")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnWidth(0, twips(1000));
    m_list->setColumnWidth(1, twips(5250));
    m_list->setMinimumSize(twips(6330), twips(2865));
    SelectedRow::keep(*m_list);

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_list);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_tabs);
    left->addWidget(frame);

    auto* buttons = new QVBoxLayout;
    const QList<std::pair<QString, QString>> captions{{QStringLiteral("Command1"), QStringLiteral("Adicionar")},
                                                      {QStringLiteral("Command2"), QStringLiteral("&Editar")},
                                                      {QStringLiteral("Command3"), QStringLiteral("E&liminar")},
                                                      {QStringLiteral("Command4"), QStringLiteral("&Cerrar")}};
    QList<QPushButton*> made;
    for (const auto& [name, caption] : captions) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setMinimumSize(twips(1368), twips(640));
        buttons->addWidget(button);
        made.append(button);
    }
    buttons->addStretch();
    connect(made[0], &QPushButton::clicked, this,
            [this] { withDialog([](CatalogDialog& dialog) { dialog.addEntry(); }); });
    const auto onSelected = [this](auto command) {
        return [this, command] {
            m_list->setFocus(Qt::OtherFocusReason);
            if (const std::optional<QString> code = selectedCode())
                withDialog([&](CatalogDialog& dialog) { std::invoke(command, this, dialog, *code); });
            else
                SelectedRow::tellNoRow();
        };
    };
    connect(made[1], &QPushButton::clicked, this, onSelected(&frmOpenTablas::editAsShown));
    connect(made[2], &QPushButton::clicked, this, onSelected(&frmOpenTablas::removeAsShown));
    SelectedRow::deleteKeyPresses(*m_list, *made[2]);
    connect(made[3], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    addTabSwitchKeys(*m_tabs, *this);
}

frmOpenTablas::~frmOpenTablas() = default;

void frmOpenTablas::OpenOptions(clsAnno& xAnno)
{
    clsTransacciones& documents = clsTransacciones::of(xAnno);
    oEfectivos = &documents.Efectivos();
    oVendedores = &documents.Vendedores();
    oBodegas = &documents.Articulos().Bodegas();
    oFormaPagos = &documents.FormaPagos();
    oTipotransacciones = &documents.TipoTransacciones();
    oFlujos = &documents.Flujos();
    oZonas = &documents.Cuentas().Zonas();
    oMarcas = &documents.Articulos().Marcas();
    oGrupos = &documents.Articulos().Grupos();
    oLineas = &documents.Articulos().Lineas();
    oTipoCtaClientes = &documents.Cuentas().TipoCuentaClientes();
    oTipos = &clsPartidas::of(xAnno).catalogo().TipoCuenta();
    const auto& application = basMainSystem().gNorvanta;
    oEstilos = application ? application->CURRENT_ENLACE_CONTABLE() : nullptr;
    // Listed from the tables just taken: the window may have been left on another year's rows.
    fillList();
    // The arrows and the buttons' letters work on the list's selected row from the start.
    m_list->setFocus(Qt::OtherFocusReason);
    QPointer<frmOpenTablas> self(this);
    // The program's menu keys (F2, the menus' Alt letters) leave the window
    // as "Cerrar" does and then run on the main window.
    std::optional<MenuKeyPassage> menuKeys;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(parentWidget()))
        menuKeys.emplace(*this, *mainWindow->menuBar(), [this] { reject(); });
    exec();
    if (menuKeys)
        menuKeys->runPassedKey();
    if (self && m_closedByBox)
        deleteLater();
}

void frmOpenTablas::Refresh()
{
    fillList();
}

void frmOpenTablas::closeEvent(QCloseEvent* event)
{
    // The close box ends the window; "Cerrar" only hides it.
    m_closedByBox = true;
    QDialog::closeEvent(event);
}

const frmOpenTablas::Table* frmOpenTablas::selectedTable() const
{
    const QString key = m_tabs->tabData(m_tabs->currentIndex()).toString();
    for (const Table& table : m_tables)
        if (table.key == key)
            return &table;
    return nullptr;
}

std::optional<QString> frmOpenTablas::selectedCode() const
{
    const QTreeWidgetItem* row = m_list->topLevelItem(SelectedRow::of(*m_list));
    if (!row)
        return std::nullopt;
    const QString key = row->data(0, Qt::UserRole).toString();
    if (key.trimmed().isEmpty())
        return std::nullopt;
    return key.mid(1);
}

QStringList frmOpenTablas::listedCodes() const
{
    QStringList codes;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        codes << m_list->topLevelItem(i)->data(0, Qt::UserRole).toString().mid(1);
    return codes;
}

void frmOpenTablas::fillList()
{
    m_list->clear();
    const Table* table = selectedTable();
    if (!table)
        return;
    // Listed by code: the collections keep the order their rows were stored in.
    QList<std::pair<QString, QString>> rows = table->rows();
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    QStringList codes;
    for (const auto& [code, name] : rows) {
        auto* row = new QTreeWidgetItem(m_list, {code, name});
        row->setData(0, Qt::UserRole, QStringLiteral("C") + code);
        codes << code;
    }
    // Each tab's codes are its table's own.
    const DataCollection* listed = table->collection();
    m_versions.setSource(listed ? listed->Connection() : nullptr, listed ? listed->records() : db::RecordSource{});
    m_versions.show(codes);
}

void frmOpenTablas::editAsShown(CatalogDialog& dialog, const QString& code)
{
    // Refused, the list is filled again after the call and shows the row as it is now.
    if (const QTreeWidgetItem* row = m_list->topLevelItem(SelectedRow::of(*m_list)))
        dialog.editShownEntry(code, {row->text(0), row->text(1)}, [&] { return m_versions.moved(code); });
}

void frmOpenTablas::removeAsShown(CatalogDialog& dialog, const QString& code)
{
    if (const QTreeWidgetItem* row = m_list->topLevelItem(SelectedRow::of(*m_list)))
        dialog.removeShownEntry(code, {row->text(0), row->text(1)}, [&] { return m_versions.moved(code); });
}

void frmOpenTablas::withDialog(const std::function<void(CatalogDialog& dialog)>& call)
{
    const QStringList before = listedCodes();
    const std::optional<QString> chosen = selectedCode();
    const int row = SelectedRow::of(*m_list);
    // The dialog gives the keyboard back to the list.
    m_list->setFocus(Qt::OtherFocusReason);
    runGuarded(objectName(), [&] {
        if (const Table* table = selectedTable())
            call(table->dialog());
    });
    runGuarded(objectName(), [&] {
        fillList();
        // The entry just added, else the one chosen, else the row where it was.
        const QStringList after = listedCodes();
        qsizetype at = -1;
        for (qsizetype i = 0; i < after.size() && at < 0; ++i)
            if (!before.contains(after[i]))
                at = i;
        if (at < 0 && chosen)
            at = after.indexOf(*chosen);
        if (at < 0)
            at = std::min<qsizetype>(std::max(row, 0), after.size() - 1);
        if (at >= 0)
            SelectedRow::select(*m_list, int(at));
    });
}

}  // namespace nv
