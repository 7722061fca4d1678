#pragma once

#include "app/admin/users/LibraryDialog.h"

class QComboBox;
class QLineEdit;

namespace nv {

// The role dialog "Rol de usuario", where one UserRoles row is entered. Its
// buttons raise OkClick and CancelClick; neither answers Enter or Esc.
class frmOpenUserRol : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmOpenUserRol(QWidget* parent = nullptr);

    QComboBox* cmbCollection() const { return m_cmbCollection; }
    QComboBox* cmbAttrib() const { return m_cmbAttrib; }
    QLineEdit* txtID() const { return m_txtID; }
    QLineEdit* txtKeyword() const { return m_txtKeyword; }
    QLineEdit* txtFilter() const { return m_txtFilter; }

signals:
    void OkClick();
    void CancelClick();

private:
    QLineEdit* m_txtID;
    QComboBox* m_cmbCollection;
    QComboBox* m_cmbAttrib;
    QLineEdit* m_txtKeyword;
    QLineEdit* m_txtFilter;
};

}  // namespace nv
