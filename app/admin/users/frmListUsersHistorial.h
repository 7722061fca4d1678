#pragma once

#include "app/admin/users/LibraryDialog.h"
#include "security/clsUsers.h"

class QListWidget;

namespace nv {

// The window "Historial": one user's access history, a line per row in the
// order the rows come: the time ("dd/MM/yyyy HH:mm:ss", the date alone at
// midnight), one blank and the event. "Imprimir" has no action.
class frmListUsersHistorial : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmListUsersHistorial(QWidget* parent = nullptr);

    // Fills the list and shows the window modally.
    void LoadList(const QList<clsUsers::HistoryEntry>& rows);

    // The line of one row.
    static QString lineOf(const clsUsers::HistoryEntry& row);

private:
    QListWidget* m_list1;
};

}  // namespace nv
