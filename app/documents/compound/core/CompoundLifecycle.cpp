/*
 * Removes or voids a whole bundle after checking the user's right and asking for confirmation.
 * Both actions share run(), which gets the right, the wording and the write to perform, and turns
 * the result into an Outcome. The write itself belongs to the collection.
 */
#include "app/documents/compound/core/CompoundLifecycle.h"

#include "app/documents/common/DocumentSubject.h"
#include "controls/widgets/WindowHelpers.h"
#include "app/documents/common/SaveNotices.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

// The bundle is named by its first document, the one the list shows.
QString aboutBundle(const QString& question, const TMTransaccionPtr& bundle)
{
    const TransaccionPtr document = bundle ? bundle->FirstDocument() : nullptr;
    return document ? questionAbout(question, documentSubject(*document)) : question;
}

}  // namespace

// The collection is held by reference and must outlive this object.
CompoundLifecycle::CompoundLifecycle(clsTMTransacciones& bundles, RightCheck right)
    : m_bundles(bundles), m_right(std::move(right))
{
}

CompoundLifecycle::Outcome CompoundLifecycle::remove(const TMTransaccionPtr& bundle)
{
    return run(QStringLiteral("Del"), aboutBundle(QStringLiteral("Desea Eliminar Documento"), bundle),
               QStringLiteral("Eliminar Documento"), bundle,
               [&] { return m_bundles.Remove(bundle); });
}

CompoundLifecycle::Outcome CompoundLifecycle::anular(const TMTransaccionPtr& bundle)
{
    return run(QStringLiteral("Edit"), aboutBundle(QStringLiteral("Desea Anular el Documento"), bundle),
               QStringLiteral("Anular Documento"), bundle,
               [&] { return m_bundles.Anular(bundle); });
}

CompoundLifecycle::Outcome CompoundLifecycle::run(const QString& right, const QString& question, const QString& title,
                                                  const TMTransaccionPtr& bundle,
                                                  const std::function<qint16()>& write)
{
    // The right comes before the question, so a user without it is not asked to confirm something
    // that would be refused.
    if (!m_right(right))
        return Outcome::Refused;
    if (prompter()->message(question, title, Prompter::Icon::Question, Prompter::Buttons::CancelOk) !=
        Prompter::Answer::Ok)
        return Outcome::Declined;
    // The collection rolls a failure back whole; the answer to its report may retry it.
    qint16 written = 0;
    // The first document's date is the one a refusal for a closed period names; without a document
    // an invalid date is passed.
    const TransaccionPtr invoice = bundle ? bundle->FirstDocument() : nullptr;
    if (runDatedWrite(QStringLiteral("frmFacturacionCargo"), invoice ? invoice->Fecha() : QDate(),
                      [&] { written = write(); })
            .failed())
        return Outcome::Failed;
    // A write that throws leaves the count at 0, so a refusal that was already told to the user
    // still ends as Failed, as does a write that changed nothing.
    return written >= 1 ? Outcome::Done : Outcome::Failed;
}

}  // namespace nv
