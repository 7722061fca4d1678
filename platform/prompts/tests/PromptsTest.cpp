/*
 * Checks the filter conversion, the installing of prompters, the scripted prompter and the real Qt
 * dialogs. Qt's dialogs block their caller, so each test first arms onModal, whose timer fires
 * inside the dialog's own event loop, inspects the dialog and closes it; only then does the
 * prompter call return and the expectations run. What the timer sees is copied to local variables,
 * several of which start with the wrong value so that an action that never ran would show.
 */
#include "platform/prompts/QtPrompter.h"
#include "platform/prompts/ScriptedPrompter.h"

#include "runtime/NvError.h"
#include "testsupport/QtPrinters.h"

#include <QApplication>
#include <QAbstractProxyModel>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using nv::Prompter;
using Answer = Prompter::Answer;
using Buttons = Prompter::Buttons;

namespace {

// Runs `act` on the modal dialog that the next blocking call opens.
void onModal(std::function<void(QWidget*)> act)
{
    // A timer of interval 0 fires on each pass of the event loop until a modal widget exists. It
    // must be armed before the blocking call, since nothing after that call runs while the dialog
    // is open.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before acting, so that any event loop run by the action cannot start it a
            // second time. Deletion is deferred because the lambda being executed belongs to the
            // timer's connection and must outlive this call.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(0);
}

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    // The order of buttons in a box depends on the platform's style, so the texts are compared
    // sorted. "&" sorts before letters, which puts "&No" and "&Sí" ahead of "Cancelar" in the
    // expected lists.
    texts.sort();
    return texts;
}

}  // namespace

