#pragma once

#include <memory>

class QLineEdit;
class QPushButton;
class QWidget;

namespace nv {

class CheckedLineEdit;
class clsCuentaCliente;
class clsSucursal;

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
    // Widens the name box to a name as long as its column holds, for a window
    // with the room for it.
    void fitWholeName() const;
    // The account's name and address; none empties them.
    void showAccount(const clsCuentaCliente* account) const;
    // The branch box once an account is found: for an account without branches
    // it is emptied with its name and disabled; else it is enabled and, when
    // `proposeFirst`, shows the first branch in place of what it held. The
    // focus goes to it, when enabled, once the account box has been left.
    void offerBranches(const clsCuentaCliente& account, bool proposeFirst) const;
    // The branch a save takes from the box: the account's branch with the code
    // shown (none when it has no such branch), or a blank branch for an empty
    // box, so that a document never keeps a branch of an account it left.
    std::shared_ptr<clsSucursal> shownBranch(const clsCuentaCliente& account) const;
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
