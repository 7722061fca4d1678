/*
 * Keeps the prompter that the whole process shares in one slot, which setPrompter swaps and
 * prompter reads, and tells from fixed tables which answers a set of buttons offers and which one
 * Enter gives.
 */
#include "platform/prompts/Prompter.h"

#include "runtime/NvError.h"

namespace nv {

namespace {
ServiceSlot<Prompter> current;
}  // namespace

QList<Prompter::Answer> Prompter::answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::NoYes: return {Answer::No, Answer::Yes};
    case Buttons::CancelOk: return {Answer::Cancel, Answer::Ok};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

Prompter::Answer Prompter::enterAnswer(Buttons buttons)
{
    // YesNoCancel lists Yes first, so taking its first answer would make Enter say Yes; it is
    // singled out to give Cancel. The other sets use their first: CancelOk gives Cancel,
    // RetryCancel gives Retry.
    return buttons == Buttons::YesNoCancel ? Answer::Cancel : answersOf(buttons).first();
}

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
