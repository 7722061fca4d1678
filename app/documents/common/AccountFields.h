#pragma once

#include "datalayer/parties/clsCuentaCliente.h"

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;

namespace nv {

class CheckedLineEdit;
class clsCuentaClientes;

// The rules of a document header's account box (`txtCuenta`) and branch box
// (`txtSubCliente`), attached as their departure checks:
// - account: blank is accepted (the editor reacts); "0" opens the account
//   pick list and keeps the focus; the code is right-aligned to 10; an
//   unknown code asks "El Codigo NO existe, Desea Agregarlo" (Yes opens the
//   account editor on that code) and keeps the focus; a known one is handed to the editor.
// - branch: the code right-aligned to 3; "0" opens the account's branch
//   list and keeps the focus; a code the document's account lacks says
//   "El codigo de sucursal no existe" and keeps the focus; a branch found is
//   written back aligned and handed to the editor.
// The boxes the editor fills from the account (its name, address, balance)
// and from the branch follow their code box: they empty as soon as the
// person changes the code, so they never show what another code named; a
// changed account code empties the branch box too.
class AccountFields {
public:
    struct Hooks {
        // The account of an aligned code, read afresh; none when there is no such account.
        std::function<CuentaClientePtr(const QString& code)> account;
        // Opens the account editor on a new account with the code (frmOpenCuentaCliente in add mode).
        std::function<void(const QString& code)> addAccount;
        // The document's account, whose branches the branch box names.
        std::function<CuentaClientePtr()> documentAccount;
        // The account box was left blank.
        std::function<void()> blankAccount;
        // The account of the box; `typed` is the text as typed, trimmed ("FF" for a named customer).
        std::function<void(const CuentaClientePtr& account, const QString& typed)> accountFound;
        std::function<void(const SucursalPtr& branch)> branchFound;
        // The pick list of a kind ("Cuentas", "Sucursales"); the program's lists when empty.
        std::function<QString(const QString& kind, const QString& account)> pick;
        // The boxes the editor fills from the account, and from its branch.
        std::vector<QLineEdit*> accountShown;
        std::vector<QLineEdit*> branchShown;
    };

    static constexpr int AccountWidth = 10;
    static constexpr int BranchWidth = 3;

    // Attaches the rules to the two boxes, which must outlive this object.
    AccountFields(CheckedLineEdit& txtCuenta, CheckedLineEdit& txtSubCliente, Hooks hooks);
    // The boxes' checks refer to this object.
    AccountFields(const AccountFields&) = delete;
    AccountFields& operator=(const AccountFields&) = delete;

    // The year's accounts as the account hook.
    static std::function<CuentaClientePtr(const QString&)> accountsOf(clsCuentaClientes& accounts);

    // The rules as they run when a box is left; true when the focus may go.
    bool leaveAccount();
    bool leaveBranch();

private:
    QString pick(const QString& kind, const QString& account) const;
    static void emptyShown(const std::vector<QLineEdit*>& boxes);

    CheckedLineEdit& m_cuenta;
    CheckedLineEdit& m_subCliente;
    Hooks m_hooks;
};

}  // namespace nv
