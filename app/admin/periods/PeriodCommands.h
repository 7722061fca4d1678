#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"

#include <QDate>
#include <QString>

namespace nv {

// The month-close dialog's answer.
struct MonthCloseChoice {
    bool accepted = false;
    // A date range inside one month, or a range of whole months (0 January .. 11 December).
    bool byDates = true;
    QDate first;
    QDate last;
    int firstMonth = 0;
    int lastMonth = 0;
};

// What the period commands need from the program: the current year, the
// working date, the user's rights, the dialogs and the wait services.
class PeriodHost {
public:
    virtual ~PeriodHost() = default;
    virtual YearRef currentYear() const = 0;
    virtual QDate workingDate() const = 0;
    // Tells the user when the right is missing.
    virtual bool checkRight(const QString& action) = 0;
    virtual MonthCloseChoice askMonthClose(const QString& caption) = 0;
    virtual bool askRecalculation() = 0;
    // Busy pointer with the main window taking no input; off again on every way out.
    virtual void setBusy(bool busy) = 0;
    virtual void showWait(const QString& clip, const QString& message) = 0;
    virtual void stopWait() = 0;
    virtual void showFailure(const ProcResult& result) = 0;
};

// The workers the commands run; each call works on its own fresh worker.
class PeriodWorkers {
public:
    enum class MonthStep { Articulos, Cuentas, Partidas };
    virtual ~PeriodWorkers() = default;
    virtual ProcResult closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last) = 0;
    virtual ProcResult recalculate(const YearRef& year) = 0;
};

// The workers of accounting/periods.
class YearPeriodWorkers : public PeriodWorkers {
public:
    ProcResult closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last) override;
    ProcResult recalculate(const YearRef& year) override;
};

// The period commands of the menus. A command checks its right first, asks
// its dialog, then runs its steps; a step is done only when its worker says
// so, and the first failure is shown and ends the command.
class PeriodCommands {
public:
    PeriodCommands(PeriodHost& host, PeriodWorkers& workers) : m_host(host), m_workers(workers) {}

    void CierreMensual();
    void RecalcularSaldos();

private:
    // False after showing the failure.
    bool closeOneMonth(const YearRef& year, const QDate& first, const QDate& last);

    PeriodHost& m_host;
    PeriodWorkers& m_workers;
};

}  // namespace nv
