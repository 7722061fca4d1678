#include "app/documents/common/SaveNotices.h"

#include "datalayer/documents/clsTransacciones.h"
#include "platform/errors/DataErrors.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

namespace nv {

void tellStoredNumber(const QString& shown, const QString& stored)
{
    if (shown.trimmed() == stored.trimmed() || stored.trimmed().isEmpty())
        return;
    prompter()->message(QStringLiteral("El número %1 lo tomó otro documento mientras editaba: "
                                       "este documento se guardó con el número %2")
                            .arg(shown.trimmed(), stored.trimmed()),
                        QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
}

bool tellDeletedElsewhere(const NvError& error, clsTransacciones& documents, const QString& control)
{
    if (error.number() != dataerr::RecordNotFound || control.trimmed().isEmpty() || documents.GetHeader(control))
        return false;
    prompter()->message(QStringLiteral("Otro usuario eliminó este documento mientras estaba abierto: "
                                       "no se guardó nada"),
                        QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
    return true;
}

}  // namespace nv
