#include "app/admin/periods/PeriodWindows.h"

#include "app/admin/periods/PeriodCommands.h"
#include "app/admin/periods/frmCierreMensual.h"
#include "app/admin/periods/frmDlgReactualizar.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "controls/dialogs/frmDlgShowError.h"
#include "controls/dialogs/frmShowWaitClip.h"
#include "datalayer/company/clsAnno.h"
#include "runtime/NvError.h"

#include <QApplication>

namespace nv {

namespace {

// The program as the period commands see it: the current year of the main
// system, its dialogs and its wait window.
class ProgramPeriodHost : public PeriodHost {
public:
    ProgramPeriodHost(std::shared_ptr<clsAnno> year, frmMainSystem* mainWindow)
        : m_year(std::move(year)), m_mainWindow(mainWindow)
    {
    }

    YearRef currentYear() const override { return YearRef{m_year->Connection(), m_year->Year()}; }
    QDate workingDate() const override { return workingPeriod().workingDate(); }
    bool checkRight(const QString& action) override { return CheckRight(action, m_year->loggedUser()); }

    MonthCloseChoice askMonthClose(const QString& caption) override
    {
        frmCierreMensual dialog(workingDate(), basMainSystem().gDefaultButton, m_mainWindow);
        dialog.setWindowTitle(caption);
        dialog.exec();
        MonthCloseChoice choice;
        choice.accepted = dialog.Flag;
        choice.byDates = dialog.byDates();
        choice.first = dialog.firstDate();
        choice.last = dialog.lastDate();
        choice.firstMonth = dialog.firstMonth();
        choice.lastMonth = dialog.lastMonth();
        return choice;
    }

    bool askRecalculation() override
    {
        frmDlgReactualizar dialog(m_mainWindow);
        dialog.exec();
        return dialog.choice;
    }

    void setBusy(bool busy) override
    {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        if (m_mainWindow)
            m_mainWindow->setEnabled(!busy);
    }

    void showWait(const QString& clip, const QString& message) override
    {
        if (m_mainWindow)
            m_mainWindow->setEnabled(false);
        frmShowWaitClip::showClip(clip);
        frmShowWaitClip::message(message);
    }

    void stopWait() override
    {
        frmShowWaitClip::stopClip();
        if (m_mainWindow)
            m_mainWindow->setEnabled(true);
    }

    void showFailure(const ProcResult& result) override
    {
        QStringList lines = result.notices;
        if (result.error)
            lines.append(NvError::shownText(result.error->description()));
        frmDlgShowError::showErrors(lines, m_mainWindow);
    }

private:
    std::shared_ptr<clsAnno> m_year;
    frmMainSystem* m_mainWindow;
};

// Runs one period command on the current year.
void runPeriodCommand(const TargetCall& call, void (PeriodCommands::*command)())
{
    const auto& year = basMainSystem().gAnno;
    if (!year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    ProgramPeriodHost host(year, call.mainWindow);
    YearPeriodWorkers workers;
    PeriodCommands commands(host, workers);
    (commands.*command)();
}

}  // namespace

void registerPeriodWindows()
{
    targetRegistry().add(target::CierreMensual,
                         [](const TargetCall& call) { runPeriodCommand(call, &PeriodCommands::CierreMensual); });
    targetRegistry().add(target::RecalcularSaldos,
                         [](const TargetCall& call) { runPeriodCommand(call, &PeriodCommands::RecalcularSaldos); });
}

}  // namespace nv
