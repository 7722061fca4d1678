#include "security/basSecurity.h"

#include "runtime/NvError.h"
#include "platform/prompts/Prompter.h"

namespace nv {

qint16 AskErrorAction(const QString& windowName, const NvError& error)
{
    try {
        prompter()->message(error.description(), windowName, Prompter::Icon::Critical);
    } catch (const NvError&) {
        // No prompter: nothing can be shown, the handler still leaves.
    }
    return ErrorLeave;
}

void runHandler(const QString& windowName, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        AskErrorAction(windowName, NvError::fromCurrentException(windowName));
    }
}

}  // namespace nv
