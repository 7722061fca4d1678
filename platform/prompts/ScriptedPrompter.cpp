/*
 * Stands in for the user in tests: replies are queued beforehand and each question takes the next
 * one. Every call first appends the question to the record and then takes a reply, because the
 * failure texts describe the last recorded question. A missing or unsuitable reply is reported to
 * GoogleTest as a non-fatal failure, so the call still has to return, and does so with an answer
 * that gives up.
 */
#include "platform/prompts/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace nv {

namespace {

// Keeps a script from giving an answer that the box has no button for, such as Yes to OkCancel.
bool offers(Prompter::Buttons buttons, Prompter::Answer answer)
{
    using A = Prompter::Answer;
    switch (buttons) {
    case Prompter::Buttons::Ok: return answer == A::Ok;
    case Prompter::Buttons::OkCancel:
    case Prompter::Buttons::CancelOk: return answer == A::Ok || answer == A::Cancel;
    case Prompter::Buttons::YesNo:
    case Prompter::Buttons::NoYes: return answer == A::Yes || answer == A::No;
    case Prompter::Buttons::YesNoCancel: return answer == A::Yes || answer == A::No || answer == A::Cancel;
    case Prompter::Buttons::RetryCancel: return answer == A::Retry || answer == A::Cancel;
    case Prompter::Buttons::AbortRetryIgnore: return answer == A::Abort || answer == A::Retry || answer == A::Ignore;
    }
    return false;
}

Prompter::Answer givingUp(Prompter::Buttons buttons)
{
    using A = Prompter::Answer;
    // The order is the preference: the first of these that the box offers wins. YesNo has no
    // Cancel and gives No, AbortRetryIgnore gives Abort, and Ok comes last because it gives up
    // only where it is the sole button.
    for (A answer : {A::Cancel, A::No, A::Abort, A::Ok}) {
        if (offers(buttons, answer))
            return answer;
    }
    return A::Cancel;
}

std::string describe(const ScriptedPrompter::Question& question)
{
    // Indexed by the value of Kind, so the order must follow that enum. For the file dialogs the
    // title stands in for the text, which they do not have.
    static const char* const kinds[] = {"message", "input", "open dialog", "save dialog"};
    const QString text = question.kind == ScriptedPrompter::Kind::Message
                             || question.kind == ScriptedPrompter::Kind::InputText
                             ? question.text
                             : question.dialog.title;
    return std::string(kinds[static_cast<int>(question.kind)]) + " \"" + question.title.toStdString() + "\": \""
           + text.toStdString() + "\"";
}

}  // namespace

ScriptedPrompter& ScriptedPrompter::thenAnswer(Answer answer)
{
    m_script.append({ReplyKind::Message, answer, std::nullopt});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::thenType(std::optional<QString> text)
{
    // The Answer here only fills the field; inputText reads just the text.
    m_script.append({ReplyKind::Text, Answer::Cancel, std::move(text)});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::thenChoose(std::optional<QString> path, int filterIndex)
{
    m_script.append({ReplyKind::File, Answer::Cancel, std::move(path), filterIndex});
    return *this;
}

std::optional<ScriptedPrompter::Reply> ScriptedPrompter::take(ReplyKind kind)
{
    // Needs a question already recorded, as the list may not be empty here; callers append theirs
    // first.
    const Question& question = m_asked.constLast();
    if (m_script.isEmpty()) {
        ADD_FAILURE() << "Unscripted question: " << describe(question);
        return std::nullopt;
    }
    // The reply leaves the script before its kind is checked, so a mismatched one is used up and
    // the next question meets the reply after it.
    const Reply reply = m_script.takeFirst();
    if (reply.kind != kind) {
        ADD_FAILURE() << "The scripted answer is for another kind of question than " << describe(question);
        return std::nullopt;
    }
    return reply;
}

Prompter::Answer ScriptedPrompter::message(const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    m_asked.append({Kind::Message, text, title, icon, buttons, {}, false, {}});
    const std::optional<Reply> reply = take(ReplyKind::Message);
    if (!reply)
        return givingUp(buttons);
    if (!offers(buttons, reply->answer)) {
        ADD_FAILURE() << "The scripted answer is not one of the buttons of " << describe(m_asked.constLast());
        return givingUp(buttons);
    }
    return reply->answer;
}

std::optional<QString> ScriptedPrompter::inputText(const QString& prompt, const QString& title,
                                                   const QString& initial, bool secret)
{
    m_asked.append({Kind::InputText, prompt, title, Icon::None, Buttons::OkCancel, initial, secret, {}});
    const std::optional<Reply> reply = take(ReplyKind::Text);
    // None has two sources here, a scripted cancel and a failed take; only the second also fails
    // the test.
    return reply ? reply->text : std::nullopt;
}

std::optional<QString> ScriptedPrompter::openFile(const FileDialog& dialog)
{
    const std::optional<Reply> reply = fileReply(Kind::OpenFile, dialog);
    return reply ? reply->text : std::nullopt;
}

std::optional<Prompter::ChosenFile> ScriptedPrompter::openFileOfType(const FileDialog& dialog)
{
    const std::optional<Reply> reply = fileReply(Kind::OpenFile, dialog);
    if (!reply || !reply->text)
        return std::nullopt;
    // A reply index of 0 means the proposed filter: with 2 proposed, 0 reports 2 and 1 reports 1.
    return ChosenFile{*reply->text, reply->filterIndex > 0 ? reply->filterIndex : dialog.filterIndex};
}

std::optional<QString> ScriptedPrompter::saveFile(const FileDialog& dialog)
{
    const std::optional<Reply> reply = fileReply(Kind::SaveFile, dialog);
    return reply ? reply->text : std::nullopt;
}

std::optional<ScriptedPrompter::Reply> ScriptedPrompter::fileReply(Kind kind, const FileDialog& dialog)
{
    // Both open calls record Kind::OpenFile and take the same kind of reply, so a script does not
    // depend on which of them the code uses.
    m_asked.append({kind, {}, dialog.title, Icon::None, Buttons::OkCancel, {}, false, dialog});
    return take(ReplyKind::File);
}

}  // namespace nv
