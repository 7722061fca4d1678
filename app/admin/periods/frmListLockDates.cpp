/*
 * Shows the bound year's closed days as list rows and keeps them in step with its clsLockDates
 * through that object's NewItem and RemoveItem signals. Both buttons and the first load go through
 * run(), which does nothing without a year and reports exceptions. Closing a day appends its row
 * by signal, while reopening also reads the whole list again.
 */
#include "app/admin/periods/frmListLockDates.h"

#include "accounting/periods/ClosedDays.h"
#include "app/admin/periods/frmOpenLockDates.h"
#include "app/shell/CommandGate.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsLockDates.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/NvError.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

frmListLockDates::frmListLockDates(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmListLockDates"));
    setWindowTitle(QStringLiteral("Cierre de transacciones por fecha"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstLockDates"));
    m_list->setMinimumWidth(160);
    auto* add = new QPushButton(QStringLiteral("Adicion"), this);
    add->setObjectName(QStringLiteral("cmdAdd"));
    // Push buttons inside a dialog are auto-default and would answer Enter; this keeps the two out
    // of that.
    add->setAutoDefault(false);
    auto* remove = new QPushButton(QStringLiteral("Eliminar"), this);
    remove->setObjectName(QStringLiteral("cmdRemove"));
    remove->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(add, &QPushButton::clicked, this, [this] {
        run(QStringLiteral("Add"), [this] { frmOpenLockDates(m_year, today(), window()).Add(); });
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        run(QStringLiteral("Del"), [this] {
            frmOpenLockDates(m_year, today(), window()).Remove();
            FillList();
        });
    });
}

void frmListLockDates::bind(std::shared_ptr<clsAnno> year)
{
    // Without this, binding the same object again would add each new day twice, and the former
    // year's changes would still reach this list.
    if (lLockDates)
        disconnect(lLockDates.get(), nullptr, this, nullptr);
    m_year = std::move(year);
    lLockDates = m_year ? m_year->LockDates() : nullptr;
    if (lLockDates) {
        connect(lLockDates.get(), &clsLockDates::NewItem, this, &frmListLockDates::addItem);
        connect(lLockDates.get(), &clsLockDates::RemoveItem, this, &frmListLockDates::removeItem);
    }
    // run() returns early when there is no year, so the former year's rows have to be cleared
    // here.
    m_list->clear();
    run(QString(), [this] { FillList(); });
}

void frmListLockDates::FillList()
{
    m_list->clear();
    if (!lLockDates)
        return;
    for (const ClosedDay& closed : closedDays(*lLockDates))
        addItem(closed.id, closed.day);
}

void frmListLockDates::addItem(qint32 id, const QDate& day)
{
    // Passing m_list to the constructor already appends the row.
    auto* item = new QListWidgetItem(day.toString(QStringLiteral("dd/MM/yyyy")), m_list);
    item->setData(Qt::UserRole, id);
}

void frmListLockDates::removeItem(qint32 id)
{
    // Goes backwards because takeItem() shifts the later rows up. It also gives up ownership of
    // the item, hence the delete.
    for (int row = m_list->count() - 1; row >= 0; --row)
        if (m_list->item(row)->data(Qt::UserRole).toInt() == id)
            delete m_list->takeItem(row);
}

void frmListLockDates::run(const QString& right, const std::function<void()>& work)
{
    try {
        if (!m_year)
            return;
        if (!right.isEmpty() && !CheckRight(right, m_year->loggedUser()))
            return;
        work();
    } catch (...) {
        // Catches failures of the rights check as well as of the work, so no exception passes into
        // Qt's event loop.
        errorReporter()->report(NvError::fromCurrentException(objectName()), objectName(), false);
    }
}

}  // namespace nv
