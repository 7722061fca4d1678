/*
 * Turns the prompter's questions into modal Qt dialogs and their outcome back into answers, paths
 * or text. A message box is built with the answer stored on each button, run, and then read back
 * from the button that was clicked. The open and save calls share one routine, which converts the
 * filter, shows the file list through a translating proxy model and maps the selected filter back
 * to a number from 1. Nothing is kept between calls: each dialog lives only as long as the call
 * that shows it.
 */
#include "platform/prompts/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace nv {

namespace {

using Answer = Prompter::Answer;
using Buttons = Prompter::Buttons;

// The dynamic property that links a button to its Answer. messageBox writes it and answerOf reads
// it, so both must use this one name.
const char* const answerProperty = "nvAnswer";
// The width a window manager's title bar takes beside the title: icon, buttons, margins.
constexpr int TitleBarRoom = 140;

// Qt's Spanish translation leaves the kind of a folder ("Folder") and the
// dates of the file list in English: the dialog shows them through this.
class SpanishFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces only the displayed text of the type and date columns; icons, alignment and other
    // roles pass through, as does everything when the source is not a QFileSystemModel.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        // Read from the disk: the model fills its own details later, on another thread.
        const QFileInfo file(files->filePath(mapToSource(index)));
        switch (index.column()) {
        case TypeColumn:
            // Only folders get a fixed word; a file breaks out of the switch and keeps the type
            // text that the source model gives.
            if (file.isDir())
                return QStringLiteral("Carpeta");
            break;
        case DateColumn:
            return file.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList Headers = {QStringLiteral("Nombre"), QStringLiteral("Tamaño"),
                                            QStringLiteral("Tipo"), QStringLiteral("Fecha de modificación")};
        // The position in the list is the column number, so the order of Headers must match the
        // model's columns, as TypeColumn and DateColumn do. A section beyond the four names, or a
        // vertical header, gets the base model's text.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Headers.size())
            return Headers.at(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    static constexpr int TypeColumn = 2;
    static constexpr int DateColumn = 3;
};

// What Esc and the close box answer: the button that gives up.
Answer escapeAnswer(Buttons buttons)
{
    // This need not be the default button: YesNo opens on Yes but Esc answers No. Ok has a single
    // button, so closing the box counts as accepting it.
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::NoYes: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::OkCancel:
    case Buttons::CancelOk:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

QString buttonText(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("Aceptar");
    case Answer::Cancel: return QStringLiteral("Cancelar");
    case Answer::Yes: return QStringLiteral("&Sí");
    case Answer::No: return QStringLiteral("&No");
    case Answer::Retry: return QStringLiteral("&Reintentar");
    case Answer::Abort: return QStringLiteral("&Anular");
    case Answer::Ignore: return QStringLiteral("&Omitir");
    }
    return {};
}

// The role tells Qt how to place and treat the button. It plays no part in the result, which
// answerOf takes from the property, so Retry and Ignore can share a role and still be told apart.
QMessageBox::ButtonRole buttonRole(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::AcceptRole;
    case Answer::Yes: return QMessageBox::YesRole;
    case Answer::No: return QMessageBox::NoRole;
    case Answer::Cancel:
    case Answer::Abort: return QMessageBox::RejectRole;
    case Answer::Retry:
    case Answer::Ignore: return QMessageBox::ActionRole;
    }
    return QMessageBox::ActionRole;
}

QMessageBox::Icon qtIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::None: return QMessageBox::NoIcon;
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    case Prompter::Icon::Critical: return QMessageBox::Critical;
    case Prompter::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A question without a title carries the program's name, as the title bar
// shows it; an empty title would leave the window nameless to the window system.
QString windowTitle(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

// Brings a pattern list to one normal form, so that two spellings can be compared as strings:
// "*.txt;*.csv" and "*.txt; *.csv" both become "*.txt *.csv".
QString qtPatterns(const QString& patterns)
{
    QStringList list = patterns.split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : list) {
        pattern = pattern.trimmed();
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
    }
    // SkipEmptyParts drops only parts with no characters; a blank part, as in "*.txt; ;*.csv",
    // becomes empty after trimming and has to be removed here.
    list.removeAll(QString());
    return list.join(u' ');
}

// A title bar shows the window's icon and buttons beside the title, in a bold
// face: a box narrower than that has its title cut by the window manager
// ("Eliminar ... cumento" over a one-line question).
void fitTitle(QMessageBox& box)
{
    // The width is asked for through the box's own grid: a spacer of no height in a new last row,
    // spanning all columns, forces the layout to be that wide. With another kind of layout the box
    // keeps its natural width. The title must be set before this runs, since it is what gets
    // measured.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int wanted = titleBarWidth(box.windowTitle());
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

int titleBarWidth(const QString& title)
{
    // Measured in the application font made bold, as an estimate of the title bar's face, which
    // belongs to the window manager. The fixed room for icon and buttons is added even for an
    // empty title.
    QFont face = QApplication::font();
    face.setBold(true);
    return QFontMetrics(face).horizontalAdvance(title) + TitleBarRoom;
}

QString toQtFileFilter(const QString& filter)
{
    // Empty parts are kept, so descriptions stay at even positions and patterns at odd ones. In
    // "Vacío||Año|*.nv1" the first pair has no pattern and is skipped, while the second still
    // reads as "Año" with "*.nv1".
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // A trailing description without its pattern is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = qtPatterns(parts.at(i + 1));
        if (patterns.isEmpty())
            continue;
        // Qt takes the patterns from the last parentheses of an entry, so ours close it;
        // a description that already ends by showing them drops its own copy.
        QString description = parts.at(i).trimmed();
        // For "Norvanta (*.nv1)" with "*.nv1", the parenthesis opens at 9 and the 5 characters
        // from 10 equal the patterns, so the description is cut to "Norvanta". "Hoja (Excel)" with
        // "*.xls" does not match and keeps its parentheses, giving "Hoja (Excel) (*.xls)".
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0 && description.endsWith(u')')
            && qtPatterns(description.sliced(open + 1, description.size() - open - 2)) == patterns)
            description = description.first(open).trimmed();
        const QString group = u'(' + patterns + u')';
        filters << (description.isEmpty() ? group : description + u' ' + group);
    }
    return filters.join(QStringLiteral(";;"));
}

