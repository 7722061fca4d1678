#pragma once

#include <QObject>
#include <QVariant>
#include <memory>

namespace nv {

// The period processes the program installs for clsPROCESOS: each runs the
// program's own command over the company, year and working date that a host
// object names ("currentEMPRESA", "currentAnno", "sys_date").
class PeriodProcesses {
public:
    enum class Process { CierreContable, CierreAnual, CierreMensual, RecalcularSaldos, ActualizarCatalogos };
    virtual ~PeriodProcesses() = default;
    virtual void run(Process process, QObject& host) = 0;
};

// The processes of the process; none until the program installs them.
std::shared_ptr<PeriodProcesses> periodProcesses();
void setPeriodProcesses(std::shared_ptr<PeriodProcesses> processes);

// A property of `host` whose name equals `name` without regard to case (a
// declared one first, then a dynamic one). A missing member raises 438.
QVariant hostMember(const QObject& host, const QString& name);

// The period processes for a host application that hands over its own
// object: the accounting close, the carry-forward, the month close, the
// recalculation and the master update, each with its dialog. Failures go to
// the error-reporting service ("clsPROCESOS"); nothing reaches the caller.
class clsPROCESOS : public QObject {
    Q_OBJECT
public:
    // Registered under both names the library was known by.
    static const QString ComponentName;
    static const QString LibraryComponentName;

    explicit clsPROCESOS(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void GUICierreContable(QObject* pParent);
    Q_INVOKABLE void GUICierreAnual(QObject* pParent);
    Q_INVOKABLE void GUICierreMensual(QObject* pParent);
    Q_INVOKABLE void GUIRecalcularSaldos(QObject* pParent);
    Q_INVOKABLE void GUIActualizarCatalogos(QObject* pParent);

private:
    void run(PeriodProcesses::Process process, QObject* host, const QString& procedure);
};

// Registers clsPROCESOS with the component registry; a second call changes nothing.
void registerPeriodProcessComponents();

}  // namespace nv
