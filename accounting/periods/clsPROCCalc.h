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
};

}  // namespace nv
