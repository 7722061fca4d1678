#include "controls/widgets/UiErrors.h"

#include <QtGlobal>

namespace nv {

namespace {

constexpr qint32 InternalError = 51;

UiErrorHandler& installedHandler()
{
    static UiErrorHandler handler;
    return handler;
}

void report(const NvError& error, const QString& control)
{
    if (const auto& handler = installedHandler()) {
        handler(error, control);
        return;
    }
    qWarning("%s: error %d: %s", qUtf8Printable(control), error.number(), qUtf8Printable(error.description()));
}

}  // namespace

void setUiErrorHandler(UiErrorHandler handler)
{
    installedHandler() = std::move(handler);
}

void runGuarded(const QString& control, const std::function<void()>& action)
{
    try {
        action();
    } catch (const NvError& error) {
        report(error, control);
    } catch (const std::exception& error) {
        report(NvError(InternalError, QString::fromUtf8(error.what()), control), control);
    }
}

}  // namespace nv