TEST(FileFilter, ConvertsToQtForm)
{
    // Besides plain pairs, the cases cover a description that repeats its patterns with other
    // spacing, parentheses that are not patterns, an empty description, a trailing description
    // without a pattern and a pair with an empty pattern.
    const struct {
        const char* filter;
        const char* qt;
    } cases[] = {
        {"Norvanta (*.nv1)|*.nv1", "Norvanta (*.nv1)"},
        {"Norvanta (*.nv1)|*.nv1|Todos (*.*)|*.*", "Norvanta (*.nv1);;Todos (*)"},
        {"Textos|*.txt;*.csv", "Textos (*.txt *.csv)"},
        {"Textos (*.txt;*.csv)|*.txt; *.csv", "Textos (*.txt *.csv)"},
        {"Hoja (Excel)|*.xls", "Hoja (Excel) (*.xls)"},
        {"Respaldos|*.*", "Respaldos (*)"},
        {"|*.nv1", "(*.nv1)"},
        {"Norvanta|*.nv1|Sin patrón", "Norvanta (*.nv1)"},
        {"Vacío||Año|*.nv1", "Año (*.nv1)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nv::toQtFileFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(PrompterAccess, RaisesWithoutPrompterAndRestoresTheScopedOne)
{
    // The prompter found at the start is kept and put back at the end, as the slot is shared by
    // all tests in the process.
    const auto none = nv::setPrompter(nullptr);
    try {
        (void)nv::prompter();
        ADD_FAILURE() << "no error without a prompter";
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::rt::ObjectNotSet);
    }
    auto outer = std::make_shared<nv::ScriptedPrompter>();
    nv::setPrompter(outer);
    {
        auto inner = std::make_shared<nv::ScriptedPrompter>();
        nv::PrompterScope scope(inner);
        // The scope must end before the next check: its destructor is what brings the outer
        // prompter back.
        EXPECT_EQ(nv::prompter(), inner);
    }
    EXPECT_EQ(nv::prompter(), outer);
    nv::setPrompter(none);
}

TEST(ScriptedPrompter, AnswersInOrderAndRecordsEveryQuestion)
{
    nv::ScriptedPrompter script;
    // The questions go through the base interface, as they do in library code. Its default
    // arguments are needed too: the second inputText call leaves out `secret`, which the override
    // declares without a default.
    Prompter& prompter = script;
    script.thenAnswer(Answer::Yes)
        .thenType(QStringLiteral("clave"))
        .thenType(std::nullopt)
        .thenChoose(QStringLiteral("/datos/a.nv1"))
        .thenChoose(std::nullopt);

    // askYesNo is not virtual and reaches the script through message, which is why the record
    // below shows the Question icon and the YesNo buttons.
    EXPECT_TRUE(prompter.askYesNo(QStringLiteral("¿Seguir?"), QStringLiteral("Pregunta")));
    EXPECT_EQ(prompter.inputText(QStringLiteral("Clave:"), QStringLiteral("Acceso"), {}, true),
              QStringLiteral("clave"));
    EXPECT_EQ(prompter.inputText(QStringLiteral("Nombre:"), QStringLiteral("Datos"), QStringLiteral("x")),
              std::nullopt);
    EXPECT_EQ(prompter.openFile({QStringLiteral("Abrir"), {}, {}, {}, 1}), QStringLiteral("/datos/a.nv1"));
    EXPECT_EQ(prompter.saveFile({QStringLiteral("Guardar"), {}, {}, {}, 1}), std::nullopt);
    // Five replies for five questions; a number above zero would mean that a question was never
    // asked.
    EXPECT_EQ(script.pending(), 0);

    using Kind = nv::ScriptedPrompter::Kind;
    const auto& asked = script.asked();
    // Fatal on a mismatch, because the lines below index the list up to 4.
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked[0].kind, Kind::Message);
    EXPECT_EQ(asked[0].text, QStringLiteral("¿Seguir?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Pregunta"));
    EXPECT_EQ(asked[0].icon, Prompter::Icon::Question);
    EXPECT_EQ(asked[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(asked[1].secret);
    EXPECT_EQ(asked[2].initial, QStringLiteral("x"));
    EXPECT_EQ(asked[3].kind, Kind::OpenFile);
    EXPECT_EQ(asked[4].kind, Kind::SaveFile);
    EXPECT_EQ(asked[4].dialog.title, QStringLiteral("Guardar"));
}

TEST(ScriptedPrompter, FailsTheTestAndGivesUpOnQuestionsItCannotAnswer)
{
    nv::ScriptedPrompter prompter;
    Answer answer = Answer::Ok;
    // The macro catches the expected failure, so this test passes only if that failure is raised
    // with the given text. The answer is still assigned, since the failure does not stop the call.
    EXPECT_NONFATAL_FAILURE(answer = prompter.message({}, {}, Prompter::Icon::None, Buttons::YesNo),
                            "Unscripted question");
    EXPECT_EQ(answer, Answer::No);

    // A typed text waits while a message is asked. The mismatch uses it up, so the Yes scripted
    // next is the first reply for the third question.
    prompter.thenType(QStringLiteral("x"));
    EXPECT_NONFATAL_FAILURE(answer = prompter.message({}, {}, Prompter::Icon::None, Buttons::AbortRetryIgnore),
                            "another kind");
    EXPECT_EQ(answer, Answer::Abort);

    prompter.thenAnswer(Answer::Yes);
    EXPECT_NONFATAL_FAILURE(answer = prompter.message({}, {}, Prompter::Icon::None, Buttons::OkCancel),
                            "not one of the buttons");
    EXPECT_EQ(answer, Answer::Cancel);

    // Starts with a value, so that none afterwards can only come from the call.
    std::optional<QString> path = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(path = prompter.openFile({}), "Unscripted question");
    EXPECT_EQ(path, std::nullopt);
    // Questions that failed are recorded as well, the unscripted ones included.
    EXPECT_EQ(prompter.asked().size(), 4);
}

TEST(QtPrompter, MessageBoxesHaveSpanishButtonsAndAnswerTheClickedOne)
{
    const struct {
        Buttons buttons;
        QStringList texts;
        Answer defaultAnswer;
        Answer escapeAnswer;
    } cases[] = {
        {Buttons::Ok, {QStringLiteral("Aceptar")}, Answer::Ok, Answer::Ok},
        {Buttons::OkCancel, {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}, Answer::Ok, Answer::Cancel},
        {Buttons::YesNo, {QStringLiteral("&No"), QStringLiteral("&Sí")}, Answer::Yes, Answer::No},
        // The safe answer first: Enter on a question that removes or starts something gives it up.
        {Buttons::NoYes, {QStringLiteral("&No"), QStringLiteral("&Sí")}, Answer::No, Answer::No},
        {Buttons::CancelOk, {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}, Answer::Cancel, Answer::Cancel},
        {Buttons::YesNoCancel,
         {QStringLiteral("&No"), QStringLiteral("&Sí"), QStringLiteral("Cancelar")},
         Answer::Cancel,
         Answer::Cancel},
        {Buttons::RetryCancel, {QStringLiteral("&Reintentar"), QStringLiteral("Cancelar")}, Answer::Retry,
         Answer::Cancel},
        {Buttons::AbortRetryIgnore,
         {QStringLiteral("&Anular"), QStringLiteral("&Omitir"), QStringLiteral("&Reintentar")},
         Answer::Abort,
         Answer::Abort},
    };
    nv::QtPrompter prompter;
    // Each set of buttons is shown twice: once answered through its default button, once closed
    // without choosing, which must give the escape answer.
    for (const auto& c : cases) {
        QStringList texts;
        onModal([&texts](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            texts = buttonTexts(*box);
            // Clicking whatever button the box calls its default checks both that the right one
            // was marked and that it carries the right answer.
            box->defaultButton()->click();
        });
        EXPECT_EQ(prompter.message(QStringLiteral("Texto"), QStringLiteral("Título"), Prompter::Icon::Question,
                                   c.buttons),
                  c.defaultAnswer);
        EXPECT_EQ(texts, c.texts);
        // What the scripted prompters answer for Enter is what the box's default button answers.
        EXPECT_EQ(Prompter::enterAnswer(c.buttons), c.defaultAnswer);

        QString untitled;
        onModal([&untitled](QWidget* modal) {
            untitled = modal->windowTitle();
            // Closing the window takes the same way out as Esc, with no button clicked by the
            // test.
            modal->close();
        });
        EXPECT_EQ(prompter.message(QStringLiteral("Texto"), {}, Prompter::Icon::None, c.buttons), c.escapeAnswer);
        EXPECT_EQ(untitled, QApplication::applicationName()) << "a box without a title is named for the program";
    }

    // Ignore is neither the default nor the escape answer of this set, so getting it back shows
    // that the clicked button itself is read.
    onModal([](QWidget* modal) {
        for (QAbstractButton* button : qobject_cast<QMessageBox*>(modal)->buttons()) {
            if (button->text() == QStringLiteral("&Omitir"))
                button->click();
        }
    });
    EXPECT_EQ(prompter.message({}, {}, Prompter::Icon::Critical, Buttons::AbortRetryIgnore), Answer::Ignore);
}

// A short question under a longer title: the box is wide enough for the title bar.
TEST(QtPrompter, AMessageBoxIsWideEnoughForItsTitle)
{
    nv::QtPrompter prompter;
    const QString title = QStringLiteral("Eliminar Documento");
    int width = 0;
    // The width is taken while the box is open and laid out. The text is about as short as the
    // title, so without the spacer the title bar's needs could exceed the box's natural width. The
    // bound of 120 lies 20 below the room that titleBarWidth adds.
    onModal([&width](QWidget* modal) {
        width = modal->width();
        modal->close();
    });
    prompter.message(QStringLiteral("Desea Eliminar Documento"), title, Prompter::Icon::Question, Buttons::YesNo);
    QFont face = QApplication::font();
    face.setBold(true);
    // Beside the title: the window's icon and its three buttons.
    EXPECT_GE(width, QFontMetrics(face).horizontalAdvance(title) + 120);
}

TEST(QtPrompter, InputTextHidesSecretsAndCancelGivesNone)
{
    nv::QtPrompter prompter;
    // Starts as Normal, so Password can only have been read from the dialog.
    QLineEdit::EchoMode mode = QLineEdit::Normal;
    onModal([&mode](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        mode = dialog->textEchoMode();
        dialog->setTextValue(QStringLiteral("secreta"));
        dialog->accept();
    });
    EXPECT_EQ(prompter.inputText(QStringLiteral("Clave:"), QStringLiteral("Acceso"), {}, true),
              QStringLiteral("secreta"));
    EXPECT_EQ(mode, QLineEdit::Password);

    // The field holds "x" when the dialog is rejected; the result must be none and not that
    // initial text.
    onModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompter.inputText(QStringLiteral("Nombre:"), {}, QStringLiteral("x"), false), std::nullopt);
}

TEST(QtPrompter, FileDialogsAreQtOwnWithTheConvertedFilter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString company = dir.filePath(QStringLiteral("Mi.Tienda.nv1"));
    // The file has to exist because the open dialog accepts only existing files. The temporary
    // QFile closes it at once, leaving it empty.
    QFile(company).open(QIODevice::WriteOnly);

    nv::QtPrompter prompter;
    QStringList filters;
    QString selectedFilter;
    bool native = true;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        dialog->selectFile(company);
        // QFileDialog makes accept protected, while QDialog has it public. The call is virtual, so
        // the file dialog's own checks of the selection still run.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Index 2 proposes the second filter, so the test can tell a selected filter from the first
    // one, where a dialog starts by itself.
    const Prompter::FileDialog open{QStringLiteral("Abrir empresa"), dir.path(), {},
                                    QStringLiteral("Norvanta (*.nv1)|*.nv1|Todos (*.*)|*.*"), 2};
    EXPECT_EQ(prompter.openFile(open), company);
    EXPECT_FALSE(native);
    EXPECT_EQ(filters, QStringList({QStringLiteral("Norvanta (*.nv1)"), QStringLiteral("Todos (*)")}));
    EXPECT_EQ(selectedFilter, QStringLiteral("Todos (*)"));

    // The file to save already exists. With Qt's own confirmation on, accepting would open another
    // question; the flag starts true so that only a look at the dialog can clear it.
    bool confirmsOverwrite = true;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        static_cast<QDialog*>(dialog)->accept();
    });
    // The bare name is resolved against the folder given, so the result is the full path of the
    // file.
    EXPECT_EQ(prompter.saveFile({QStringLiteral("Guardar"), dir.path(), QStringLiteral("Mi.Tienda.nv1"), {}, 1}),
              company);
    EXPECT_FALSE(confirmsOverwrite);

    onModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompter.openFile(open), std::nullopt);
}

