/*
 * Checks what becomes of a reported error: the action handed back to the caller, the question put
 * to the user and the line left in the log. The fixture gives a ProgramErrorReporter a temporary
 * folder to log in and a scripted prompter to ask, so a test queues its answers first, reports,
 * and then reads back the questions and the log. The last test does without the fixture and swaps
 * the reporter of the whole process through a scope.
 */
#include "platform/errors/ProgramErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"

#include "runtime/NvError.h"
#include "platform/install/InstallPaths.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using nv::ErrorReporter;
using Answer = nv::Prompter::Answer;

namespace {

// The value is above the largest positive qint32, so the cast turns it negative: 0x80040208
// becomes -2147220984, the figure the log line is expected to show beside the hex form.
constexpr qint32 noRight = static_cast<qint32>(0x80040208);

class ProgramErrorReporterTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    nv::InstallPaths paths() const
    {
        // QTemporaryDir makes only the root and the fixture creates neither subfolder, so finding
        // a log line also shows that the code under test made the folder it logs in.
        return {m_dir.path(), m_dir.filePath(QStringLiteral("config")), m_dir.filePath(QStringLiteral("state/nv"))};
    }
    QStringList logLines() const
    {
        QFile file(paths().stateFile(nv::ProgramErrorReporter::LogFileName));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A report takes one line, so the size of this list is the number of reports logged;
        // skipping empty parts keeps the final newline from counting as one more.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Number, text, source and procedure are the same on each call, so repeated calls count as one
    // error coming back, which the retry limit depends on. The last argument, false, marks the
    // error as coming from outside the data layer, so it is put to the prompter.
    qint16 reportWindowError(ErrorReporter& reporter)
    {
        return reporter.reportError(11, QStringLiteral("División por cero"), QStringLiteral("NV1"),
                                    QStringLiteral("frmDocumento"), false);
    }

    QTemporaryDir m_dir;
    std::shared_ptr<nv::ScriptedPrompter> m_prompter = std::make_shared<nv::ScriptedPrompter>();
    nv::PrompterScope m_prompterScope{m_prompter};
};

}  // namespace

TEST_F(ProgramErrorReporterTest, DataLayerReportsAreLoggedAndNeverShown)
{
    nv::ProgramErrorReporter reporter(paths());
    // The text has a line break inside: the log is expected to hold it as " / ", because a raw
    // break would split one report over two lines.
    const qint16 action = reporter.reportError(noRight, QStringLiteral("No tiene derechos\r\npara adicionar"),
                                               QStringLiteral("clsZonas.add"), QStringLiteral("clsZonas.add"), true);
    EXPECT_EQ(action, ErrorReporter::Leave);
    EXPECT_TRUE(m_prompter->asked().isEmpty());
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    for (const char* part : {"Error -2147220984 (0x80040208)", "Procedimiento: clsZonas.add", "Origen: clsZonas.add",
                             "| datos |", "No tiene derechos / para adicionar"})
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(part))) << part << " in " << lines[0].toStdString();
}

// An inner method reports a failure, then each outer one as it passes it on
// under its own name: the log holds it once. The same error reported again by
// the same method (a retry), or another error, is logged again.
TEST_F(ProgramErrorReporterTest, AnErrorPassedOnThroughTheDataLayerIsLoggedOnce)
{
    nv::ProgramErrorReporter reporter(paths());
    const nv::NvError inner(14, QStringLiteral("El disco está lleno"), QStringLiteral("TableInsert"));
    // Number and text stay as they were while the source grows by one method name at each level.
    // The reporter has to recognise the three as one failure despite their different sources.
    const nv::NvError outer(14, inner.description(), QStringLiteral("TableInsert.clsTransacciones.WriteRecord"));
    const nv::NvError outermost(14, inner.description(),
                                QStringLiteral("TableInsert.clsTransacciones.WriteRecord.clsTransacciones.add"));
    EXPECT_EQ(reporter.report(inner, QStringLiteral("clsTransacciones.WriteRecord"), true), ErrorReporter::Leave);
    EXPECT_EQ(reporter.report(outer, QStringLiteral("clsTransacciones.add"), true), ErrorReporter::Leave);
    EXPECT_EQ(reporter.report(outermost, QStringLiteral("clsTransacciones.AddOneTransaccion"), true), ErrorReporter::Leave);
    EXPECT_EQ(logLines().size(), 1);
    // One line is there already; these two repeats from the same method and the error numbered 15
    // add three more, which makes the 4 expected below.
    reporter.report(inner, QStringLiteral("clsTransacciones.WriteRecord"), true);
    reporter.report(inner, QStringLiteral("clsTransacciones.WriteRecord"), true);
    reporter.report(nv::NvError(15, QStringLiteral("Otro"), outer.source()), QStringLiteral("clsTransacciones.add"), true);
    EXPECT_EQ(logLines().size(), 4);
}

