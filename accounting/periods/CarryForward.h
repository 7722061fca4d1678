#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"

namespace nv {

class YearWorkers;

// Carries a year into the next as one unit: the masters the next year lacks,
// its opening stock, receivables and payables and cash, then its
// recalculation, all in one transaction of the next year's file (the
// workers' own transactions nest inside it). The first worker that fails
// rolls everything back and its result is the answer; a process killed
// meanwhile leaves the next year as it was (the file's journal undoes the
// unit when it is next opened).
class CarryForward {
public:
    explicit CarryForward(YearWorkers& workers) : m_workers(workers) {}

    ProcResult run(const YearRef& source, const YearRef& target);

private:
    YearWorkers& m_workers;
};

}  // namespace nv
