/*
 * Runs the year-end journal work, the liquidation and then the closing paired with the next year's
 * opening, by passing open year files to the yearend functions under one shared policy for user
 * and numbering. Both run inside procresult::run, so an error thrown in the body comes back as a
 * ProcResult instead of leaving the method. A closing attempted before a needed liquidation is
 * kept apart from real failures and travels back as refusal text.
 */
#include "accounting/periods/clsPROCCONTAB.h"

#include "accounting/periods/YearFiles.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "platform/db/Connection.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsPROCContab");

YearEndPolicy systemPolicy(db::Connection& connection)
{
    // The numbering function holds the connection by reference, so the policy must not outlive it.
    // Both callers build it as an argument of the call that uses it.
    return {QStringLiteral("SYSTEM"),
            [&connection](const QString& digit) { return yearend::numberOrDefault(connection, digit); }};
}

}  // namespace

ProcResult clsPROCCONTAB::GEN_PDA_LIQ(const YearRef& year, const QString& pyg, const QString& per, const QString& uti,
                                      const QString& tipoAcr, const QString& tipoDeu)
{
    return procresult::run(QStringLiteral("GEN_PDA_LIQ"), ClassName, true, [&] {
        if (!year.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        yearend::liquidate(*year.connection, year.year, pyg, per, uti, tipoAcr, tipoDeu,
                           systemPolicy(*year.connection));
        return 1;
    });
}

ProcResult clsPROCCONTAB::GEN_PDA_CIEAPE(const YearRef& year, const YearRef& next,
                                         const yearend::ResultTypes& resultTypes)
{
    // Tested before procresult::run, so a missing next year answers 0 even when `year` is unset
    // too.
    if (!next.isSet())
        return {0, std::nullopt, {}};
    const QString source = ClassName + QStringLiteral(".GEN_PDA_CIEAPE");
    QString refusal;
    ProcResult result = procresult::run(QStringLiteral("GEN_PDA_CIEAPE"), ClassName, true, [&] {
        if (!year.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        // Only consecutive years pair up: 2024 with 2025 passes, 2024 with 2026 raises
        // InvalidArgument before anything is written.
        if (next.year != year.year + 1)
            throw NvError::runtime(rt::InvalidArgument);
        try {
            yearend::closeAndOpen(*year.connection, year.year, next.connection->path(), fileKey(*next.connection),
                                  systemPolicy(*year.connection), source, resultTypes);
        } catch (const NvError& error) {
            // What the person must do first, not a fault of the program.
            if (error.number() != yearend::NotLiquidated)
                throw;
            // Kept in an outer variable because the ProcResult exists only once run returns.
            // Returning -1 here instead of rethrowing keeps run from seeing an exception.
            refusal = NvError::shownText(error.description());
            return -1;
        }
        return 1;
    });
    result.refusal = refusal;
    return result;
}

bool clsPROCCONTAB::hasEntries(const YearRef& year, const QString& prefix)
{
    // The short circuit protects the dereference: an unset year answers false.
    return year.isSet() && yearend::hasEntries(*year.connection, prefix);
}

}  // namespace nv
