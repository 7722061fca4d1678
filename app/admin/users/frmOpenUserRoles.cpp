/*
 * Displays a user's roles in a grid and turns clicks, double clicks and Enter into signals for an
 * outside editor. load() prepares the grid and raises RefreshList, and the receiver answers with
 * clearRows() and one addRow() per role. Each row carries its role's ID in a hidden column and the
 * version read with it on the same item. The editor reads them back through cells() and
 * shownVersion(). Between clearRows() and addRow() the ID of the selected row is kept, so the
 * selection survives a refresh.
 */
#include "app/admin/users/frmOpenUserRoles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace nv {

frmOpenUserRoles::frmOpenUserRoles(QWidget* parent)
    : LibraryDialog(parent), m_txtUser(new QLineEdit(this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("frmOpenUserRoles"));
    setWindowTitle(QStringLiteral("Roles de usuario"));
    resize(594, 407);

    auto* label = new QLabel(QStringLiteral("Usuario:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_txtUser->setObjectName(QStringLiteral("txtUser"));
    m_grid->setObjectName(QStringLiteral("vbalGrid1"));
    QPushButton* add = makeButton(QStringLiteral("cmdAdd"), QStringLiteral("Adicion"));
    QPushButton* open = makeButton(QStringLiteral("cmdOpen"), QStringLiteral("Abrir"));
    QPushButton* remove = makeButton(QStringLiteral("cmdRemove"), QStringLiteral("Eliminar"));
    QPushButton* close = makeButton(QStringLiteral("cmdClose"), QStringLiteral("Cerrar"));
    setKeyButtons(nullptr, nullptr);

    auto* userRow = new QHBoxLayout;
    userRow->addWidget(label);
    userRow->addWidget(m_txtUser);
    userRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {add, open, remove, close})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(userRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    // Tab leaves the grid for the buttons instead of walking its cells.
    m_grid->setTabKeyNavigation(false);
    // Key presses go to the focused grid before they reach the dialog, so Enter has to be caught
    // by a filter on the grid.
    m_grid->installEventFilter(this);
    // Tab runs as the buttons stand, left to right.
    setTabOrder(m_grid, add);
    setTabOrder(add, open);
    setTabOrder(open, remove);
    setTabOrder(remove, close);

    connect(add, &QPushButton::clicked, this, &frmOpenUserRoles::AddClick);
    connect(open, &QPushButton::clicked, this, &frmOpenUserRoles::UpdateClick);
    connect(remove, &QPushButton::clicked, this, &frmOpenUserRoles::RemoveClick);
    connect(close, &QPushButton::clicked, this, &frmOpenUserRoles::CloseClick);
    // The row and column of the double click are dropped, so the receiver of UpdateClick has to
    // ask selectedRow() which role is meant.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &frmOpenUserRoles::UpdateClick);
}

bool frmOpenUserRoles::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row opens it, as "Abrir" does.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric pad arrives with the keypad flag set, so that flag is masked out;
        // with Shift, Ctrl or Alt held the key is passed on. Returning true ends the key press
        // here, so neither the grid nor the dialog acts on it again.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit UpdateClick();
            return true;
        }
    }
    return LibraryDialog::eventFilter(watched, event);
}

// The columns must exist before RefreshList is raised, because directly connected receivers add
// their rows during the emit. The focus is set once they are in.
void frmOpenUserRoles::load()
{
    Setupgrid();
    m_txtUser->setEnabled(false);
    emit RefreshList();
    m_grid->setFocus();
}

void frmOpenUserRoles::Setupgrid()
{
    // clear() removes items and headers but keeps the row and column counts, so both are set
    // again. The labels come before the alignment loop, since horizontalHeaderItem() gives null
    // for a header that was never set.
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(5);
    m_grid->setHorizontalHeaderLabels({QString(), QStringLiteral("Coleccion"), QStringLiteral("Atributo"),
                                       QStringLiteral("Filtro de coleccion"), QStringLiteral("Filtro de registro")});
    for (int column = ColColl; column <= ColFilter; ++column) {
        const bool centred = column == ColKeyword || column == ColFilter;
        m_grid->horizontalHeaderItem(column)->setTextAlignment(centred ? Qt::AlignCenter
                                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The hidden column still holds its items, which clearRows(), addRow() and shownVersion()
    // depend on.
    m_grid->setColumnHidden(ColId, true);
    m_grid->setColumnWidth(ColColl, 100);
    m_grid->setColumnWidth(ColAttrib, 100);
    m_grid->setColumnWidth(ColKeyword, 200);
    // Wide enough for its caption "Filtro de registro".
    m_grid->setColumnWidth(ColFilter, 120);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
}

void frmOpenUserRoles::setUserText(const QString& user)
{
    m_txtUser->setText(user);
}

// The ID has to be read before the rows go. With nothing selected it is set to empty, so a
// selection from an earlier refresh is not brought back.
void frmOpenUserRoles::clearRows()
{
    const int selected = selectedRow();
    m_keptId = selected < 0 ? QString() : cellText(selected, ColId);
    m_grid->setRowCount(0);
}

// Cells are given in column order, ID first, and a list that is too short leaves the remaining
// cells empty. With 9 kept and rows 7, 9 and 12 added, row 0 becomes current first and row 1 takes
// over when 9 arrives; if 9 no longer exists, row 0 stays current. The current cell is put in
// ColColl because the ID column is hidden.
void frmOpenUserRoles::addRow(const QStringList& cells, const QByteArray& version)
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    const QBrush face = palette().brush(QPalette::Button);
    for (int column = ColId; column <= ColFilter; ++column) {
        auto* item = new QTableWidgetItem(cells.value(column));
        const bool centred = column == ColKeyword || column == ColFilter;
        item->setTextAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (column != ColId)
            item->setBackground(face);
        else
            item->setData(Qt::UserRole, version);
        m_grid->setItem(row, column, item);
    }
    // The grid always has a current row to act on: the one selected before
    // the rows were read again, else the first.
    if (row == 0 || cells.value(ColId) == m_keptId)
        m_grid->setCurrentCell(row, ColColl);
}

int frmOpenUserRoles::rowCount() const
{
    return m_grid->rowCount();
}

// Whole rows are selected, one at a time, so the first selected item already names the row.
int frmOpenUserRoles::selectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_grid->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// A row outside the grid, such as the -1 of selectedRow(), has no item and gives an empty text.
QString frmOpenUserRoles::cellText(int row, Column column) const
{
    const QTableWidgetItem* item = m_grid->item(row, column);
    return item ? item->text() : QString();
}

// The texts come in the order addRow() took them, with the hidden ID at index 0.
QStringList frmOpenUserRoles::cells(int row) const
{
    QStringList shown;
    for (int column = ColId; column <= ColFilter; ++column)
        shown << cellText(row, static_cast<Column>(column));
    return shown;
}

QByteArray frmOpenUserRoles::shownVersion(int row) const
{
    const QTableWidgetItem* item = m_grid->item(row, ColId);
    return item ? item->data(Qt::UserRole).toByteArray() : QByteArray();
}

}  // namespace nv
