#include "app/documents/cash/CashLookups.h"

#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"

namespace nv {

std::optional<AppliedType> CashLookups::type(const QString& code)
{
    const auto found = m_documents.TipoTransacciones().Item(code);
    if (!found)
        return std::nullopt;
    return AppliedType{found->Appcxc(), found->Appcxp()};
}

std::optional<AppliedDocument> CashLookups::byNumber(const QString& type, const QString& number)
{
    return describe(m_documents.FindVenta(type, number));
}

std::optional<AppliedDocument> CashLookups::byAccount(const QString& type, const QString& number,
                                                      const QString& account)
{
    return describe(m_documents.FindTransaccion(type, number, account));
}

Currency CashLookups::balance(const QString& control)
{
    return m_documents.GetSaldo(control);
}

std::optional<AppliedDocument> CashLookups::describe(const QString& control)
{
    if (control.isEmpty())
        return std::nullopt;
    const auto account = m_documents.GetCuenta(control);
    if (!account)
        return std::nullopt;
    const auto terms = m_documents.GetFormaPago(control);
    return AppliedDocument{control, account->Cuenta(), account->Nombre(), m_documents.GetSaldo(control),
                           terms && terms->Dias() == 0};
}

}  // namespace nv
