/*
 * Lists table names in a modal window and returns the text of the selected one. Double click, the
 * button and Enter on the list all go through close, which records the selection and ends the
 * dialog; choose then reads what was recorded.
 */
#include "app/tools/import/frmSelectTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv::dataimport {

frmSelectTable::frmSelectTable(const QStringList& tables, QWidget* parent)
    : RunDialog(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmSelectTable"));
    setWindowTitle(QStringLiteral("Seleccion de tablas"));
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setHeaderLabels({QStringLiteral("TABLAS")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setStretchLastSection(true);
    for (const QString& table : tables)
        m_list->addTopLevelItem(new QTreeWidgetItem({table}));
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("Command1"));
    cerrar->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cerrar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(320, 360);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { close(true); });
    connect(cerrar, &QPushButton::clicked, this, [this] { close(true); });
}

QString frmSelectTable::choose()
{
    // Emptied first, so leaving by another way than close gives an empty name.
    m_chosen.clear();
    exec();
    return m_chosen;
}

void frmSelectTable::keyPressEvent(QKeyEvent* event)
{
    // Enter counts only while the list has the focus; elsewhere, as for other keys, RunDialog
    // decides.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == m_list) {
        close(true);
        return;
    }
    RunDialog::keyPressEvent(event);
}

// Inside this class the name hides QWidget::close. With no row selected the dialog is still
// accepted, and choose returns an empty name.
void frmSelectTable::close(bool keepSelection)
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (keepSelection && !selected.isEmpty())
        m_chosen = selected.front()->text(0);
    accept();
}

}  // namespace nv::dataimport
