#pragma once

#include "app/admin/users/LibraryDialog.h"
#include "controls/lists/ShownVersions.h"

#include <QPointer>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class clsUser;
class clsUsers;
class frmOpenUsers;

// The users list window "USUARIOS": the users of the company (code and name),
// read again after the user editor adds, changes or removes one and on F9,
// with adding, opening and removing a user through the user editor, the access history of the selected user
// (or the outside user tracker) and the roles editor. A header click sorts by
// that column, flipping one direction (ascending first).
class frmListUsers : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmListUsers(QWidget* parent = nullptr);
    ~frmListUsers() override;

    // The outside user tracker, when installed: "Historial" hands it the user's code.
    void setUserTracker(QObject* tracker) { m_tracker = tracker; }
    // Fills the window from the collection and shows it modally.
    void ListUsers(clsUsers& users);

    // The names of the data collections the roles editor offers, in order.
    static const QStringList& roleCollections();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    // Reads the users again and keeps the sort; the current row is that user's, else the row it was.
    // By value: the caller may name the user of the row this refill replaces.
    void refill(QString user);
    void select(const QTreeWidgetItem* row);
    // The selected user read again for "Abrir" and "Eliminar": false when none
    // is selected, or (after the person was told, the list filled again) when
    // its row no longer shows what is stored or its record moved since.
    bool selectedAsShown();
    void sortBy(int column);
    void showHistory();
    void showRoles();

    clsUsers* m_users = nullptr;
    std::shared_ptr<clsUser> m_selected;
    QTreeWidget* m_listView1;
    ShownVersions m_versions;
    frmOpenUsers* m_editor;
    QPointer<QObject> m_tracker;
    Qt::SortOrder m_order = Qt::DescendingOrder;  // flipped before the first sort
};

}  // namespace nv
