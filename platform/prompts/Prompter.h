#pragma once

#include "platform/components/ServiceSlot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace nv {

// Every question, message and file dialog goes through this interface, so that
// the libraries never show a window themselves and every rule that asks the
// user something can be driven by a scripted answer in tests.
class Prompter {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    // The first button is the default one, but in YesNoCancel. NoYes offers "No"
    // first: the safe answer of a question whose "Sí" starts something the person
    // may not want; CancelOk offers "Cancelar" first, for a question whose
    // "Aceptar" removes or voids something for good. YesNoCancel (save, discard,
    // keep editing) has "Cancelar" the default: Enter keeps the typed work on
    // screen and stores nothing.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, NoYes, CancelOk };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

    struct FileDialog {
        QString title;
        QString folder;       // where the dialog starts
        QString fileName;     // proposed name
        QString filter;       // "Norvanta (*.nv1)|*.nv1|Todos (*.*)|*.*"
        int filterIndex = 1;  // from 1
    };

    virtual ~Prompter() = default;

    // The buttons' answers in the order the box shows them; the first is the default.
    static QList<Answer> answersOf(Buttons buttons);
    // What Enter answers in a box that has just opened.
    static Answer enterAnswer(Buttons buttons);

    virtual Answer message(const QString& text, const QString& title, Icon icon = Icon::None,
                           Buttons buttons = Buttons::Ok) = 0;
    // The typed text, or none when the user cancels.
    virtual std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial = {},
                                             bool secret = false) = 0;
    // The chosen path, or none when the user cancels.
    virtual std::optional<QString> openFile(const FileDialog& dialog) = 0;
    // The chosen path, or none when the user cancels. Whether an existing file may be replaced is the caller's rule.
    virtual std::optional<QString> saveFile(const FileDialog& dialog) = 0;

    struct ChosenFile {
        QString path;
        int filterIndex = 1;  // the filter in use when the file was chosen, from 1
    };
    // As openFile, telling also which of the dialog's filters was in use.
    virtual std::optional<ChosenFile> openFileOfType(const FileDialog& dialog)
    {
        const std::optional<QString> path = openFile(dialog);
        return path ? std::optional<ChosenFile>(ChosenFile{*path, dialog.filterIndex}) : std::nullopt;
    }

    // A Yes/No question with the question icon: true for Yes.
    bool askYesNo(const QString& text, const QString& title)
    {
        return message(text, title, Icon::Question, Buttons::YesNo) == Answer::Yes;
    }
    // The same with "No" the default answer: a question whose "Sí" removes,
    // recodes, replaces or adds something, or goes on past a warning.
    bool askNoFirst(const QString& text, const QString& title)
    {
        return message(text, title, Icon::Question, Buttons::NoYes) == Answer::Yes;
    }
};

// The prompter of the process, through which libraries that must ask do so.
// The program installs the Qt one at start; tests install a scripted one.
// Without one installed, asking raises run-time error 91, never a window.
std::shared_ptr<Prompter> prompter();
// Installs `prompter` and returns the one it replaces.
std::shared_ptr<Prompter> setPrompter(std::shared_ptr<Prompter> prompter);

// Installs a prompter for the lifetime of the scope and puts the previous one back.
using PrompterScope = ServiceScope<Prompter, &setPrompter>;

}  // namespace nv
