#pragma once

#include "security/LibraryDialog.h"

class QTreeWidget;

namespace nv {

class clsUsers;

// The users list window "USUARIOS" of the library: the users of the company
// (code and name), with adding, opening and removing a user and the access
// history of the selected one. The list is filled again after every change.
class frmListUsers : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmListUsers(QWidget* parent = nullptr);

    // Fills the window from the collection and shows it modally.
    void ListUsers(clsUsers& users);

private:
    void fill();
    QString selectedCode() const;
    void addUser();
    void openUser();
    void removeUser();
    void showHistory();

    clsUsers* m_users = nullptr;
    QTreeWidget* m_list;
};

// The window "Historial": one user's access history, each row its time and event.
class frmListUsersHistorial : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmListUsersHistorial(QWidget* parent = nullptr);

    // Shows the rows ("timeevent", "Event") of the user modally.
    void LoadList(const QStringList& lines);
};

}  // namespace nv
