#pragma once

#include "app/admin/users/LibraryDialog.h"

class QLineEdit;
class QTableWidget;

namespace nv {

// The roles list window "Roles de usuario": the user's UserRoles rows in a
// grid and four buttons. It holds no data logic: each button raises a signal
// that the roles editor answers.
class frmOpenUserRoles : public LibraryDialog {
    Q_OBJECT

public:
    // Grid columns, left to right.
    enum Column { ColId = 0, ColColl, ColAttrib, ColKeyword, ColFilter };

    explicit frmOpenUserRoles(QWidget* parent = nullptr);

    // Sets up the grid, disables the user box and raises RefreshList.
    void load();
    void setUserText(const QString& user);

    void clearRows();
    // A row and the version of the role it shows, read with its cells.
    void addRow(const QStringList& cells, const QByteArray& version);
    int rowCount() const;
    // The selected row from 0, or -1 when none.
    int selectedRow() const;
    QString cellText(int row, Column column) const;
    QStringList cells(int row) const;
    QByteArray shownVersion(int row) const;

signals:
    void AddClick();
    void UpdateClick();
    void RemoveClick();
    void CloseClick();
    void RefreshList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Setupgrid();

    QLineEdit* m_txtUser;
    QTableWidget* m_grid;
    QString m_keptId;  // the selected row's ID while the rows are read again
};

}  // namespace nv