TEST_F(ProgramErrorReporterTest, OtherReportsAreShownAndTheAnswerChosen)
{
    const struct {
        Answer answer;
        qint16 action;
    } cases[] = {
        {Answer::Retry, ErrorReporter::Retry},
        {Answer::Ignore, ErrorReporter::Next},
        {Answer::Abort, ErrorReporter::Leave},
    };
    nv::ProgramErrorReporter reporter(paths());
    for (const auto& c : cases) {
        m_prompter->thenAnswer(c.answer);
        EXPECT_EQ(reportWindowError(reporter), c.action);
    }
    ASSERT_EQ(m_prompter->asked().size(), 3);
    const auto& question = m_prompter->asked().constFirst();
    EXPECT_EQ(question.buttons, nv::Prompter::Buttons::AbortRetryIgnore);
    EXPECT_EQ(question.icon, nv::Prompter::Icon::Critical);
    EXPECT_EQ(question.text, QStringLiteral("División por cero\r\n\r\nNúmero: 11\r\nOrigen: NV1\r\n"
                                            "Procedimiento: frmDocumento"));
    // Three equal reports leave three lines: the rule that logs a passed-on error once does not
    // swallow repeats from a window.
    EXPECT_EQ(logLines().size(), 3);
}

TEST_F(ProgramErrorReporterTest, UsersSeeTheSystemsTextsAndTheLogKeepsTheEnginesText)
{
    nv::ProgramErrorReporter reporter(paths());
    m_prompter->thenAnswer(Answer::Abort);
    // The description carries two texts in one string, the one for the user and the engine's own.
    // The box must show the first alone, while the log line joins them with a colon.
    const nv::NvError error(nv::dberr::IntegrityViolation,
                            nv::NvError::withEngineText(QStringLiteral("La operación viola una regla de integridad"),
                                                        QStringLiteral("UNIQUE constraint failed: Articulos.Nombre")),
                            QStringLiteral("clsArticulos.add"));
    reporter.report(error, QStringLiteral("nv::frmOpenArticulos"), false);
    ASSERT_EQ(m_prompter->asked().size(), 1);
    const QString shown = m_prompter->asked().constFirst().text;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("La operación viola una regla de integridad\r\n"))) << shown.toStdString();
    for (const char* hidden : {"UNIQUE", "nv::", "\x1f"})
        EXPECT_FALSE(shown.contains(QString::fromUtf8(hidden))) << hidden;
    EXPECT_TRUE(shown.contains(QStringLiteral("Procedimiento: frmOpenArticulos")));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("regla de integridad: UNIQUE constraint failed: Articulos.Nombre")));
}

// A refusal the program foresees, reported from a window, is told plainly with
// one button and leaves, and is no error for the log; a fault keeps the
// technical box with its choices and its line in the log.
TEST_F(ProgramErrorReporterTest, ForeseenRefusalsAreToldPlainlyWithOneButton)
{
    // The plain flag drives the expectations below: true stands for one button, the bare text and
    // no log line; false for three buttons, added details and a log line.
    const struct {
        qint32 number;
        const char* text;
        bool plain;
    } cases[] = {
        {static_cast<qint32>(0x8004020f), "la naturaleza del registro no es compatible", true},
        {static_cast<qint32>(0x8004021d), "Solo el supervisor tiene acceso a esta opcion", true},
        {noRight, "No tiene derechos para adicionar registros", true},
        {static_cast<qint32>(0x8004020d), "El registro esta relacionado con otros registros", true},
        {static_cast<qint32>(0x80040224), "Esta fecha esta cerrada, no se admiten cambios", true},
        {static_cast<qint32>(0x80040212), "Ocurrio un error interno", false},
        {11, "División por cero", false},
    };
    nv::ProgramErrorReporter reporter(paths());
    for (const auto& c : cases) {
        // The queued answer has to fit the box that is expected, Ok for the single button and
        // Abort for the three; both must end in Leave.
        m_prompter->thenAnswer(c.plain ? Answer::Ok : Answer::Abort);
        EXPECT_EQ(reporter.reportError(c.number, QString::fromUtf8(c.text), QStringLiteral("clsCollCuenta.add"),
                                       QStringLiteral("frmOpenCuenta"), false),
                  ErrorReporter::Leave);
        const auto& shown = m_prompter->asked().constLast();
        EXPECT_EQ(shown.buttons, c.plain ? nv::Prompter::Buttons::Ok : nv::Prompter::Buttons::AbortRetryIgnore)
            << c.text;
        EXPECT_EQ(shown.text == QString::fromUtf8(c.text), c.plain) << shown.text.toStdString();
        EXPECT_EQ(logLines().isEmpty() || !logLines().constLast().contains(QString::fromUtf8(c.text)), c.plain)
            << c.text;
    }
    EXPECT_EQ(logLines().size(), 2);
}

