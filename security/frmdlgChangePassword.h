#pragma once

#include "security/LibraryDialog.h"

class QLineEdit;

namespace nv {

class clsUsers;

// The change-password window "Cambio de Clave": the user's code, the old
// password (Text1) and the new one (Text2). "Cambiar" checks the old password
// and stores the new one through the users collection; "Cerrar" closes.
class frmdlgChangePassword : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmdlgChangePassword(QWidget* parent = nullptr);

    // Shows the window modally for the user's code.
    void ChangePassword(clsUsers& users, const QString& user);

private:
    void change();

    clsUsers* m_users = nullptr;
    QLineEdit* m_txtUserName;
    QLineEdit* m_text1;
    QLineEdit* m_text2;
};

}  // namespace nv
