/*
 * Runs the five workers in a fixed order inside one outer transaction on the target, gathering
 * their notices, and commits only when each has answered 1.
 */
#include "accounting/periods/CarryForward.h"

#include "accounting/periods/clsPROCCalc.h"
#include "platform/db/Connection.h"

namespace nv {

ProcResult CarryForward::run(const YearRef& source, const YearRef& target)
{
    if (!source.isSet() || !target.isSet())
        return {-1, NvError::runtime(rt::ObjectNotSet, QStringLiteral("CarryForward")), {}};
    QStringList notices;
    db::Transaction tx(*target.connection);
    const std::function<ProcResult()> steps[] = {
        [&] { return m_workers.SINC_CAT_INVENTAR(source, target); },
        [&] { return m_workers.SINC_SAL_INVENTAR(source, target); },
        [&] { return m_workers.SINC_SAL_CREDITOS(source, target); },
        [&] { return m_workers.SINC_SAL_EFECTIVOS(source, target); },
        [&] { return m_workers.ReActualizar(target); },
    };
    // The recalculation stands last because it has to see the opening documents the earlier steps
    // wrote.
    for (const auto& step : steps) {
        ProcResult result = step();
        notices << result.notices;
        // Any code but 1 stops the run, a worker's 0 for an unset target included, and becomes -1.
        // The notices gathered so far replace the worker's own, which they already contain.
        if (result.code != 1) {
            result.code = -1;
            result.notices = notices;
            return result;  // the transaction rolls back as it goes
        }
    }
    tx.commit();
    return {1, std::nullopt, notices};
}

}  // namespace nv
