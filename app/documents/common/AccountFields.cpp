/*
 * Checks the account and branch boxes of a document header as they are left, and empties the boxes
 * that depend on them while a code is being typed. The constructor wires both; each check aligns
 * the code, looks it up through the hooks and returns whether the focus may go. A branch is
 * searched in the account that documentAccount returns, so that hook must already know the account
 * when the branch box is left.
 */
#include "app/documents/common/AccountFields.h"

#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

namespace nv {

AccountFields::AccountFields(CheckedLineEdit& txtCuenta, CheckedLineEdit& txtSubCliente, Hooks hooks)
    : m_cuenta(txtCuenta), m_subCliente(txtSubCliente), m_hooks(std::move(hooks))
{
    m_cuenta.setDepartureCheck([this] { return leaveAccount(); });
    m_subCliente.setDepartureCheck([this] { return leaveBranch(); });
    // Only the person's changes: the program writes a code together with what it names.
    QObject::connect(&m_cuenta, &QLineEdit::textEdited, &m_cuenta, [this] {
        // clear() does not emit textEdited, so emptying the branch box does not run its own
        // handler; the boxes filled from the branch are emptied explicitly.
        emptyShown(m_hooks.accountShown);
        m_subCliente.clear();
        emptyShown(m_hooks.branchShown);
    });
    QObject::connect(&m_subCliente, &QLineEdit::textEdited, &m_subCliente, [this] { emptyShown(m_hooks.branchShown); });
}

void AccountFields::emptyShown(const std::vector<QLineEdit*>& boxes)
{
    for (QLineEdit* box : boxes)
        box->clear();
}

// The returned function holds a reference, so `accounts` must outlive it.
std::function<CuentaClientePtr(const QString&)> AccountFields::accountsOf(clsCuentaClientes& accounts)
{
    return [&accounts](const QString& code) { return accounts.Item(code); };
}

QString AccountFields::pick(const QString& kind, const QString& account) const
{
    return m_hooks.pick ? m_hooks.pick(kind, account) : lookupLists().showLookupList(kind, account, &m_cuenta);
}

bool AccountFields::leaveAccount()
{
    const QString typed = m_cuenta.text().trimmed();
    if (typed.isEmpty()) {
        if (m_hooks.blankAccount)
            m_hooks.blankAccount();
        return true;
    }
    if (typed == u"0") {
        // The picked code replaces the "0" but is only looked up when the box is left again.
        m_cuenta.setText(pick(QStringLiteral("Cuentas"), QString()));
        return false;
    }
    // `typed` was taken before the padding: "CLI001" is looked up with four leading blanks but
    // reaches accountFound as typed.
    const QString code = clsLibraryString::padl(m_cuenta.text(), AccountWidth);
    m_cuenta.setText(code);
    const CuentaClientePtr account = m_hooks.account ? m_hooks.account(code) : nullptr;
    if (!account) {
        // "No" is the safe answer and comes first; declined, the code is gone, so that leaving the
        // box (Esc closing the window) does not ask again about the code nobody wants.
        if (prompter()->message(QStringLiteral("El Codigo NO existe, Desea Agregarlo"), QString(),
                                Prompter::Icon::Question, Prompter::Buttons::NoYes)
            != Prompter::Answer::Yes)
            m_cuenta.clear();
        else if (m_hooks.addAccount)
            m_hooks.addAccount(code);
        // Also refused after addAccount, so the next departure looks the code up again.
        return false;
    }
    if (m_hooks.accountFound)
        m_hooks.accountFound(account, typed);
    return true;
}

bool AccountFields::leaveBranch()
{
    // A blank box is not exempt here: it is padded and looked up like other codes.
    const QString code = clsLibraryString::padl(m_subCliente.text(), BranchWidth);
    if (code.trimmed() == u"0") {
        m_subCliente.setText(pick(QStringLiteral("Sucursales"), m_cuenta.text()));
        return false;
    }
    const CuentaClientePtr account = m_hooks.documentAccount ? m_hooks.documentAccount() : nullptr;
    // No account, an account without branches and an unknown code end in the same warning.
    const SucursalPtr branch = account && account->Sucursales() ? account->Sucursales()->Item(code) : nullptr;
    if (!branch) {
        prompter()->message(QStringLiteral("El codigo de sucursal no existe"), QString(), Prompter::Icon::Warning);
        return false;
    }
    m_subCliente.setText(code);
    if (m_hooks.branchFound)
        m_hooks.branchFound(branch);
    return true;
}

}  // namespace nv
