#pragma once

#include "app/admin/users/LibraryDialog.h"
#include "controls/widgets/ShownValues.h"

class QComboBox;
class QLineEdit;

namespace nv {

// The role dialog "Rol de usuario", where one UserRoles row is entered. Its
// buttons raise OkClick and CancelClick; Esc and the close box close it as
// "Cancelar" does, which first asks about what was changed since it showed
// the row ("Sí" raises OkClick). Enter moves on; Tab follows reading order.
class frmOpenUserRol : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmOpenUserRol(QWidget* parent = nullptr);

    QComboBox* cmbCollection() const { return m_cmbCollection; }
    QComboBox* cmbAttrib() const { return m_cmbAttrib; }
    QLineEdit* txtID() const { return m_txtID; }
    QLineEdit* txtKeyword() const { return m_txtKeyword; }
    QLineEdit* txtFilter() const { return m_txtFilter; }
    // What the dialog shows now is the row as shown, before the person's edits.
    void takeShown() { m_shown.take(*this); }

    void reject() override;

signals:
    void OkClick();
    void CancelClick();

private:
    QLineEdit* m_txtID;
    QComboBox* m_cmbCollection;
    QComboBox* m_cmbAttrib;
    QLineEdit* m_txtKeyword;
    QLineEdit* m_txtFilter;
    ShownValues m_shown;
};

}  // namespace nv
