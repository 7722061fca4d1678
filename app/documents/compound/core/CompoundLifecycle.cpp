#include "app/documents/compound/core/CompoundLifecycle.h"

#include "app/documents/common/SaveNotices.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "platform/prompts/Prompter.h"

namespace nv {

CompoundLifecycle::CompoundLifecycle(clsTMTransacciones& bundles, RightCheck right)
    : m_bundles(bundles), m_right(std::move(right))
{
}

CompoundLifecycle::Outcome CompoundLifecycle::remove(const TMTransaccionPtr& bundle)
{
    return run(QStringLiteral("Del"), QStringLiteral("Desea Eliminar Documento"), QStringLiteral("Eliminar Documento"),
               bundle, [&] { return m_bundles.Remove(bundle); });
}

CompoundLifecycle::Outcome CompoundLifecycle::anular(const TMTransaccionPtr& bundle)
{
    return run(QStringLiteral("Edit"), QStringLiteral("Desea Anular Documento"), QStringLiteral("Anular Documento"),
               bundle, [&] { return m_bundles.Anular(bundle); });
}

CompoundLifecycle::Outcome CompoundLifecycle::run(const QString& right, const QString& question, const QString& title,
                                                  const TMTransaccionPtr& bundle,
                                                  const std::function<qint16()>& write)
{
    if (!m_right(right))
        return Outcome::Refused;
    if (prompter()->message(question, title, Prompter::Icon::Question, Prompter::Buttons::OkCancel) !=
        Prompter::Answer::Ok)
        return Outcome::Declined;
    // The collection rolls a failure back whole; the answer to its report may retry it.
    qint16 written = 0;
    const TransaccionPtr invoice = bundle ? bundle->Invoice() : nullptr;
    if (runDatedWrite(QStringLiteral("frmFacturacionCargo"), invoice ? invoice->Fecha() : QDate(),
                      [&] { written = write(); })
            .failed())
        return Outcome::Failed;
    return written >= 1 ? Outcome::Done : Outcome::Failed;
}

}  // namespace nv
