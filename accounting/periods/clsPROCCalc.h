#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"

#include <QDateTime>
#include <functional>

namespace nv {

// The workers a year's carry-forward runs, each on its own; the carry-forward
// calls them through this interface only.
class YearWorkers {
public:
    virtual ~YearWorkers() = default;
    virtual ProcResult SINC_CAT_INVENTAR(const YearRef& source, const YearRef& target) = 0;
    virtual ProcResult SINC_SAL_INVENTAR(const YearRef& source, const YearRef& target) = 0;
    virtual ProcResult SINC_SAL_CREDITOS(const YearRef& source, const YearRef& target) = 0;
    virtual ProcResult SINC_SAL_EFECTIVOS(const YearRef& source, const YearRef& target) = 0;
    virtual ProcResult ReActualizar(const YearRef& year) = 0;
};

// The recalculation and carry-forward workers. They check no right, raise no
// collection event and write as user "SYSTEM".
class clsPROCCalc : public YearWorkers {
public:
    // The moment backup tables are named by.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // Recomputes the year's running figures in four steps, each committed on its
    // own (savepoints inside a caller's transaction): orphan lines and
    // applications set aside, document and party balances, cash balances, stock
    // and article figures. A failure shows its description, rolls back the
    // step it stopped in and answers -1; earlier steps stay.
    ProcResult ReActualizar(const YearRef& year) override;

    // Each writes the target year in one transaction (a savepoint inside a
    // caller's), reads the source through its own connection, answers 0 with
    // nothing done when the target is not set, and -1 (reported, nothing
    // changed) on failure.

    // Copies into the target the accounts, account types and journal types it
    // lacks, each account with its month rows, in one transaction over both
    // files (attached: not inside a caller's transaction). Answers 0 whatever
    // it copied; a failure goes back to the caller unreported, as -1 with its error.
    ProcResult SINC_CAT_CONTABLE(const YearRef& source, const YearRef& target);
    // Copies the inventory, party and cash masters the target lacks (by key);
    // rows it has stay as they are. Copied accounts, cash accounts and stock
    // rows start at zero: no movement of the target is theirs yet.
    ProcResult SINC_CAT_INVENTAR(const YearRef& source, const YearRef& target) override;
    // Replaces the target's opening stock documents ("SALINV" + warehouse,
    // type 99) with the source's stock at its average cost, serials included.
    ProcResult SINC_SAL_INVENTAR(const YearRef& source, const YearRef& target) override;
    // Replaces the target's carried receivables and payables ("SALCX" + the
    // source key, types 90, 91, 97, 98) with the source's open balances, and
    // rebuilds the opening snapshot (month 0) of SaldosCuentas. Refused while a
    // target document applies a payment to a carried one that would go.
    ProcResult SINC_SAL_CREDITOS(const YearRef& source, const YearRef& target) override;
    // Replaces the target's opening cash documents ("SALEFE" + cash account,
    // type 96) with every non-zero cash balance of the source.
    ProcResult SINC_SAL_EFECTIVOS(const YearRef& source, const YearRef& target) override;
};

}  // namespace nv
