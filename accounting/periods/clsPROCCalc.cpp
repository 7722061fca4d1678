/*
 * Recomputes a year's running figures by driving YearRecalculation through a check and four
 * separately committed steps. A step that throws ends the sequence, and the error becomes the
 * result, which is then shown to the person if a prompter can do so.
 */
#include "accounting/periods/clsPROCCalc.h"

#include "accounting/periods/YearRecalculation.h"
#include "platform/db/Connection.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsPROCCalc");

// Runs one step in a transaction of its own.
template <class Step>
void committed(db::Connection& connection, Step&& step)
{
    // If the step throws, commit is skipped and leaving the scope undoes that step alone.
    db::Transaction tx(connection);
    step();
    tx.commit();
}

}  // namespace

ProcResult clsPROCCalc::ReActualizar(const YearRef& year)
{
    if (!year.isSet())
        return {-1, NvError::runtime(rt::ObjectNotSet, ClassName), {}};
    db::Connection& connection = *year.connection;
    ProcResult result = procresult::run(QStringLiteral("Reactualizar"), ClassName, true, [&] {
        YearRecalculation recalculation(connection);
        // Runs outside the transactions and ahead of them, so a refused query stops the work
        // before orphans are removed.
        recalculation.checkQueries();
        committed(connection, [&] { recalculation.removeOrphans(clock()); });
        committed(connection, [&] { recalculation.documentBalances(); });
        committed(connection, [&] { recalculation.cashBalances(); });
        committed(connection, [&] { recalculation.stock(); });
        return 1;
    });
    if (result.failed()) {
        try {
            prompter()->message(NvError::shownText(result.error->description()), QString());
            // Set only after message returns; if showing it throws, the flag stays unset.
            result.errorShown = true;
        } catch (const NvError&) {
            // No one to show it to: the report stands.
        }
    }
    return result;
}

}  // namespace nv
