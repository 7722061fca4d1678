#include "app/admin/periods/PeriodWindows.h"

#include "accounting/periods/clsPROCESOS.h"
#include "app/admin/periods/CompanyPeriodHost.h"
#include "app/admin/periods/PeriodCommands.h"
#include "app/admin/periods/frmDlgReactualizar.h"
#include "app/admin/periods/frmdlgCierreDiario.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/frame/WriteTogether.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <type_traits>

namespace nv {

namespace {

// The program as the period commands see it: the current company and year of
// the main system; a year a command adds appears in the main window's list.
class ProgramPeriodHost : public CompanyPeriodHost {
public:
    explicit ProgramPeriodHost(frmMainSystem* mainWindow) : CompanyPeriodHost(mainWindow), m_mainWindow(mainWindow) {}

    std::shared_ptr<clsEmpresa> company() const override { return basMainSystem().gEmpresa; }
    std::shared_ptr<clsAnno> year() const override { return basMainSystem().gAnno; }

protected:
    void yearAdded() override
    {
        if (m_mainWindow)
            m_mainWindow->LoadCombos();
    }

private:
    frmMainSystem* m_mainWindow;
};

// Runs one period command on the current company and year.
void runPeriodCommand(const TargetCall& call, void (PeriodCommands::*command)())
{
    if (!basMainSystem().gAnno || !basMainSystem().gEmpresa)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    const std::shared_ptr<clsAnno> year = basMainSystem().gAnno;
    const std::optional<YearStamp> before = yearStamp(*year);
    ProgramPeriodHost host(call.mainWindow);
    YearPeriodWorkers workers;
    PeriodCommands commands(host, workers);
    (commands.*command)();
    // The processes write the year past its collections' events: they and every window read it again.
    if (call.mainWindow && yearStamp(*year) != before)
        call.mainWindow->readYearAgain();
}

// The daily close, for a user who may close days.
void showDailyClose(const TargetCall& call)
{
    const auto& year = basMainSystem().gAnno;
    if (!year || !basMainSystem().gEmpresa)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("basMainSystem"));
    if (!CheckRight(QStringLiteral("Add"), year->loggedUser()))
        return;
    frmdlgCierreDiario dialog(basMainSystem().gEmpresa, year, workingPeriod().workingDate(),
                              QDateTime::currentDateTime(), call.mainWindow);
    dialog.exec();
}

// A host application's object as the period commands see it: its company,
// year and working date read by name at each use. A year a command adds goes
// into the company's years only; the screen's pointer stands in for the wait window.
class ObjectPeriodHost : public CompanyPeriodHost {
public:
    explicit ObjectPeriodHost(QObject& host) : CompanyPeriodHost(QApplication::activeWindow()), m_host(host) {}

    std::shared_ptr<clsEmpresa> company() const override
    {
        return member<std::shared_ptr<clsEmpresa>>(QStringLiteral("currentEMPRESA"));
    }
    std::shared_ptr<clsAnno> year() const override
    {
        return member<std::shared_ptr<clsAnno>>(QStringLiteral("currentAnno"));
    }
    QDate workingDate() const override { return member<QDate>(QStringLiteral("sys_date")); }

    bool askRecalculation() override
    {
        frmDlgReactualizar dialog(owner(), QStringLiteral("Debe estar seguro que nadie está utilizando esta base de "
                                                          "datos, ya que de lo contrario puede ocacionar un error en "
                                                          "el sistema."));
        dialog.exec();
        return dialog.choice;
    }
    void showWait(const QString&, const QString&) override { setBusy(true); }
    void stopWait() override { setBusy(false); }

private:
    template <class T>
    T member(const QString& name) const
    {
        const QVariant value = hostMember(m_host, name);
        // Objects must be of the data layer's own types; a date may come as any date value.
        const bool fits = std::is_same_v<T, QDate> ? value.canConvert<T>() : value.metaType() == QMetaType::fromType<T>();
        if (!fits)
            throw NvError::runtime(rt::TypeMismatch, name);
        return value.value<T>();
    }

    QObject& m_host;
};

class ObjectPeriodProcesses : public PeriodProcesses {
public:
    void run(Process process, QObject& object) override
    {
        ObjectPeriodHost host(object);
        YearPeriodWorkers workers;
        PeriodCommands commands(host, workers);
        switch (process) {
        case Process::CierreContable:
            return commands.CierreContable();
        case Process::CierreAnual:
            return commands.CierreInventarios();
        case Process::CierreMensual:
            return commands.CierreMensual();
        case Process::RecalcularSaldos:
            return commands.RecalcularSaldos();
        case Process::ActualizarCatalogos:
            return commands.ActualizaMaestros();
        }
    }
};

}  // namespace

void registerPeriodWindows()
{
    const std::pair<QString, void (PeriodCommands::*)()> commands[] = {
        {target::CierreMensual, &PeriodCommands::CierreMensual},
        {target::RecalcularSaldos, &PeriodCommands::RecalcularSaldos},
        {target::CierreContable, &PeriodCommands::CierreContable},
        {target::CierreInventarios, &PeriodCommands::CierreInventarios},
        {target::ActualizaMaestros, &PeriodCommands::ActualizaMaestros},
        {target::CreateNewYear, &PeriodCommands::CreateNewYear},
    };
    for (const auto& [name, command] : commands)
        targetRegistry().add(name, [command](const TargetCall& call) { runPeriodCommand(call, command); });
    targetRegistry().add(target::CierreDiario, showDailyClose);
    setPeriodProcesses(std::make_shared<ObjectPeriodProcesses>());
    registerPeriodProcessComponents();
}

}  // namespace nv
