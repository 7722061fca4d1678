#include "controls/widgets/SaveStep.h"

#include "platform/errors/DataErrors.h"
#include "platform/prompts/Prompter.h"

#include <optional>

namespace nv {

StepOutcome runSaveReported(const QString& window, const std::function<void()>& save)
{
    std::optional<NvError> changed;
    const StepOutcome outcome = runReported(window, [&] {
        try {
            save();
        } catch (const NvError& e) {
            // Refusals a person meets in the normal course: told plainly, not as a program fault.
            if (e.number() != dataerr::ChangedElsewhere && e.number() != dataerr::RecordRelated)
                throw;
            changed = e;
        }
    });
    if (!changed)
        return outcome;
    prompter()->message(NvError::shownText(changed->description()), QString(), Prompter::Icon::Warning,
                        Prompter::Buttons::Ok);
    return {StepOutcome::Leave, 0};
}

}  // namespace nv
