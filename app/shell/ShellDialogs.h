#pragma once

#include "platform/components/ServiceSlot.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace nv {

// The windows of the start and the login that the company-file procedures
// show. The program installs the Qt ones; tests install scripted ones.
class ShellDialogs {
public:
    struct Login {
        QString user;
        QString password;
    };

    // The login window "Acceso a base de datos" over a list of user codes,
    // proposing `proposed` when the list holds it. It lives for one login:
    // shown again after a refused attempt, still filled.
    class LoginWindow {
    public:
        virtual ~LoginWindow() = default;
        // Shows the window (password emptied) until "Ingresar" or "Salir";
        // none for "Salir".
        virtual std::optional<Login> ask() = 0;
    };

    // What a start without an open company offers.
    enum class FirstStart { OpenExisting, CreateNew, Leave };

    virtual ~ShellDialogs() = default;
    virtual std::unique_ptr<LoginWindow> loginWindow(const QStringList& users, const QString& proposed,
                                                     QWidget* owner) = 0;
    virtual FirstStart firstStart(QWidget* owner) = 0;
};

// The Qt first-start question; the login window comes from the users
// administration windows, which derive from this.
class QtShellDialogs : public ShellDialogs {
public:
    FirstStart firstStart(QWidget* owner) override;
};

// The installed windows; none until the program or a test installs them.
std::shared_ptr<ShellDialogs> shellDialogs();
std::shared_ptr<ShellDialogs> setShellDialogs(std::shared_ptr<ShellDialogs> dialogs);
using ShellDialogsScope = ServiceScope<ShellDialogs, &setShellDialogs>;

}  // namespace nv
