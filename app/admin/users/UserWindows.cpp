#include "app/admin/users/UserWindows.h"

#include "app/admin/users/frmListUsers.h"
#include "app/admin/users/frmOpenUserRol.h"
#include "app/admin/users/frmOpenUserRoles.h"
#include "app/admin/users/frmdlgChangePassword.h"
#include "app/admin/users/frmdlgPassword.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/UserTracker.h"
#include "app/shell/frmMainSystem.h"
#include "controls/lists/SelectedRow.h"
#include "datalayer/company/clsEmpresa.h"
#include "runtime/NvError.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"

#include <QComboBox>
#include <QLineEdit>

namespace nv {

namespace {

class QtRolesList : public RolesListView {
public:
    QtRolesList(QWidget* owner, const Events& events) : m_window(owner)
    {
        QObject::connect(&m_window, &frmOpenUserRoles::AddClick, events.add);
        QObject::connect(&m_window, &frmOpenUserRoles::UpdateClick, events.update);
        QObject::connect(&m_window, &frmOpenUserRoles::RemoveClick, events.remove);
        QObject::connect(&m_window, &frmOpenUserRoles::CloseClick, events.close);
        QObject::connect(&m_window, &frmOpenUserRoles::RefreshList, events.refresh);
    }

    void run(const QString& user) override
    {
        m_window.load();
        m_window.setUserText(user);
        m_window.exec();
    }
    void close() override { m_window.done(QDialog::Accepted); }
    void clearRows() override { m_window.clearRows(); }
    void addRow(const StoredRow& row) override { m_window.addRow(row.cells, row.version); }
    int selectedRow() const override { return m_window.selectedRow(); }
    QString cellText(int row, Column column) const override
    {
        return m_window.cellText(row, static_cast<frmOpenUserRoles::Column>(column));
    }
    QByteArray shownVersion(int row) const override { return m_window.shownVersion(row); }
    bool stillAsShown(int row, const std::optional<StoredRow>& now) override
    {
        const QByteArray shown = m_window.shownVersion(row);
        return SelectedRow::stillAsShown(m_window.cells(row), now ? std::optional(now->cells) : std::nullopt,
                                         now && !shown.isEmpty() && now->version != shown);
    }
    bool tellWhenChangedSinceShown(const NvError& error) override
    {
        return SelectedRow::tellWhenChangedSinceShown(error);
    }

    frmOpenUserRoles& window() { return m_window; }

private:
    frmOpenUserRoles m_window;
};

class QtRoleEntry : public RoleEntryView {
public:
    QtRoleEntry(QWidget* owner, const Events& events) : m_dialog(owner)
    {
        QObject::connect(&m_dialog, &frmOpenUserRol::OkClick, events.ok);
        QObject::connect(&m_dialog, &frmOpenUserRol::CancelClick, events.cancel);
    }

    void offer(const QStringList& collections) override
    {
        m_dialog.cmbCollection()->clear();
        m_dialog.cmbCollection()->addItems(collections);
        m_dialog.cmbAttrib()->setCurrentIndex(0);
        m_dialog.cmbCollection()->setCurrentIndex(collections.isEmpty() ? -1 : 0);
    }
    void show(const Entry& entry) override
    {
        const auto exact = Qt::MatchFixedString | Qt::MatchCaseSensitive;
        m_dialog.cmbCollection()->setCurrentIndex(m_dialog.cmbCollection()->findText(entry.collection, exact));
        m_dialog.cmbAttrib()->setCurrentIndex(m_dialog.cmbAttrib()->findText(entry.action, exact));
        m_dialog.txtKeyword()->setText(entry.keyword);
        m_dialog.txtFilter()->setText(entry.filter);
        m_dialog.txtID()->setText(entry.id);
    }
    Entry entry() const override
    {
        return {m_dialog.txtID()->text(), m_dialog.cmbCollection()->currentText(),
                m_dialog.cmbAttrib()->currentText(), m_dialog.txtKeyword()->text(), m_dialog.txtFilter()->text()};
    }
    int actionIndex() const override { return m_dialog.cmbAttrib()->currentIndex(); }
    void run() override
    {
        m_dialog.takeShown();
        m_dialog.exec();
    }
    void close(bool accepted) override { m_dialog.done(accepted ? QDialog::Accepted : QDialog::Rejected); }

private:
    frmOpenUserRol m_dialog;
};

class ProgramLoginWindow : public ShellDialogs::LoginWindow {
public:
    ProgramLoginWindow(const QStringList& users, const QString& proposed, QWidget* owner) : m_window(owner)
    {
        m_window.setUsers(users, frmdlgPassword::Preselect::Last, proposed);
    }

    std::optional<ShellDialogs::Login> ask() override
    {
        std::optional<SecurityWindows::Login> entered = m_window.ask();
        if (!entered)
            return std::nullopt;
        return ShellDialogs::Login{entered->user, entered->password};
    }

private:
    frmdlgPassword m_window;
};

// The current company; raises when none is open.
clsEmpresa& currentCompany()
{
    const auto& company = basMainSystem().gEmpresa;
    if (!company || !company->Users() || !company->User())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    return *company;
}

void listCompanyUsers(const TargetCall& call)
{
    clsEmpresa& company = currentCompany();
    frmListUsers window(call.mainWindow);
    window.setFailures(LibraryDialog::Failures::Program);
    if (const auto& tracker = basMainSystem().gUserTracker)
        window.setUserTracker(tracker.get());
    window.ListUsers(*company.Users());
}

void changeOwnPassword(const TargetCall& call)
{
    clsEmpresa& company = currentCompany();
    frmdlgChangePassword window(call.mainWindow);
    window.setFailures(LibraryDialog::Failures::Program);
    window.ChangePassword(*company.Users(), company.User()->User(), basMainSystem().gDefaultButton);
}

}  // namespace

std::optional<SecurityWindows::Login> QtSecurityWindows::login(const QStringList& users)
{
    frmdlgPassword window;
    window.setUsers(users, frmdlgPassword::Preselect::First);
    return window.ask();
}

void QtSecurityWindows::changePassword(clsUsers& users, const QString& user, bool cambiarIsDefault)
{
    frmdlgChangePassword window;
    window.ChangePassword(users, user, cambiarIsDefault);
}

void QtSecurityWindows::listUsers(clsUsers& users)
{
    frmListUsers window;
    window.ListUsers(users);
}

std::unique_ptr<RolesListView> QtSecurityWindows::rolesList(QObject* owner, RolesListView::Events events)
{
    return std::make_unique<QtRolesList>(qobject_cast<QWidget*>(owner), events);
}

std::unique_ptr<RoleEntryView> QtSecurityWindows::roleEntry(RolesListView& over, RoleEntryView::Events events)
{
    auto* list = dynamic_cast<QtRolesList*>(&over);
    return std::make_unique<QtRoleEntry>(list ? &list->window() : nullptr, events);
}

std::unique_ptr<ShellDialogs::LoginWindow> ProgramShellDialogs::loginWindow(const QStringList& users,
                                                                           const QString& proposed, QWidget* owner)
{
    return std::make_unique<ProgramLoginWindow>(users, proposed, owner);
}

void registerUserWindows()
{
    setSecurityWindows(std::make_shared<QtSecurityWindows>());
    TargetRegistry& targets = targetRegistry();
    targets.add(target::ListUsers, listCompanyUsers);
    targets.add(target::ChangePassword, changeOwnPassword);
}

}  // namespace nv
