#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"
#include "datalayer/ledger/YearEndJournal.h"

namespace nv {

// The year-end entries of the period processes, through the journal's one
// year-end core: user "SYSTEM", entries numbered after the year's highest of
// type 3, or with their default digit in a year without one. Failures are
// reported ("clsPROCContab") and answered with -1, nothing changed.
class clsPROCCONTAB {
public:
    // LIQ1, LIQ2 and LIQ3 of the year: result accounts of type `tipoDeu`
    // (debtor) and `tipoAcr` (creditor) into `pyg`, and `pyg` into the profit
    // `uti` or the loss `per`.
    ProcResult GEN_PDA_LIQ(const YearRef& year, const QString& pyg, const QString& per, const QString& uti,
                           const QString& tipoAcr, const QString& tipoDeu);
    // CIE1 of `year` and APE1 of `next`, committed together. An unset next year: nothing (0).
    // A closing over a result account the liquidation no longer clears is
    // refused (-1 with its `refusal`, for the caller to show; not reported as a
    // fault); `resultTypes` name a result type whose balance the liquidation found at zero.
    ProcResult GEN_PDA_CIEAPE(const YearRef& year, const YearRef& next, const yearend::ResultTypes& resultTypes = {});

    // The year holds journal entries whose key starts with `prefix` ("LIQ", "CIE1").
    static bool hasEntries(const YearRef& year, const QString& prefix);
};

}  // namespace nv
