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
    default: return UnsavedChoice::Keep;
    }
}

}  // namespace nv