TEST(QtPrompter, TheFileListSpeaksSpanish)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Datos")));
    const QString company = dir.filePath(QStringLiteral("Mi.nv1"));
    {
        QFile file(company);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Day 5 and month 12 are both valid as either, so a swapped order would show as 12/05
        // instead of 05/12. The hour 9 checks the leading zero. The block closes the file before
        // the dialog reads it.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 5), QTime(9, 30)), QFileDevice::FileModificationTime));
    }
    nv::QtPrompter prompter;
    QStringList folderRow;
    QStringList fileRow;
    QStringList headers;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The rows are read through the dialog's proxy, as its views do. Paths can be looked up
        // only in the file system model beneath, so each index is found there and mapped up to the
        // proxy.
        QAbstractProxyModel* list = dialog->proxyModel();
        ASSERT_NE(list, nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
        ASSERT_NE(files, nullptr);
        const QModelIndex folder = list->mapFromSource(files->index(dir.filePath(QStringLiteral("Datos"))));
        const QModelIndex file = list->mapFromSource(files->index(company));
        for (int column = 0; column < 4; ++column) {
            headers << list->headerData(column, Qt::Horizontal).toString();
            // data() without a role asks for the display text, the one role that the proxy
            // rewrites.
            folderRow << list->index(folder.row(), column, folder.parent()).data().toString();
            fileRow << list->index(file.row(), column, file.parent()).data().toString();
        }
        dialog->reject();
    });
    prompter.openFile({QStringLiteral("Abrir"), dir.path(), {}, {}, 1});
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tamaño"), QStringLiteral("Tipo"),
                                    QStringLiteral("Fecha de modificación")}));
    // value() gives an empty string for a missing position, so if the action stopped early these
    // checks fail without reading past the list.
    EXPECT_EQ(folderRow.value(0), QStringLiteral("Datos"));
    EXPECT_EQ(folderRow.value(2), QStringLiteral("Carpeta"));
    EXPECT_EQ(fileRow.value(0), QStringLiteral("Mi.nv1"));
    EXPECT_EQ(fileRow.value(3), QStringLiteral("05/12/2026 09:30"));
}
