/*
 * Composes the one-line description of a document, with type and number, cash box, account or
 * name, and total, and asks for confirmation with it before a document is voided. Parts without a
 * text are left out, so the line holds no empty places between commas.
 */
#include "app/documents/common/DocumentSubject.h"

#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/WindowHelpers.h"
#include "platform/prompts/Prompter.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"

#include <QStringList>

namespace nv {

QString documentSubject(const clsTransaccion& document)
{
    // The total is worked from the document's parts: 100.00 gross less 10.00 discount plus 11.70
    // tax gives 101.70. The perception counts only when the type applies it or is a retention, so
    // a document without a type leaves it out.
    const auto& type = document.Codigo();
    Currency total = document.ValorBruto() - document.ValorDescuento() + document.ValorExento()
                     + document.ValorImpuesto() + document.ValorAjeno();
    if (type && (type->AppPercepcion() || type->IsRetencion()))
        total += document.ValorPercepcion();
    QStringList parts;
    parts << (type ? type->Nombre().trimmed() + QStringLiteral(" ") : QString()) + QStringLiteral("# ")
                 + document.Numero().trimmed();
    // A document without the account of a customer or supplier (a cash document's is blank) is named
    // by its cash box and the name it was made out to.
    const auto& cuenta = document.Cuenta();
    // An account object alone is not enough, since its code can be blank. With a real account the
    // cash box is not named at all.
    const bool ofAccount = cuenta && !cuenta->Cuenta().trimmed().isEmpty();
    if (const auto& box = document.CuentaEfectivo(); box && !ofAccount && !box->Nombre().trimmed().isEmpty())
        parts << box->Nombre().trimmed();
    const QString account = ofAccount ? recordSubject(cuenta->Cuenta(), cuenta->Nombre()) : document.Nombre().trimmed();
    if (!account.isEmpty())
        parts << QStringLiteral("cuenta ") + account;
    parts << QStringLiteral("total ") + formatByPattern(total.toString(), QStringLiteral("#,##0.00"));
    return parts.join(QStringLiteral(", "));
}

// Only asks; the voiding is left to the caller. Every answer other than Ok counts as a refusal.
bool voidConfirmed(const clsTransaccion& document)
{
    return prompter()->message(questionAbout(QStringLiteral("Desea Anular el Documento"), documentSubject(document)),
                               QStringLiteral("Anular Documento"), Prompter::Icon::Question,
                               Prompter::Buttons::CancelOk)
           == Prompter::Answer::Ok;
}

}  // namespace nv
