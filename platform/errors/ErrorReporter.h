#pragma once

#include "platform/components/ServiceSlot.h"

#include <QString>

namespace nv {

class NvError;

// The error-reporting service: every caught error is handed to it with the
// procedure that caught it. Callers from the windows and libraries (fromDataLayer
// false) act on the answer; the data layer (true) ignores it, undoes its work and
// raises the error again.
class ErrorReporter {
public:
    // The answers: run the failed statement again, go on with the next one, or leave
    // the procedure (any other value means leave as well).
    static constexpr qint16 Retry = 0;
    static constexpr qint16 Next = 1;
    static constexpr qint16 Leave = 2;

    virtual ~ErrorReporter() = default;

    virtual qint16 reportError(qint32 number, const QString& description, const QString& source,
                               const QString& procedure, bool fromDataLayer) = 0;

    // An error the data layer reported and an outer method of it reports again
    // as it passes it on (its source then ends with the inner method's name) is
    // reported once: the outer report answers Leave without reaching the service.
    qint16 report(const NvError& error, const QString& procedure, bool fromDataLayer);
};

// The reporter of the process. Until one is installed, reports go to Qt's warning
// output and are answered with Leave: reporting never fails.
std::shared_ptr<ErrorReporter> errorReporter();
// Installs `reporter` and returns the one it replaces.
std::shared_ptr<ErrorReporter> setErrorReporter(std::shared_ptr<ErrorReporter> reporter);

// Installs a reporter for the lifetime of the scope and puts the previous one back.
using ErrorReporterScope = ServiceScope<ErrorReporter, &setErrorReporter>;

// The number as the log and the message show it: signed decimal, with the
// hexadecimal form for component codes ("-2147220984 (0x80040208)").
QString errorNumberText(qint32 number);

}  // namespace nv
