/*
 * Shows the company's users in a two-column tree and runs the work on the selected one through the
 * user editor, the history window and the roles editor. ListUsers() stores the collection, fills
 * the tree and blocks until the window closes, so the collection must live that long. Selecting a
 * row loads its user into m_selected, which the buttons then act on. Opening and removing first go
 * through selectedAsShown(), which compares the row with the stored record. After an editor call
 * the tree is read again by refill(), which keeps the sort and the place.
 */
#include "app/admin/users/frmListUsers.h"

#include "app/admin/users/frmListUsersHistorial.h"
#include "app/admin/users/frmOpenUsers.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/Twips.h"
#include "security/clsUIRoles.h"
#include "security/clsUser.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"
#include "runtime/NvError.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("USUARIOS");

}  // namespace

// The list is built on the first call and then shared, so the returned reference stays valid for
// the life of the program.
const QStringList& frmListUsers::roleCollections()
{
    static const QStringList names{
        QStringLiteral("Articulos"),         QStringLiteral("Cuentas"),     QStringLiteral("Catalogo"),
        QStringLiteral("Lineas"),            QStringLiteral("Marcas"),      QStringLiteral("Grupos"),
        QStringLiteral("TipoTransacciones"), QStringLiteral("Vendedores"),  QStringLiteral("Flujos"),
        QStringLiteral("Efectivos"),         QStringLiteral("FormaPagos"),  QStringLiteral("Zonas"),
        QStringLiteral("TipoCuentas"),       QStringLiteral("TipoCuentaClientes"), QStringLiteral("Transacciones"),
        QStringLiteral("Bodegas"),           QStringLiteral("Partidas"),    QStringLiteral("PlanComisiones"),
    };
    return names;
}

