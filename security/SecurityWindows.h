#pragma once

#include "platform/components/ServiceSlot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace nv {

class NvError;
class clsUsers;

// The roles list window of the roles editor, as its controller drives it.
class RolesListView {
public:
    // Grid columns, left to right.
    enum Column { ColId = 0, ColColl, ColAttrib, ColKeyword, ColFilter };
    // What the window's buttons and its loading ask of the controller.
    struct Events {
        std::function<void()> add, update, remove, close, refresh;
    };

    virtual ~RolesListView() = default;
    // Loads the window for the user's code (asking `refresh` for the rows) and
    // shows it modally until close().
    virtual void run(const QString& user) = 0;
    virtual void close() = 0;
    // A role as stored: the cells its row shows and its version, read together.
    struct StoredRow {
        QStringList cells;
        QByteArray version;
    };

    virtual void clearRows() = 0;
    virtual void addRow(const StoredRow& row) = 0;
    // The selected row from 0, or -1.
    virtual int selectedRow() const = 0;
    virtual QString cellText(int row, Column column) const = 0;
    // The version the row showed its role with.
    virtual QByteArray shownVersion(int row) const = 0;
    // True when `now`, the row's role as stored now (none: gone), is the role
    // as the row showed it; else the person is told that another workstation
    // changed it and false is answered.
    virtual bool stillAsShown(int row, const std::optional<StoredRow>& now) = 0;
    // A delete its write refused because the role moved since the row showed
    // it: the person is told so and true answered; any other error answers false.
    virtual bool tellWhenChangedSinceShown(const NvError& error) = 0;
};

// The role dialog, where one UserRoles row is entered.
class RoleEntryView {
public:
    struct Entry {
        QString id;
        QString collection;  // one of the offered names, or empty
        QString action;      // "Adicionar" .. "Anular", or empty
        QString keyword;
        QString filter;
    };
    struct Events {
        std::function<void()> ok, cancel;
    };

    virtual ~RoleEntryView() = default;
    // Offers the collection names, the first one and the first action selected.
    virtual void offer(const QStringList& collections) = 0;
    // Selects the collection and the action of exactly those texts (none when not offered).
    virtual void show(const Entry& entry) = 0;
    virtual Entry entry() const = 0;
    // The position of the chosen action from 0, or -1.
    virtual int actionIndex() const = 0;
    // Shows the dialog modally until close().
    virtual void run() = 0;
    virtual void close(bool accepted) = 0;
};

// The windows the security library shows: the program installs the real
// ones at start, tests install scripted ones.
class SecurityWindows {
public:
    struct Login {
        QString user;
        QString password;
    };

    virtual ~SecurityWindows() = default;
    // The login window over the codes, the first one preselected; none for "Salir".
    virtual std::optional<Login> login(const QStringList& users) = 0;
    // The change-password window for the user's code, modal.
    virtual void changePassword(clsUsers& users, const QString& user, bool cambiarIsDefault) = 0;
    // The users list window over the collection, modal.
    virtual void listUsers(clsUsers& users) = 0;
    // The roles editor's windows; `owner` is the window they open over (may be none).
    virtual std::unique_ptr<RolesListView> rolesList(QObject* owner, RolesListView::Events events) = 0;
    virtual std::unique_ptr<RoleEntryView> roleEntry(RolesListView& over, RoleEntryView::Events events) = 0;
};

// The installed windows; raises when none is installed.
std::shared_ptr<SecurityWindows> securityWindows();
std::shared_ptr<SecurityWindows> setSecurityWindows(std::shared_ptr<SecurityWindows> windows);
using SecurityWindowsScope = ServiceScope<SecurityWindows, &setSecurityWindows>;

}  // namespace nv
