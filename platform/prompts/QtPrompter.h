#pragma once

#include "platform/prompts/Prompter.h"

class QMessageBox;

namespace nv {

// The program's prompter: Qt message boxes, input dialogs and Qt's own file
// dialogs (never the desktop's native ones), all with Spanish texts, modal over
// the active window.
class QtPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial,
                                     bool secret) override;
    std::optional<QString> openFile(const FileDialog& dialog) override;
    std::optional<ChosenFile> openFileOfType(const FileDialog& dialog) override;
    std::optional<QString> saveFile(const FileDialog& dialog) override;

private:
    // Each button of the box carries the answer it stands for.
    static std::unique_ptr<QMessageBox> messageBox(const QString& text, const QString& title, Icon icon,
                                                   Buttons buttons);
    static Answer answerOf(const QMessageBox& box);
    static std::optional<ChosenFile> runFileDialog(const FileDialog& dialog, bool save);
};

// The width a window needs for a window manager's title bar to show `title`
// whole beside the bar's icon and buttons: a narrower window has its title cut
// ("Estado d... sultado").
int titleBarWidth(const QString& title);

// A filter of the form "description|pattern|description|pattern" (patterns
// separated by ";") in Qt's form "description (pattern pattern);;...".
// "*.*" means every file, with or without an extension.
QString toQtFileFilter(const QString& filter);

}  // namespace nv
