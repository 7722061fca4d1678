#pragma once

#include "runtime/KeyedList.h"
#include "runtime/Value.h"
#include "platform/writes/WriteCore.h"
#include "security/PasswordCheck.h"
#include "security/SecurityTypes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

namespace db {
class Connection;
class Recordset;
}  // namespace db
class clsUser;
class clsUserRAction;
class clsUserRoles;
class NvError;
struct DataErrorCode;
class SecurityLog;

// The users of one company file and the gate through which the system learns
// who is working: Connect loads every row of Users, Access checks a login and
// sets the current user, whose rights, restrictions and role requests the rest
// of the system asks before each write or command.
//
// Passwords are stored as salted PBKDF2 hashes and compared without regard to
// letter case; an empty or blank password is the blank password.
//
// Writes are made under the rights stored in the current user's row, never
// those of a user object, which any caller may change; a writer cannot give
// another user (or himself) a right he lacks. Refusals raise the data layer's
// no-rights errors (0x80040208, 0x80040209, 0x8004020A) and leave Status()
// StatusObjectEnum::SONotRight. Other failures of Connect, add, insert, Remove, Item and
// Update are first appended to the security log (Norvanta.log).
class clsUsers {
public:
    using UserPtr = std::shared_ptr<clsUser>;

    // `logFolder`: where Norvanta.log is written; empty: the installation's state folder.
    explicit clsUsers(const QString& logFolder = {});
    ~clsUsers();
    clsUsers(const clsUsers&) = delete;
    clsUsers& operator=(const clsUsers&) = delete;

    // The current user, or none (after a refused login).
    const UserPtr& User() const { return m_user; }
    // The stored user of the object's row becomes the current user.
    void setUser(UserPtr user);
    // The rights stored in the current user's row; none without a current
    // user or when the row is gone.
    UserRights StoredRights() const;
    StatusObjectEnum Status() const { return m_status; }
    // The connection given to Connect, or none.
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }

    // First call only: keeps the connection and the application name and loads
    // every user; later calls answer True and change nothing. A failure is
    // logged and answers False (the next call tries again).
    bool Connect(std::shared_ptr<db::Connection> xConnection, const QString& RegAppName);

    // Stores the user's row (in one transaction) and adds the object, when the
    // current user has RightAppend. Raises after logging any other failure.
    UserPtr add(UserPtr xItem);
    // The same, writing the new user's restrictions (their User is set to the
    // new code) with its row in the one transaction.
    UserPtr add(UserPtr xItem, const QList<std::shared_ptr<clsUserRAction>>& restrictions);
    UserPtr Paste(UserPtr xItem) { return add(std::move(xItem)); }
    // Deletes the user's row together with its restrictions and roles (one
    // transaction; the access history stays), when the current user has RightDelete.
    // Started from a list that showed the user as version `shown` (see
    // db::recordVersions over records()), the delete is refused
    // (dataerr::ChangedSinceShown) inside its transaction when the stored
    // user is no longer that one; an empty `shown` is not compared.
    qint16 Remove(const QString& xUser, const QByteArray& shown = {});
    qint16 Remove(int position);
    // Where a user is stored, for its version: its row with its restrictions
    // and roles (the access history only grows).
    static db::RecordSource records();
    int Count() const;
    // Re-reads the user's row into the same object; none when there is no such user.
    UserPtr Item(const QString& xUser);
    UserPtr Item(int position);
    // Rewrites the user's row from the object, when the current user has RightEdit.
    bool Update(const QString& xUser);
    bool Update(int position);
    // True when a row of Users has that code.
    bool Find(const QString& xString) const;
    // The login check: on success the current user becomes the collection's
    // object of that code; on failure there is no current user.
    bool Access(const QString& xUser, const QString& xPassword);
    // Access in two steps: beginAccess reads the user's rows and starts the
    // comparison of the password on a worker thread; endAccess waits for it and
    // answers as Access does. The caller may open files in between, and uses
    // nothing of the company before endAccess answers True.
    PasswordCheck beginAccess(const QString& xUser, const QString& xPassword) const;
    bool endAccess(const QString& xUser, PasswordCheck& check);
    // Checks a code and password without touching the current user.
    bool CheckPassword(const QString& xUser, const QString& xPassword) const;
    // Stores a new password after checking the old one; False for a blank new
    // password, a wrong old one, or no such user. The current user stays as it was.
    bool ChangePassword(const QString& xUser, const QString& xOldPassword, const QString& xNewPassword);
    // Reloads every user from the table (new objects; the current user stays valid).
    void Refresh();

    // Appends an access-history row (the user's code, or "No Usuario").
    void History(const UserPtr& xUser, const QString& xEvent);
    // The user's access-history rows, read-only.
    db::Recordset GetHistory(const UserPtr& xUser) const;
    // One row of the access history: when and what.
    struct HistoryEntry {
        Value timeevent;
        QString event;
    };
    // The rows of GetHistory, in the order they come.
    QList<HistoryEntry> HistoryEntries(const UserPtr& xUser) const;

    // The login window: answers the result of Access for the chosen user, False when cancelled.
    bool GUIAccess();
    // The change-password window for the current user.
    void GUIChangePassword();
    // The users list window.
    void EditListUsers();

    clsUserRoles& UserRoles() const { return *m_userRoles; }

    using const_iterator = KeyedList<UserPtr>::const_iterator;
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // add without the rights check (library-internal).
    UserPtr insert(UserPtr xItem);

    // The application name handed to the first successful Connect of any users
    // collection (the change-password window reads its settings under it).
    static QString regAppName();

    // The user codes of a company file's Users table, in the order of its rows
    // (the login window lists them before anyone is logged in).
    static QStringList userCodes(db::Connection& connection);

    // Inserts the first user of a new company file: full rights, the given
    // password stored as every password is.
    static void createFirstUser(db::Connection& connection, const QString& user, const QString& password);

