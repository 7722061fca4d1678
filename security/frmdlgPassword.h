#pragma once

#include "security/LibraryDialog.h"

class QComboBox;
class QLineEdit;

namespace nv {

// The login window "Acceso a base de datos": a user code (picked or typed in
// Combo1) and a password (Text1, emptied each time the window is shown).
// "Ingresar" (Enter) sets gInto True, "Salir" (Esc, the close box) False; both
// hide the window. The window checks nothing. The focus starts in Combo1; when
// the window is shown again (after a refused login) it goes to Text1.
class frmdlgPassword : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmdlgPassword(QWidget* parent = nullptr);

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
