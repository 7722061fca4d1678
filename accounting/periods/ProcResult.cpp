#include "accounting/periods/ProcResult.h"

#include "accounting/periods/YearRef.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

bool YearRef::isSet() const
{
    return connection && connection->isOpen() && year > 0;
}

namespace procresult {

ProcResult run(const QString& procedure, const QString& className, bool flag, const std::function<int()>& body)
{
    ProcResult result;
    try {
        result.code = body();
    } catch (...) {
        const NvError error = NvError::fromCurrentException(className + QLatin1Char('.') + procedure);
        errorReporter()->reportError(error.number(), error.description(), className, procedure, flag);
        result.code = -1;
        result.error = error;
    }
    return result;
}

}  // namespace procresult

}  // namespace nv
