#include "platform/prompts/Prompter.h"

#include "library/runtime/NvError.h"

#include <QMutex>

namespace nv {

namespace {
QMutex currentMutex;
std::shared_ptr<Prompter> current;
}  // namespace

std::shared_ptr<Prompter> prompter()
{
    QMutexLocker lock(&currentMutex);
    if (!current)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("nv::prompter"));
    return current;
}

std::shared_ptr<Prompter> setPrompter(std::shared_ptr<Prompter> prompter)
{
    QMutexLocker lock(&currentMutex);
    std::swap(current, prompter);
    return prompter;
}

}  // namespace nv
