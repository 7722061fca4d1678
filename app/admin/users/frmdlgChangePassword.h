#pragma once

#include "app/admin/users/LibraryDialog.h"

class QLineEdit;

namespace nv {

class AutoText;
class clsUsers;

// The change-password window "Cambio de Clave": the user's code, the current
// password (Text1) and the new one (Text2). "Cambiar" checks the current
// password without touching the logged-in user and stores the new one through
// the users collection; "Cerrar" (Esc) closes. The passwords live only in the
// boxes and are emptied when the window closes.
class frmdlgChangePassword : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmdlgChangePassword(QWidget* parent = nullptr);

    // Shows the window modally for the user's code; "Cambiar" is the default
    // button (Enter changes) exactly when `cambiarIsDefault`.
    void ChangePassword(clsUsers& users, const QString& user, bool cambiarIsDefault);

protected:
    void done(int result) override;

private:
    void change();

    clsUsers* m_users = nullptr;
    AutoText* m_txtUserName;
    QLineEdit* m_text1;
    QLineEdit* m_text2;
    QPushButton* m_change;
    QPushButton* m_close;
};

}  // namespace nv
