#include "app/shell/ShellDialogs.h"

#include "security/frmdlgPassword.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace nv {

namespace {

class QtLoginWindow : public ShellDialogs::LoginWindow {
public:
    QtLoginWindow(const QStringList& users, QWidget* owner) : m_window(owner)
    {
        m_window.Combo1()->addItems(users);
        m_window.Combo1()->setCurrentIndex(users.isEmpty() ? -1 : 0);
    }

    std::optional<ShellDialogs::Login> ask() override
    {
        m_window.exec();
        if (!m_window.gInto())
            return std::nullopt;
        ShellDialogs::Login login{m_window.Combo1()->currentText(), m_window.Text1()->text()};
        m_window.Text1()->clear();
        return login;
    }

private:
    frmdlgPassword m_window;
};

ServiceSlot<ShellDialogs>& slot()
{
    static ServiceSlot<ShellDialogs> dialogs;
    return dialogs;
}

}  // namespace

std::unique_ptr<ShellDialogs::LoginWindow> QtShellDialogs::loginWindow(const QStringList& users, QWidget* owner)
{
    return std::make_unique<QtLoginWindow>(users, owner);
}

ShellDialogs::FirstStart QtShellDialogs::firstStart(QWidget* owner)
{
    QMessageBox box(owner);
    box.setIcon(QMessageBox::Question);
    box.setText(QStringLiteral("No hay ninguna empresa abierta."));
    box.setInformativeText(QStringLiteral("Puede abrir una empresa existente o crear una nueva."));
    QPushButton* open = box.addButton(QStringLiteral("&Abrir empresa..."), QMessageBox::AcceptRole);
    QPushButton* create = box.addButton(QStringLiteral("&Crear empresa..."), QMessageBox::ActionRole);
    QPushButton* leave = box.addButton(QStringLiteral("&Salir"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    box.setEscapeButton(leave);
    box.exec();
    if (box.clickedButton() == open)
        return FirstStart::OpenExisting;
    if (box.clickedButton() == create)
        return FirstStart::CreateNew;
    return FirstStart::Leave;
}

std::shared_ptr<ShellDialogs> shellDialogs()
{
    return slot().get();
}

std::shared_ptr<ShellDialogs> setShellDialogs(std::shared_ptr<ShellDialogs> dialogs)
{
    return slot().exchange(std::move(dialogs));
}

}  // namespace nv
