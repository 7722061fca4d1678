#pragma once

#include "accounting/periods/clsPROCCalc.h"

#include <functional>

namespace nv::test {

// The carry-forward's workers seen from outside: each call is recorded by
// name and handed to the real workers; `before` runs ahead of each call with
// its position, and the call at position `failAt` answers -1 after it ran.
class StepWorkers : public YearWorkers {
public:
    explicit StepWorkers(YearWorkers& real) : m_real(real) {}

    QStringList calls;
    int failAt = -1;
    std::function<void(int)> before;

    ProcResult SINC_CAT_INVENTAR(const YearRef& s, const YearRef& t) override
    {
        return step(u"SINC_CAT_INVENTAR"_qs, [&] { return m_real.SINC_CAT_INVENTAR(s, t); });
    }
    ProcResult SINC_SAL_INVENTAR(const YearRef& s, const YearRef& t) override
    {
        return step(u"SINC_SAL_INVENTAR"_qs, [&] { return m_real.SINC_SAL_INVENTAR(s, t); });
    }
    ProcResult SINC_SAL_CREDITOS(const YearRef& s, const YearRef& t) override
    {
        return step(u"SINC_SAL_CREDITOS"_qs, [&] { return m_real.SINC_SAL_CREDITOS(s, t); });
    }
    ProcResult SINC_SAL_EFECTIVOS(const YearRef& s, const YearRef& t) override
    {
        return step(u"SINC_SAL_EFECTIVOS"_qs, [&] { return m_real.SINC_SAL_EFECTIVOS(s, t); });
    }
    ProcResult ReActualizar(const YearRef& y) override
    {
        return step(u"ReActualizar"_qs, [&] { return m_real.ReActualizar(y); });
    }

private:
    ProcResult step(const QString& name, const std::function<ProcResult()>& call)
    {
        const int position = int(calls.size());
        if (before)
            before(position);
        calls << name;
        ProcResult result = call();
        if (position == failAt) {
            result.code = -1;
            result.error = NvError(5, u"falla provocada"_qs, name);
        }
        return result;
    }

    YearWorkers& m_real;
};

}  // namespace nv::test