private:
    using Lookup = std::function<UserPtr()>;
    db::Connection& connection() const;
    const clsUser& currentUser() const;
    void checkRight(WriteCore& write, bool UserRights::*right, const DataErrorCode& error) const;
    // Refuses a user whose rights include one that neither its stored row
    // (`before`) nor the writer holds.
    void checkGranted(WriteCore& write, const clsUser& user, const UserRights& before,
                      const DataErrorCode& error) const;
    // Failures of the writes go to the security log.
    FailureReport toLog() const;
    UserRights rightsOfRow(const Value& rowId) const;
    UserPtr storeNew(WriteCore& write, const UserPtr& item,
                     const QList<std::shared_ptr<clsUserRAction>>& restrictions = {});
    qint16 removeUser(const Lookup& lookup, const QByteArray& shown = {});
    bool updateUser(const Lookup& lookup);
    UserPtr itemOf(const Lookup& lookup);
    // The row id of the user's row whose password matches, if any.
    std::optional<qint64> matchingRow(const QString& user, const QString& password) const;
    // The rows of the user's code with their stored passwords; none for a
    // code or password longer than any stored one.
    std::vector<PasswordCheck::Candidate> candidates(const QString& user, const QString& password) const;
    // Sets the current user from the matching row, or none.
    bool logIn(const QString& user, const std::optional<qint64>& rowId);
    // The listed user of that code; a row added elsewhere since loading is loaded now.
    UserPtr listedUser(const QString& user, qint64 rowId);
    void readUser(clsUser& user, qint64 rowId) const;
    void loadUsers();
    void log(const QString& program, const NvError& error) const;

    std::shared_ptr<SecurityLog> m_log;
    std::shared_ptr<db::Connection> m_connection;
    bool m_connected = false;
    UserPtr m_user;
    Value m_loggedRow;  // the row id of the current user, as read when it logged in
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
    KeyedList<UserPtr> m_items;
    std::unique_ptr<clsUserRoles> m_userRoles;
};

}  // namespace nv
