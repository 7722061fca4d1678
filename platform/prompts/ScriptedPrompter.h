#pragma once

#include "platform/prompts/Prompter.h"

#include <QList>

namespace nv {

// A prompter for tests: answers from a script, in order, and records every
// question. A question with no scripted answer, or with an answer of another
// kind, fails the running test and is answered by giving up (Cancel, No, Abort
// or no text), so the code under test cannot loop on it.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Message, InputText, OpenFile, SaveFile };

    struct Question {
        Kind kind = Kind::Message;
        QString text;  // the message or the input prompt
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QString initial;
        bool secret = false;
        FileDialog dialog;
    };

    // The next message is answered with `answer`.
    ScriptedPrompter& thenAnswer(Answer answer);
    // The next input dialog gets `text`; none cancels it.
    ScriptedPrompter& thenType(std::optional<QString> text);
    // The next open or save dialog chooses `path`; none cancels it. An open
    // dialog that tells its filter answers `filterIndex` (0: the one proposed).
    ScriptedPrompter& thenChoose(std::optional<QString> path, int filterIndex = 0);

    const QList<Question>& asked() const { return m_asked; }
    qsizetype pending() const { return m_script.size(); }

    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial,
                                     bool secret) override;
    std::optional<QString> openFile(const FileDialog& dialog) override;
    std::optional<ChosenFile> openFileOfType(const FileDialog& dialog) override;
    std::optional<QString> saveFile(const FileDialog& dialog) override;

private:
    enum class ReplyKind { Message, Text, File };
    struct Reply {
        ReplyKind kind;
        Answer answer = Answer::Cancel;
        std::optional<QString> text;
        int filterIndex = 0;
    };

    // The scripted reply for the question just recorded, or none after failing the test.
    std::optional<Reply> take(ReplyKind kind);
    std::optional<Reply> fileReply(Kind kind, const FileDialog& dialog);

    QList<Reply> m_script;
    QList<Question> m_asked;
};

}  // namespace nv
