/*
 * Shows rows in a two-column list and leaves the code of the picked one in m_xClient. Each row
 * carries its key as item data on column 0; a click stores the code at once, while pick() reads it
 * again from the selection and accepts. Leaving through reject() empties the code unless
 * closeEvent() has raised m_closingByBox. Sorting, column fitting and selecting the first row
 * happen in showEvent(), so rows have to be added before the dialog is shown to be covered by
 * them.
 */
#include "controls/widgets/frmdlgShowCatalogo.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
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

    // Storing the code on a plain click is what lets the close box keep it. The key's first
    // character is dropped: "K105" gives "105".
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
    // Building the item with the list as parent appends it and hands its ownership to the list.
    // The key needs its leading character, since readers cut it off: a bare "105" would come back
    // as "05".
    auto* item = new QTreeWidgetItem(m_list, {text, secondText});
    item->setData(0, KeyRole, key);
}

void frmdlgShowCatalogo::reject()
{
    // QDialog's handling of a close event also ends in reject(), so without the flag the close box
    // would lose the clicked row just as Esc does.
    if (!m_closingByBox)
        m_xClient.clear();
    QDialog::reject();
}

// The close box keeps the row the user clicked last.
void frmdlgShowCatalogo::closeEvent(QCloseEvent* event)
{
    // The flag must be up before the base call, which runs reject() inside it, and down again
    // afterwards so that a later Esc clears the code.
    m_closingByBox = true;
    QDialog::closeEvent(event);
    m_closingByBox = false;
}

void frmdlgShowCatalogo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Sorting comes before the selection below, so that the row selected is the first one in
    // sorted order.
    if (m_sorted)
        sortByFirstColumn();
    fitColumnsToRows();
    // Selecting by program raises no itemClicked: Enter can pick this row at once, yet m_xClient
    // stays untouched until the user acts.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

void frmdlgShowCatalogo::pick()
{
    // The selection is read rather than the last click, because the arrow keys move it without a
    // click. With nothing selected the dialog still accepts, with an empty code.
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    m_xClient = selected.isEmpty() ? QString() : selected.first()->data(0, KeyRole).toString().mid(1);
    accept();
}

// A column is never narrower than the rows it shows (a code cut to "C..." is
// no code); the dialog widens for them, within the screen.
void frmdlgShowCatalogo::fitColumnsToRows()
{
    int wanted = 0;
    for (int column = 0; column < m_list->columnCount(); ++column) {
        // Read before the resize overwrites it. A designed 80 stays 80 for contents of 60 and
        // becomes 95 for contents of 95.
        const int designed = m_list->columnWidth(column);
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, std::max(designed, m_list->columnWidth(column)));
        wanted += m_list->columnWidth(column);
    }
    // Room for the vertical scroll bar is held back whether or not it is showing.
    const int shown = m_list->viewport()->width() - m_list->verticalScrollBar()->sizeHint().width();
    if (wanted <= shown)
        return;
    // With a width of 440, 500 wanted and 400 shown, the dialog asks for 540; a screen 560 wide
    // caps that at 504. The final max() keeps the cap from shrinking the dialog below its present
    // width.
    int widest = width() + wanted - shown;
    if (const QScreen* place = screen())
        widest = std::min(widest, place->availableGeometry().width() * 9 / 10);
    resize(std::max(width(), widest), height());
}

// Names are ordered as people read them: letter case and accents aside, "ñ" after "n".
void frmdlgShowCatalogo::sortByFirstColumn()
{
    // A fixed Spanish locale keeps the order the same on every machine.
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QTreeWidgetItem*> items;
    // Taking the items out passes their ownership to this function until addTopLevelItems() gives
    // it back. The stable sort keeps names that compare equal, such as "Ana" and "ANA", in the
    // order they were added.
    while (m_list->topLevelItemCount() > 0)
        items.append(m_list->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [&collator](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return collator.compare(a->text(0), b->text(0)) < 0;
    });
    m_list->addTopLevelItems(items);
}

}  // namespace nv
