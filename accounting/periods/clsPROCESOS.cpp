/*
 * Lets a host application start the period processes by passing its own object. Each GUI method
 * names a process and the procedure to report, and the shared run method hands the host to
 * whichever PeriodProcesses object is installed. That object must be installed first, or each call
 * ends as a reported error. hostMember is the lookup for reading values off such a host by name.
 */
#include "accounting/periods/clsPROCESOS.h"

#include "platform/components/ComponentRegistry.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/NvError.h"

#include <QMetaProperty>

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsPROCESOS");
// The run time's "object does not support this property or method".
constexpr qint32 MemberMissing = 438;

std::shared_ptr<PeriodProcesses>& installed()
{
    // Built on first use, so installing processes does not depend on the order in which static
    // objects are initialized.
    static std::shared_ptr<PeriodProcesses> processes;
    return processes;
}

}  // namespace

const QString clsPROCESOS::ComponentName = QStringLiteral("TQProcesos16.clsPROCESOS");
const QString clsPROCESOS::LibraryComponentName = QStringLiteral("TQProc16.clsPROCESOS");

std::shared_ptr<PeriodProcesses> periodProcesses() { return installed(); }

void setPeriodProcesses(std::shared_ptr<PeriodProcesses> processes) { installed() = std::move(processes); }

QVariant hostMember(const QObject& host, const QString& name)
{
    const QMetaObject* meta = host.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Qt's own property lookup is case sensitive, hence the walk over the names: "CURRENTANNO"
        // finds a property declared as "currentAnno".
        if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return property.read(&host);
    }
    // The value is then read with the spelling found here, not the one asked for.
    for (const QByteArray& dynamic : host.dynamicPropertyNames())
        if (QString::fromUtf8(dynamic).compare(name, Qt::CaseInsensitive) == 0)
            return host.property(dynamic.constData());
    throw NvError(MemberMissing, QStringLiteral("El objeto no admite esta propiedad o método: ") + name, ClassName);
}

void clsPROCESOS::GUICierreContable(QObject* pParent)
{
    run(PeriodProcesses::Process::CierreContable, pParent, QStringLiteral("GUICierreContable"));
}

void clsPROCESOS::GUICierreAnual(QObject* pParent)
{
    // Failures of this process are reported under "CierreInventarios", which is the name to look
    // for in the reports.
    run(PeriodProcesses::Process::CierreAnual, pParent, QStringLiteral("CierreInventarios"));
}

void clsPROCESOS::GUICierreMensual(QObject* pParent)
{
    run(PeriodProcesses::Process::CierreMensual, pParent, QStringLiteral("GUICierreMensual"));
}

void clsPROCESOS::GUIRecalcularSaldos(QObject* pParent)
{
    run(PeriodProcesses::Process::RecalcularSaldos, pParent, QStringLiteral("GUIRecalcularSaldos"));
}

void clsPROCESOS::GUIActualizarCatalogos(QObject* pParent)
{
    run(PeriodProcesses::Process::ActualizarCatalogos, pParent, QStringLiteral("GUIActualizarCatalogos"));
}

void clsPROCESOS::run(PeriodProcesses::Process process, QObject* host, const QString& procedure)
{
    try {
        // Holding a shared_ptr copy keeps the object alive through the call, even if
        // setPeriodProcesses replaces it meanwhile.
        const auto processes = periodProcesses();
        if (!host || !processes)
            throw NvError::runtime(rt::ObjectNotSet, ClassName);
        processes->run(process, *host);
    } catch (...) {
        // Must be called inside the handler, where the current exception still exists.
        const NvError error = NvError::fromCurrentException(ClassName);
        errorReporter()->reportError(error.number(), error.description(), ClassName, procedure, false);
    }
}

void registerPeriodProcessComponents()
{
    // Each name is checked separately, so one already registered keeps its factory and the other
    // is still added.
    for (const QString& name : {clsPROCESOS::ComponentName, clsPROCESOS::LibraryComponentName})
        if (!componentRegistry().contains(name))
            componentRegistry().add(name, [] { return std::make_unique<clsPROCESOS>(); });
}

}  // namespace nv
