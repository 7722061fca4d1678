#include "app/documents/compound/editor/CompoundYearWrites.h"

#include "app/documents/common/SaveNotices.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"

#include <QSet>

namespace nv {

namespace {

// The bundle's invoice, the document that stands for it in the year.
QString invoiceControl(const clsTMTransaccion& bundle)
{
    const TransaccionPtr invoice = bundle.FirstDocument();
    return invoice ? invoice->CONTROL() : QString();
}

}  // namespace

CompoundSaveRoad::Written writeCompoundBundle(clsTMTransacciones& bundles, const TMTransaccionPtr& bundle,
                                              CompoundSaveRoad::Mode mode)
{
    try {
        if (mode == CompoundSaveRoad::Adding)
            bundles.add(bundle);
        else if (!bundles.Update(bundle))
            return CompoundSaveRoad::Written::Refused;
        return CompoundSaveRoad::Written::Stored;
    } catch (const NvError& error) {
        if (clsTransacciones::isTakenNumber(error))
            return CompoundSaveRoad::Written::NumberTaken;
        if (mode == CompoundSaveRoad::Editing
            && tellDeletedElsewhere(error, clsTransacciones::of(bundles.yearContext()), invoiceControl(*bundle)))
            return CompoundSaveRoad::Written::Refused;
        if (const TransaccionPtr invoice = bundle->FirstDocument(); invoice && tellClosedDate(error, invoice->Fecha()))
            return CompoundSaveRoad::Written::Refused;
        runGuarded(QStringLiteral("clsTMTransacciones"), [&error] { throw error; });
        return CompoundSaveRoad::Written::Refused;
    }
}

bool chargeBilledElsewhere(clsTransacciones& documents, const clsTMTransaccion& bundle, const QString& number,
                           const QString& account)
{
    QSet<QString> own;
    TransaccionPtr invoice;
    if (const auto& links = bundle.DetTransacciones()) {
        for (const DetTMTransaccionPtr& link : *links)
            if (link && link->CONTROL()) {
                own.insert(link->CONTROL()->CONTROL().trimmed());
                if (!invoice)
                    invoice = link->CONTROL();
            }
    }
    const auto storedOutside = [&](const std::shared_ptr<clsTipoTransaccion>& type, bool ownCounts) {
        if (!type)
            return false;
        const QString key = documents.FindTransaccion(type->Codigo(), number, account).trimmed();
        return !key.isEmpty() && (ownCounts || !own.contains(key));
    };
    const auto& bundleType = bundle.Codigotm();
    // The invoice type's check stands as the editor always made it; the charge type's is new.
    return storedOutside(invoice ? invoice->Codigo() : nullptr, true)
           || storedOutside(bundleType ? bundleType->Codigo2() : nullptr, false);
}

}  // namespace nv
