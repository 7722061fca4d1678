/*
 * Words two notices about something the person has yet to define, each naming the place in the
 * options where that is done; one is shown at once, the other is returned as text.
 */
#include "app/documents/common/FlowNotice.h"

#include "platform/prompts/Prompter.h"

namespace nv {

void tellMissingFlow(FlowBox where)
{
    const QString box = where == FlowBox::InThisWindow
                            ? QStringLiteral("Elija uno en \"Flujo Efectivo\" de esta ventana")
                            : QStringLiteral("El tipo de documento lo toma en su casilla \"Flujo Efectivo\", "
                                             "en Opciones (F8) > Transacciones");
    prompter()->message(QStringLiteral("No ha definido Un Tipo de flujo para este codigo\n%1; los flujos se definen "
                                       "en Opciones (F8) > Flujos.")
                            .arg(box),
                        QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
}

QString missingMaster(const QString& refusal, const QString& optionsTab)
{
    // The arg call binds to the literal alone, so a percent sign in the refusal stays as it is.
    return refusal + QStringLiteral("\nSe definen en Catalogos > Opciones (F8) > %1.").arg(optionsTab);
}

}  // namespace nv
