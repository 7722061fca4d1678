#include "controls/widgets/frmdlgShowCatalogo.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace nv {

namespace {

constexpr int KeyRole = Qt::UserRole;

}  // namespace

frmdlgShowCatalogo::frmdlgShowCatalogo(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmdlgShowCatalogo"));
    setWindowTitle(QStringLiteral("Catalogo"));
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setSectionsMovable(false);
    QFont font = m_list->font();
    font.setPointSize(8);
    m_list->setFont(font);
    setColumns(QStringLiteral("Descripcion"), DescriptionWidth, QStringLiteral("Codigo"), CodeWidth);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdAceptar"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancelar"));
    ok->setDefault(true);  // Enter on the list picks

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(440, 360);

    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_xClient = item->data(0, KeyRole).toString().mid(1); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &frmdlgShowCatalogo::pick);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmdlgShowCatalogo::pick);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmdlgShowCatalogo::reject);
}

void frmdlgShowCatalogo::setColumns(const QString& first, int firstWidth, const QString& second, int secondWidth)
{
    m_list->setHeaderLabels({first, second});
    m_list->setColumnWidth(0, firstWidth);
    m_list->setColumnWidth(1, secondWidth);
}

void frmdlgShowCatalogo::addRow(const QString& key, const QString& text, const QString& secondText)
{
    auto* item = new QTreeWidgetItem(m_list, {text, secondText});
    item->setData(0, KeyRole, key);
}

void frmdlgShowCatalogo::reject()
{
    if (!m_closingByBox)
        m_xClient.clear();
    QDialog::reject();
}

// The close box keeps the row the user clicked last.
void frmdlgShowCatalogo::closeEvent(QCloseEvent* event)
{
    m_closingByBox = true;
    QDialog::closeEvent(event);
    m_closingByBox = false;
}

void frmdlgShowCatalogo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_sorted)
        sortByFirstColumn();
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

void frmdlgShowCatalogo::pick()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    m_xClient = selected.isEmpty() ? QString() : selected.first()->data(0, KeyRole).toString().mid(1);
    accept();
}

// Names are ordered as people read them: letter case and accents aside, "ñ" after "n".
void frmdlgShowCatalogo::sortByFirstColumn()
{
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QTreeWidgetItem*> items;
    while (m_list->topLevelItemCount() > 0)
        items.append(m_list->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [&collator](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return collator.compare(a->text(0), b->text(0)) < 0;
    });
    m_list->addTopLevelItems(items);
}

}  // namespace nv
