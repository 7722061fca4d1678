#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

namespace nv {

class CheckedLineEdit;
class clsCuentaCliente;

// The boxes in which a document header names its account, named as every
// editor names them: the account and branch codes, and the name, branch name
// and address, which only show (disabled, from their first letter).
struct AccountBoxes {
    CheckedLineEdit* cuenta = nullptr;
    CheckedLineEdit* subCliente = nullptr;
    QLineEdit* nombre = nullptr;
    QLineEdit* sucursal = nullptr;
    QLineEdit* direccion = nullptr;

    static AccountBoxes build(QWidget* parent);
    // The account's name and address; none empties them.
    void showAccount(const clsCuentaCliente* account) const;
};

// The buttons of an editor's save road, "Imprimir", "Guardar" and "Cerrar";
// none is a default button (Enter presses the focused one).
struct SaveButtons {
    QPushButton* imprimir = nullptr;
    QPushButton* guardar = nullptr;
    QPushButton* cerrar = nullptr;

    static SaveButtons build(QWidget* parent);
};

}  // namespace nv
