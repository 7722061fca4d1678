#include "app/ledger/frmListEstilos.h"

#include "accounting/link/clsEstilos.h"
#include "app/ledger/frmOpenEstilos.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmListEstilos");

}  // namespace

frmListEstilos::frmListEstilos(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_editor(new frmOpenEstilos(this))
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Formatos Partidas"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(twips(6660), twips(4860));

    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Estilo"), QStringLiteral("Nombre")});
    m_list->setColumnWidth(0, twips(1500));
    m_list->setColumnWidth(1, twips(3500));
    m_list->header()->setSectionsClickable(true);

    auto* buttons = new QVBoxLayout;
    const struct {
        const char16_t* name;
        const char16_t* text;
        std::function<void()> action;
    } commands[] = {
        {u"Command1", u"Adicionar", [this] { add(); }},
        {u"Command2", u"Abrir", [this] { Edit(templateAsShown()); }},
        {u"Command3", u"Eliminar", [this] { Remove(templateAsShown()); }},
        {u"Command4", u"Cerrar", [this] { accept(); }},
    };
    for (const auto& command : commands) {
        auto* button = new QPushButton(QString::fromUtf16(command.text), this);
        button->setObjectName(QString::fromUtf16(command.name));
        button->setAutoDefault(false);
        button->setMinimumSize(twips(1320), twips(630));
        connect(button, &QPushButton::clicked, this,
                [action = command.action] { runGuarded(WindowName, action); });
        if (button->objectName() == u"Command3")
            SelectedRow::deleteKeyPresses(*m_list, *button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    SelectedRow::keep(*m_list);
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { runGuarded(WindowName, [this, column] { sortBy(column); }); });
}

frmListEstilos::~frmListEstilos() = default;

void frmListEstilos::setCatalog(clsEstilos* store)
{
    for (const auto& connection : m_storeEvents)
        disconnect(connection);
    m_storeEvents.clear();
    m_catalog = store;
    m_editor->setCatalog(store);
    if (!store)
        return;
    m_versions.setSource(store->Connection(), clsEstilos::records());
    m_storeEvents << connect(store, &clsEstilos::NewItem, this,
                             [this](const std::shared_ptr<clsEstilo>& item) { addRow(item->Estilo(), item->Nombre()); });
    m_storeEvents << connect(store, &clsEstilos::ChangeItem, this, [this](const std::shared_ptr<clsEstilo>& item) {
        if (QTreeWidgetItem* row = rowOf(item->Estilo())) {
            row->setText(1, item->Nombre());
            m_versions.show({item->Estilo()});
        }
    });
    m_storeEvents << connect(store, &clsEstilos::RemoveItem, this, [this](const std::shared_ptr<clsEstilo>& item) {
        delete rowOf(item->Estilo());
    });
}

void frmListEstilos::setChart(clsCollCuenta* chart)
{
    m_editor->setChart(chart);
}

void frmListEstilos::ListCatalog(clsEstilos& store)
{
    setCatalog(&store);
    setWindowTitle(QStringLiteral("FORMATOS PARTIDAS"));
    m_list->clear();
    // Each row's version is read with its cells.
    m_versions.showReading([&] {
        QStringList codes;
        for (const EstiloListRow& row : store.GETRecordSet()) {
            m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{row.estilo, row.nombre}));
            codes << row.estilo;
        }
        return codes;
    });
    exec();
}

void frmListEstilos::add()
{
    m_editor->add();
}

void frmListEstilos::Edit(const std::shared_ptr<clsEstilo>& estilo)
{
    if (estilo && !estilo->Estilo().isEmpty())
        m_editor->Edit(estilo);
}

void frmListEstilos::Remove(const std::shared_ptr<clsEstilo>& estilo)
{
    if (!estilo || estilo->Estilo().isEmpty())
        return;
    m_editor->Remove(estilo);
    // Refused because it moved meanwhile: the row shows the template as it is now.
    const QString code = estilo->Estilo();
    if (QTreeWidgetItem* row = rowOf(code); row && m_versions.moved(code))
        showAsStored(*row, m_catalog->Item(code));
}

void frmListEstilos::showAsStored(QTreeWidgetItem& row, const std::shared_ptr<clsEstilo>& now)
{
    if (!now) {
        delete &row;
        return;
    }
    row.setText(1, now->Nombre());
    m_versions.show({now->Estilo()});
}

std::shared_ptr<clsEstilo> frmListEstilos::templateAsShown()
{
    QTreeWidgetItem* row = m_list->topLevelItem(SelectedRow::of(*m_list));
    if (!row || row->text(0).isEmpty() || !m_catalog) {
        SelectedRow::tellNoRow();
        return nullptr;
    }
    const QString code = row->text(0);
    const std::shared_ptr<clsEstilo> estilo = m_catalog->Item(code);
    const std::optional<QStringList> now =
        estilo ? std::optional(QStringList{estilo->Estilo(), estilo->Nombre()}) : std::nullopt;
    if (SelectedRow::stillAsShown({code, row->text(1)}, now, estilo && m_versions.moved(code))) {
        estilo->setShownVersion(m_versions.version(code));
        return estilo;
    }
    showAsStored(*row, estilo);
    return nullptr;
}

QTreeWidgetItem* frmListEstilos::rowOf(const QString& code) const
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->text(0) == code)
            return m_list->topLevelItem(i);
    return nullptr;
}

void frmListEstilos::addRow(const QString& code, const QString& name)
{
    m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{code, name}));
    m_versions.show({code});
}

std::shared_ptr<clsEstilo> frmListEstilos::selected() const
{
    const QTreeWidgetItem* row = m_list->topLevelItem(SelectedRow::of(*m_list));
    return row && !row->text(0).isEmpty() && m_catalog ? m_catalog->Item(row->text(0)) : nullptr;
}

void frmListEstilos::sortBy(int column)
{
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_list->sortItems(column, m_order);
}

void ListEstilos(clsEstilos& store, clsCollCuenta* chart, QWidget* parent)
{
    frmListEstilos window(parent);
    window.setChart(chart);
    window.ListCatalog(store);
}

}  // namespace nv
