#include "platform/errors/ErrorReporter.h"

#include "runtime/NvError.h"

#include <QDebug>

#include <optional>
#include <utility>

namespace nv {

namespace {

class WarningReporter : public ErrorReporter {
public:
    qint16 reportError(qint32 number, const QString& description, const QString& source, const QString& procedure,
                       bool) override
    {
        qWarning().noquote() << "Error" << errorNumberText(number) << procedure << source << description;
        return Leave;
    }
};

ServiceSlot<ErrorReporter> current;

// The last error the data layer reported on this thread, with the source it
// carries once its procedure passes it on.
struct DataReport {
    qint32 number = 0;
    QString description;
    QString passedOnAs;
};
thread_local std::optional<DataReport> t_lastDataReport;

}  // namespace

qint16 ErrorReporter::report(const NvError& error, const QString& procedure, bool fromDataLayer)
{
    if (fromDataLayer) {
        // Each method of the data layer reports what fails in it, then raises it
        // again under its own name: an outer method reporting that same error is
        // not a second failure, and the log holds it once.
        const std::optional<DataReport> last = std::exchange(
            t_lastDataReport, DataReport{error.number(), error.description(), error.source() + u'.' + procedure});
        if (last && last->number == error.number() && last->description == error.description()
            && last->passedOnAs == error.source())
            return Leave;
    }
    return reportError(error.number(), error.description(), error.source(), procedure, fromDataLayer);
}

std::shared_ptr<ErrorReporter> errorReporter()
{
    static const auto fallback = std::make_shared<WarningReporter>();
    std::shared_ptr<ErrorReporter> installed = current.get();
    return installed ? installed : fallback;
}

std::shared_ptr<ErrorReporter> setErrorReporter(std::shared_ptr<ErrorReporter> reporter)
{
    return current.exchange(std::move(reporter));
}

QString errorNumberText(qint32 number)
{
    if (number >= 0)
        return QString::number(number);
    return QStringLiteral("%1 (0x%2)").arg(number).arg(static_cast<quint32>(number), 8, 16, QLatin1Char('0'));
}

}  // namespace nv