frmListUsers::frmListUsers(QWidget* parent)
    : LibraryDialog(parent), m_listView1(new QTreeWidget(this)), m_editor(new frmOpenUsers(this))
{
    setObjectName(QStringLiteral("frmListUsers"));
    setWindowTitle(QStringLiteral("Usuarios"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setRootIsDecorated(false);
    m_listView1->setHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("Nombre")});
    m_listView1->setColumnWidth(0, twips(1500));
    m_listView1->setColumnWidth(1, twips(3500));
    m_listView1->header()->setSectionsClickable(true);
    m_listView1->setMinimumSize(twips(1500) + twips(3500) + 24, 240);
    QPushButton* add = makeButton(QStringLiteral("Command1"), QStringLiteral("Adicionar"));
    QPushButton* open = makeButton(QStringLiteral("Command2"), QStringLiteral("Abrir"));
    QPushButton* remove = makeButton(QStringLiteral("Command3"), QStringLiteral("Eliminar"));
    QPushButton* history = makeButton(QStringLiteral("Command5"), QStringLiteral("Historial"));
    QPushButton* roles = makeButton(QStringLiteral("Command6"), QStringLiteral("Roles"));
    QPushButton* close = makeButton(QStringLiteral("Command4"), QStringLiteral("Cerrar"));
    setKeyButtons(nullptr, close);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, open, remove, history, roles, close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_listView1, 1);
    layout->addLayout(buttons);

    // The signal passes the new and the previous row, and the lambda takes only the new one. It is
    // null when the tree is cleared, which select() has to accept.
    connect(m_listView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* row) { handle(Caption, [&] { select(row); }); });
    connect(m_listView1->header(), &QHeaderView::sectionClicked, this, &frmListUsers::sortBy);
    // The list shows what the editor stored at once, on the user it worked on.
    connect(add, &QPushButton::clicked, this, [this] {
        m_editor->Add();
        refill(m_editor->shownUser());
    });
    // The editor's operations act on the selected user; with none they do nothing.
    connect(open, &QPushButton::clicked, this, [this] {
        if (!selectedAsShown())
            return;
        m_editor->Edit(m_selected);
        refill(m_editor->shownUser());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (!selectedAsShown())
            return;
        // The code is taken before the removal because it is needed twice: to look up the version
        // read with the row, and to tell refill() which row to look for afterwards.
        const QString code = m_selected->User();
        m_editor->Remove(m_selected, m_versions.version(code));
        refill(code);
    });
    SelectedRow::keep(*m_listView1);
    SelectedRow::deleteKeyPresses(*m_listView1, *remove);
    connect(history, &QPushButton::clicked, this, [this] { handle(Caption, [this] { showHistory(); }); });
    connect(roles, &QPushButton::clicked, this, [this] { handle(Caption, [this] { showRoles(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

frmListUsers::~frmListUsers() = default;

// The collection and the failure handler are handed to the editor before exec(), because exec()
// returns only when the window closes and the buttons use the editor in the meantime.
void frmListUsers::ListUsers(clsUsers& users)
{
    m_users = &users;
    m_editor->setUsers(users);
    m_editor->setFailures(failures());
    setWindowTitle(Caption);
    handle(Caption, [this] { fill(); });
    m_listView1->setFocus();
    exec();
}

// The old selection is dropped first, so an empty company leaves m_selected null and the history
// and roles buttons do nothing. The lambda returns the codes in the order of the rows it added.
void frmListUsers::fill()
{
    m_selected.reset();
    m_listView1->clear();
    m_versions.setSource(m_users->Connection(), clsUsers::records());
    // Read afresh, another workstation's users too, each with its version.
    m_versions.showReading([this] {
        m_users->Refresh();
        QStringList codes;
        for (const auto& user : *m_users) {
            m_listView1->addTopLevelItem(new QTreeWidgetItem(QStringList{user->User(), user->UserName()}));
            codes << user->User();
        }
        return codes;
    });
    // Making the first row current raises currentItemChanged, and that is what loads m_selected
    // through select().
    if (m_listView1->topLevelItemCount() > 0)
        m_listView1->setCurrentItem(m_listView1->topLevelItem(0));
}

// The row index and the sort column are noted before fill() because it destroys the items. The
// code is matched whole but without regard to case. When it is gone, the old index is capped at
// the last row: removing row 4 of 5 rows counted from 0 leaves 4 rows, and min(4, 3) picks row 3.
// With an empty tree the index becomes -1, topLevelItem() gives null and no row is made current.
void frmListUsers::refill(QString user)
{
    handle(Caption, [&] {
        const int row = std::max(0, m_listView1->indexOfTopLevelItem(m_listView1->currentItem()));
        // A hidden sort indicator means no header was clicked yet, so -1 leaves the rows in the
        // order they were read.
        const int sortColumn = m_listView1->header()->isSortIndicatorShown() ? m_listView1->sortColumn() : -1;
        fill();
        if (sortColumn >= 0)
            m_listView1->sortItems(sortColumn, m_order);
        const QList<QTreeWidgetItem*> same = m_listView1->findItems(user, Qt::MatchFixedString, 0);
        // A user no longer listed (removed, or an add left) leaves the row where it stood.
        QTreeWidgetItem* current = !same.isEmpty() ? same.first()
                                                   : m_listView1->topLevelItem(std::min(row, m_listView1->topLevelItemCount() - 1));
        if (current)
            m_listView1->setCurrentItem(current);
    });
}

void frmListUsers::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked out, while F9 with Shift, Ctrl or Alt goes on to the base class.
    if (event->key() == Qt::Key_F9 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QTreeWidgetItem* current = m_listView1->currentItem();
        refill(current ? current->text(0) : QString());
        event->accept();
        return;
    }
    LibraryDialog::keyPressEvent(event);
}

// Reads the user again by the code in the row, then compares code and name with the row's texts
// and asks whether the record's version moved. A row deleted elsewhere counts as no stored values;
// other errors go on to handle(). Since shown starts as false, a step that ends early also counts
// as not shown, and the tree is then read again.
bool frmListUsers::selectedAsShown()
{
    const QTreeWidgetItem* row = m_listView1->currentItem();
    if (!row || row->text(0).isEmpty())
        return false;
    const QString code = row->text(0);
    bool shown = false;
    handle(Caption, [&] {
        try {
            m_selected = m_users->Item(code);
        } catch (const NvError& error) {
            // Deleted by another workstation after the list showed it.
            if (error.number() != dberr::RowDeleted)
                throw;
            m_selected.reset();
        }
        const std::optional<QStringList> now =
            m_selected ? std::optional(QStringList{m_selected->User(), m_selected->UserName()}) : std::nullopt;
        shown = SelectedRow::stillAsShown({code, row->text(1)}, now, m_selected && m_versions.moved(code));
    });
    if (!shown)
        refill(code);
    return shown && m_selected;
}

// A null row is ignored and leaves m_selected alone; fill() has already reset it before clearing
// the tree.
void frmListUsers::select(const QTreeWidgetItem* row)
{
    // The user is read again from the company file.
    if (row && !row->text(0).isEmpty())
        m_selected = m_users->Item(row->text(0));
}

// The direction is shared by both columns: a first click on "Usuario" sorts ascending, and a click
// on "Nombre" after it sorts descending. Showing the indicator also tells refill() that there is a
// sort to restore.
void frmListUsers::sortBy(int column)
{
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_listView1->sortItems(column, m_order);
    m_listView1->header()->setSortIndicatorShown(true);
    m_listView1->header()->setSortIndicator(column, m_order);
}

// m_tracker is a QPointer and turns null when the tracker is destroyed, so the window then falls
// back to its own history list.
void frmListUsers::showHistory()
{
    if (!m_selected || m_selected->User().isEmpty())
        return;
    if (m_tracker) {
        // The tracker's own affair: nothing it answers is used.
        QMetaObject::invokeMethod(m_tracker, "showusertrack", Q_ARG(QString, m_selected->User()));
        return;
    }
    frmListUsersHistorial history(this);
    history.setFailures(failures());
    history.LoadList(m_users->HistoryEntries(m_selected));
}

// UIShow() comes last, once the editor has its collections, user and parent window.
void frmListUsers::showRoles()
{
    if (!m_selected || m_selected->User().isEmpty())
        return;
    clsUIRoles& editor = m_users->UserRoles().UI();
    editor.setFolderList(roleCollections());
    editor.setUser(m_selected->User());
    editor.sethWndParent(this);
    editor.UIShow();
}

}  // namespace nv