std::unique_ptr<QMessageBox> QtPrompter::messageBox(const QString& text, const QString& title, Icon icon,
                                                    Buttons buttons)
{
    // The active window becomes the parent, so the box is modal over it; when there is none, the
    // box is a top-level window. The returned pointer owns the box either way.
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(windowTitle(title));
    box->setText(text);
    box->setIcon(qtIcon(icon));
    const Answer escape = escapeAnswer(buttons);
    const QList<Answer> answers = answersOf(buttons);
    // One button can be both default and escape: with YesNoCancel, Cancel takes both places. With
    // YesNo they go to different buttons, Yes and No.
    for (Answer answer : answers) {
        QPushButton* button = box->addButton(buttonText(answer), buttonRole(answer));
        button->setProperty(answerProperty, static_cast<int>(answer));
        if (answer == enterAnswer(buttons))
            box->setDefaultButton(button);
        if (answer == escape)
            box->setEscapeButton(button);
    }
    fitTitle(*box);
    return box;
}

Prompter::Answer QtPrompter::answerOf(const QMessageBox& box)
{
    // A box that ended without a click is read as given up, through the escape button that
    // messageBox set. This relies on the box having been built there, since other buttons would
    // not carry the property.
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr)
        clicked = box.escapeButton();
    return static_cast<Answer>(clicked->property(answerProperty).toInt());
}

Prompter::Answer QtPrompter::message(const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    const std::unique_ptr<QMessageBox> box = messageBox(text, title, icon, buttons);
    box->exec();
    return answerOf(*box);
}

std::optional<QString> QtPrompter::inputText(const QString& prompt, const QString& title, const QString& initial,
                                             bool secret)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(windowTitle(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    // An accepted but empty field returns an empty string, which callers can tell from the none of
    // a cancelled dialog.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPrompter::openFile(const FileDialog& dialog)
{
    const std::optional<ChosenFile> chosen = runFileDialog(dialog, false);
    return chosen ? std::optional<QString>(chosen->path) : std::nullopt;
}

std::optional<Prompter::ChosenFile> QtPrompter::openFileOfType(const FileDialog& dialog)
{
    return runFileDialog(dialog, false);
}

std::optional<QString> QtPrompter::saveFile(const FileDialog& dialog)
{
    const std::optional<ChosenFile> chosen = runFileDialog(dialog, true);
    return chosen ? std::optional<QString>(chosen->path) : std::nullopt;
}

std::optional<Prompter::ChosenFile> QtPrompter::runFileDialog(const FileDialog& dialog, bool save)
{
    QFileDialog fileDialog(QApplication::activeWindow(), dialog.title, dialog.folder);
    // The desktop's dialogs may load libraries that clash with the database engine.
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    // The non-native option is set before these properties because Qt chooses the dialog's
    // implementation from it; the labels and the proxy model apply to Qt's own widgets.
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        fileDialog.setOption(QFileDialog::DontConfirmOverwrite);
    fileDialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    fileDialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    fileDialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    fileDialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    fileDialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // The dialog is the proxy's parent and destroys it along with itself.
    fileDialog.setProxyModel(new SpanishFileList(&fileDialog));
    const QString filter = toQtFileFilter(dialog.filter);
    // An empty filter, or one whose pairs all lack patterns, leaves Qt's default filter in place.
    if (!filter.isEmpty()) {
        fileDialog.setNameFilter(filter);
        const QStringList filters = fileDialog.nameFilters();
        // The caller counts from 1 and the list from 0, so index 2 selects filters.at(1). An index
        // outside the list is ignored.
        if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size())
            fileDialog.selectNameFilter(filters.at(dialog.filterIndex - 1));
    }
    if (!dialog.fileName.isEmpty())
        fileDialog.selectFile(dialog.fileName);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 for a filter that is not in the list, which becomes 0 here and falls back
    // to the index the caller proposed. The second filter is found at 1 and reported as 2.
    const int filterIndex = int(fileDialog.nameFilters().indexOf(fileDialog.selectedNameFilter())) + 1;
    return ChosenFile{fileDialog.selectedFiles().constFirst(), filterIndex > 0 ? filterIndex : dialog.filterIndex};
}

}  // namespace nv
