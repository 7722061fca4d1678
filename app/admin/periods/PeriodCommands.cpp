#include "app/admin/periods/PeriodCommands.h"

#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/clsPROCHistory.h"

#include <functional>

namespace nv {

namespace {

// Undoes a host state on every way out of a command.
class Restore {
public:
    explicit Restore(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~Restore() { m_undo(); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    std::function<void()> m_undo;
};

}  // namespace

ProcResult YearPeriodWorkers::closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last)
{
    clsPROCHistory worker;
    worker.CONNECTION = year;
    worker.FECHAINICIAL = first;
    worker.FECHAFINAL = last;
    switch (step) {
    case MonthStep::Articulos:
        return worker.CierreMensualArticulos();
    case MonthStep::Cuentas:
        return worker.CierreMensualCuentas();
    case MonthStep::Partidas:
        break;
    }
    return worker.CierreMensualPartidas();
}

ProcResult YearPeriodWorkers::recalculate(const YearRef& year)
{
    return clsPROCCalc().ReActualizar(year);
}

bool PeriodCommands::closeOneMonth(const YearRef& year, const QDate& first, const QDate& last)
{
    using Step = PeriodWorkers::MonthStep;
    for (Step step : {Step::Articulos, Step::Cuentas, Step::Partidas}) {
        const ProcResult result = m_workers.closeMonth(step, year, first, last);
        if (result.failed()) {
            m_host.showFailure(result);
            return false;
        }
    }
    return true;
}

void PeriodCommands::CierreMensual()
{
    if (!m_host.checkRight(QStringLiteral("Edit")))
        return;
    const YearRef year = m_host.currentYear();
    const MonthCloseChoice choice =
        m_host.askMonthClose(QStringLiteral("Actualizacion de Saldos Año: ") + QString::number(year.year));
    if (!choice.accepted)
        return;
    m_host.setBusy(true);
    Restore idle([this] { m_host.setBusy(false); });
    if (choice.byDates) {
        if (choice.first.isValid() && choice.last.isValid())
            closeOneMonth(year, choice.first, choice.last);
        return;
    }
    // One close per month, ascending; a first month after the last closes none.
    for (int month = choice.firstMonth + 1; month <= choice.lastMonth + 1; ++month) {
        const QDate first(year.year, month, 1);
        if (!closeOneMonth(year, first, first.addDays(first.daysInMonth() - 1)))
            return;
    }
}

void PeriodCommands::RecalcularSaldos()
{
    if (!m_host.checkRight(QStringLiteral("Edit")))
        return;
    if (!m_host.askRecalculation())
        return;
    ProcResult result;
    {
        m_host.showWait(QStringLiteral("Working"), QStringLiteral("Recalculando los saldos"));
        Restore stop([this] { m_host.stopWait(); });
        result = m_workers.recalculate(m_host.currentYear());
    }
    if (result.failed())
        m_host.showFailure(result);
}

}  // namespace nv
