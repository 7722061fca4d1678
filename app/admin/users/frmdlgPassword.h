#pragma once

#include "app/admin/users/LibraryDialog.h"
#include "security/SecurityWindows.h"

class QComboBox;
class QLineEdit;

namespace nv {

// The login window "Acceso a base de datos": a user code (picked or typed in
// Combo1) and a password (Text1, at most 15 characters shown as "*", emptied
// each time the window is shown). Enter in Combo1 goes on to Text1; "Ingresar"
// (Enter elsewhere) sets gInto True, "Salir" (Esc, the close box) False; both
// hide the window. The window checks
// nothing and passes both texts as typed. The focus starts in Combo1; when the
// window is shown again (after a refused login) it goes to Text1.
class frmdlgPassword : public LibraryDialog {
    Q_OBJECT

public:
    // Which code stands in the box when the window is filled.
    enum class Preselect { First, Last };

    explicit frmdlgPassword(QWidget* parent = nullptr);

    // Fills the list with the codes, in order; with none the box stays empty.
    // The box shows `proposed` when the list holds it (letter case aside).
    void setUsers(const QStringList& users, Preselect preselect, const QString& proposed = QString());

    // Shows the window modally: the code and the password as typed, none
    // after "Salir"; the password box is emptied.
    std::optional<SecurityWindows::Login> ask();

    bool gInto() const { return m_into; }
    QComboBox* Combo1() const { return m_combo1; }
    QLineEdit* Text1() const { return m_text1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_combo1;
    QLineEdit* m_text1;
    bool m_into = false;
    bool m_shownBefore = false;
};

}  // namespace nv
