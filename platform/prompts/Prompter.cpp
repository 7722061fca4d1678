#include "platform/prompts/Prompter.h"

#include "runtime/NvError.h"

namespace nv {

namespace {
ServiceSlot<Prompter> current;
}  // namespace

std::shared_ptr<Prompter> prompter()
{
    std::shared_ptr<Prompter> installed = current.get();
    if (!installed)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("nv::prompter"));
    return installed;
}

std::shared_ptr<Prompter> setPrompter(std::shared_ptr<Prompter> prompter)
{
    return current.exchange(std::move(prompter));
}

}  // namespace nv