TEST_F(ProgramErrorReporterTest, RetriesOfTheSameErrorAreBounded)
{
    // The limit of 2 allows two retries of one error. The third report in a row still asks, but
    // with Ok as the only button, and returns Leave.
    nv::ProgramErrorReporter reporter(paths(), 2);
    m_prompter->thenAnswer(Answer::Retry).thenAnswer(Answer::Retry).thenAnswer(Answer::Ok);
    EXPECT_EQ(reportWindowError(reporter), ErrorReporter::Retry);
    EXPECT_EQ(reportWindowError(reporter), ErrorReporter::Retry);
    EXPECT_EQ(reportWindowError(reporter), ErrorReporter::Leave);
    EXPECT_EQ(m_prompter->asked().constLast().buttons, nv::Prompter::Buttons::Ok);
    EXPECT_TRUE(m_prompter->asked().constLast().text.endsWith(
        QStringLiteral("Se intentó de nuevo 2 veces sin éxito; la operación se abandona.")));

    // Once left, or for another error, retrying is offered again.
    m_prompter->thenAnswer(Answer::Retry).thenAnswer(Answer::Retry).thenAnswer(Answer::Retry);
    // The Leave above set the count back to zero, so two retries fit again. Error 13 would be the
    // third report in a row, yet it is a different error and starts its own count.
    EXPECT_EQ(reportWindowError(reporter), ErrorReporter::Retry);
    EXPECT_EQ(reportWindowError(reporter), ErrorReporter::Retry);
    EXPECT_EQ(reporter.reportError(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("NV1"),
                                   QStringLiteral("frmDocumento"), false),
              ErrorReporter::Retry);
    // Six answers were queued and none is left, so each of the six reports did ask.
    EXPECT_EQ(m_prompter->pending(), 0);
}

TEST_F(ProgramErrorReporterTest, WithoutPrompterTheReportIsLoggedAndLeft)
{
    nv::PrompterScope none(nullptr);
    nv::ProgramErrorReporter reporter(paths());
    EXPECT_EQ(reportWindowError(reporter), ErrorReporter::Leave);
    EXPECT_EQ(logLines().size(), 1);
}

TEST(ErrorReporter, TheProcessReporterCanBeReplacedAndNeverIsMissing)
{
    {
        // The result of errorReporter() is dereferenced right away, so even with null in place it
        // has to return a usable object, one that answers Leave.
        nv::ErrorReporterScope none(nullptr);
        EXPECT_EQ(nv::errorReporter()->report(nv::NvError(5, QStringLiteral("x")), QStringLiteral("p"), false),
                  ErrorReporter::Leave);
    }
    auto recorder = std::make_shared<nv::RecordingErrorReporter>();
    nv::ErrorReporterScope scope(recorder);
    // Only one answer is queued: the first report takes it, and the second finds none and gets
    // Leave.
    recorder->thenAnswer(ErrorReporter::Next);
    const nv::NvError error(noRight, QStringLiteral("No tiene derechos"), QStringLiteral("clsZonas.add"));
    EXPECT_EQ(nv::errorReporter()->report(error, QStringLiteral("clsZonas.add"), true), ErrorReporter::Next);
    EXPECT_EQ(nv::errorReporter()->report(error, QStringLiteral("frmZonas"), false), ErrorReporter::Leave);
    ASSERT_EQ(recorder->reports().size(), 2);
    const auto& first = recorder->reports().constFirst();
    EXPECT_EQ(first.number, noRight);
    EXPECT_EQ(first.description, QStringLiteral("No tiene derechos"));
    EXPECT_EQ(first.source, QStringLiteral("clsZonas.add"));
    EXPECT_EQ(first.procedure, QStringLiteral("clsZonas.add"));
    EXPECT_TRUE(first.fromDataLayer);
    EXPECT_FALSE(recorder->reports().constLast().fromDataLayer);
}
