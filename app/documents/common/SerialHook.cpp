/*
 * Holds one shared hook for the whole process and sends both serial operations to it; while none
 * is set, they show a placeholder message instead.
 */
#include "app/documents/common/SerialHook.h"

#include "app/shell/TargetRegistry.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

std::shared_ptr<SerialHook>& installed()
{
    static std::shared_ptr<SerialHook> hook;
    return hook;
}

void notYet()
{
    prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
}

}  // namespace

std::shared_ptr<SerialHook> setSerialHook(std::shared_ptr<SerialHook> hook)
{
    std::swap(installed(), hook);
    return hook;
}

void editLineSerials(const LineSerials& line)
{
    // The local copy keeps the hook alive until its modal window returns, even if setSerialHook
    // replaces it meanwhile.
    if (const auto hook = installed())
        hook->editLineSerials(line);
    else
        notYet();
}

SeriePtr lookUpSerial()
{
    if (const auto hook = installed())
        return hook->lookUpSerial();
    notYet();
    return nullptr;
}

}  // namespace nv
