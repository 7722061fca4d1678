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

ProcResult capture(const QString& source, const std::function<int()>& body)
{
    ProcResult result;
    try {
        result.code = body();
    } catch (...) {
        result.code = -1;
        result.error = NvError::fromCurrentException(source);
    }
    return result;
}

ProcResult run(const QString& procedure, const QString& className, bool flag, const std::function<int()>& body)
{
    ProcResult result = capture(className + QLatin1Char('.') + procedure, body);
    if (result.error) {
        errorReporter()->reportError(result.error->number(), result.error->description(), className, procedure, flag);
        result.errorShown = !flag;
    }
    return result;
}

}  // namespace procresult

}  // namespace nv
