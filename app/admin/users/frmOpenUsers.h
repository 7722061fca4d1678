#pragma once

#include "app/admin/users/LibraryDialog.h"
#include "security/SecurityTypes.h"

#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace nv {

class AutoText;
class clsUser;
class clsUsers;
struct Restrictable;

// The user editor "USUARIOS": code, name, a new password, the three record
// rights, the working hours and the restricted menu options and tasks of one
// user. The stored password is never shown; an empty box keeps it when
// editing. A stored user's restriction moves are written at once; a new
// user's are held and written with its row. The window is hidden, not
// destroyed, between uses, so the tab last shown stays.
class frmOpenUsers : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmOpenUsers(QWidget* parent = nullptr);

    void setUsers(clsUsers& users) { m_users = &users; }
    // A new user, shown modally (needs the append right).
    void Add();
    // That user, shown modally (needs the edit right); none does nothing.
    void Edit(std::shared_ptr<clsUser> user);
    // Removes that user after a question (needs the delete right); the window
    // is not shown. `shown`: the version the list showed the user with, compared inside the delete.
    void Remove(const std::shared_ptr<clsUser>& user, const QByteArray& shown = {});

    OpenModeEnum mode() const { return m_mode; }
    // The code of the user last shown (typed, for a new one).
    QString shownUser() const;

protected:
    void reject() override;

private:
    // One pair of lists (available, restricted) with its four move buttons.
    struct Moves {
        qint16 tipo;
        const QList<Restrictable>* table;
        QListWidget* available;
        QListWidget* restricted;
        QPushButton* right;
        QPushButton* allRight;
        QPushButton* left;
        QPushButton* allLeft;
    };

    // The logged-in user's stored right; without it "No tiene suficientes derechos".
    bool hasRight(bool UserRights::*right) const;
    // Refuses (with the message) removing or restricting the logged-in user or "Supervisor".
    bool refusedFor(const clsUser& user, bool removing) const;
    QWidget* makeMovesPage(const QString& objectName, Moves& moves);
    void ShowUser();
    void FillActionLists();
    static void enableMoves(Moves& moves);
    void ReadUser();
    QString fieldsState() const;
    void moveRight(Moves& moves, bool all);
    void moveLeft(Moves& moves, bool all);
    void save();
    void closeAsked();
    bool isLoggedIn(const clsUser& user) const;

    clsUsers* m_users = nullptr;
    OpenModeEnum m_mode = OpenModeEnum::Append;
    std::shared_ptr<clsUser> m_user;
    QString m_shownState;
    QTabWidget* m_tabStrip1;
    AutoText* m_txtUser;
    AutoText* m_txtUserName;
    QLineEdit* m_txtPassword;
    QCheckBox* m_chkRightAppend;
    QCheckBox* m_chkRightEdit;
    QCheckBox* m_chkRightDelete;
    QDateTimeEdit* m_txtIniTime;
    QDateTimeEdit* m_txtEndTime;
    Moves m_options;
    Moves m_tasks;
};

}  // namespace nv
