/*
 * Asks about unsaved changes and turns the answer into whether a dialog may close at once.
 */
#include "controls/widgets/UnsavedQuestion.h"

#include "controls/widgets/EditorFrame.h"
#include "platform/prompts/Prompter.h"

namespace nv {

UnsavedChoice askAboutUnsaved(const QString& title)
{
    switch (prompter()->message(EditorFrame::UnsavedQuestion, title, Prompter::Icon::Question,
                                Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes: return UnsavedChoice::Save;
    case Prompter::Answer::No: return UnsavedChoice::Discard;
    // Every answer but Yes or No lands here, so work is discarded only on an explicit No.
    default: return UnsavedChoice::Keep;
    }
}

bool mayCloseUnsaved(bool changed, const QString& title, const std::function<void()>& save)
{
    if (!changed)
        return true;
    switch (askAboutUnsaved(title)) {
    case UnsavedChoice::Save: save(); return false;
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Keep: return false;
    }
    // A value outside the enumerators also keeps the dialog open.
    return false;
}

}  // namespace nv
