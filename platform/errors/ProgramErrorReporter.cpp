/*
 * Writes error reports to the log and, for those from outside the data layer, shows them and turns
 * the button pressed into the answer. reportError sorts the cases, and only errors that are not
 * refusals reach ask. The object remembers the last error asked about and its retries, so the
 * limit holds across separate reports.
 */
#include "platform/errors/ProgramErrorReporter.h"

#include "runtime/NvError.h"
#include "platform/errors/DataErrors.h"
#include "platform/install/InstallPaths.h"
#include "platform/prompts/Prompter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace nv {

const QString ProgramErrorReporter::LogFileName = QStringLiteral("Errores.log");

namespace {

const QString crlf = QStringLiteral("\r\n");

// Procedures named after our classes carry no namespace for the reader.
QString procedureName(const QString& procedure)
{
    // The index is that of the first colon, so 2 skips the pair: "nv::db::Command" becomes
    // "Command".
    const qsizetype end = procedure.lastIndexOf(QStringLiteral("::"));
    return end < 0 ? procedure : procedure.mid(end + 2);
}

QString oneLine(QString text)
{
    // The pair must be replaced first. Once its line feed were gone it would no longer match, and
    // the leftover carriage return would add a second blank.
    return text.replace(crlf, QStringLiteral(" / ")).replace(u'\n', QStringLiteral(" / ")).replace(u'\r', u' ');
}

}  // namespace

ProgramErrorReporter::ProgramErrorReporter(const InstallPaths& paths, int maxRetries)
    : m_stateDir(paths.stateDir()), m_maxRetries(maxRetries)
{
}

qint16 ProgramErrorReporter::reportError(qint32 number, const QString& description, const QString& source,
                                         const QString& procedure, bool fromDataLayer)
{
    // A refusal the program foresees that reaches a window is no fault: it is told, not logged as an error.
    const bool refusal = dataerr::isRefusal(number);
    // A refusal from the data layer is still logged, because this call will not show it.
    if (fromDataLayer || !refusal)
        log(number, NvError::loggedText(description), source, procedureName(procedure), fromDataLayer);
    if (fromDataLayer)
        return Leave;
    try {
        if (refusal) {
            prompter()->message(NvError::shownText(description), QString(), Prompter::Icon::Warning,
                                Prompter::Buttons::Ok);
            // Refusals leave before ask, so they neither count as retries nor reset the count of
            // another error.
            return Leave;
        }
        return ask(number, NvError::shownText(description), source, procedureName(procedure));
    } catch (const NvError&) {
        return Leave;  // no prompter: the report is logged, and a report never fails
    }
}

void ProgramErrorReporter::log(qint32 number, const QString& description, const QString& source,
                               const QString& procedure, bool fromDataLayer) const
{
    // A log that cannot be written loses the line, never the caller's error.
    QDir().mkpath(m_stateDir);
    QFile file(m_stateDir + u'/' + LogFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // All values go into a single arg call, which fills the markers in one pass. With chained
    // calls, a "%1" inside a description or source could be taken for a marker.
    const QString line = QStringLiteral("%1 | Error %2 | Procedimiento: %3 | Origen: %4 | %5 | %6\n")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  errorNumberText(number), procedure, source,
                                  fromDataLayer ? QStringLiteral("datos") : QStringLiteral("programa"),
                                  oneLine(description));
    file.write(line.toUtf8());
}

qint16 ProgramErrorReporter::ask(qint32 number, const QString& description, const QString& source,
                                 const QString& procedure)
{
    const QString text = description + crlf + crlf + QStringLiteral("Número: ") + errorNumberText(number) + crlf
                         + QStringLiteral("Origen: ") + source + crlf + QStringLiteral("Procedimiento: ") + procedure;
    const QString title = QStringLiteral("Error");
    // The description is left out, so the same number, source and procedure count as one error
    // even when the text differs.
    const QString error = errorNumberText(number) + u'|' + source + u'|' + procedure;
    if (error != m_retriedError)
        m_retries = 0;
    m_retriedError = error;

    // With the default of 3, three Retry answers bring the count to 3, and the fourth report in a
    // row offers only Ok and leaves. The count then returns to 0, so a later report of that error
    // is asked about again.
    if (m_retries >= m_maxRetries) {
        prompter()->message(text + crlf + crlf
                                + QStringLiteral("Se intentó de nuevo %1 veces sin éxito; la operación se abandona.")
                                      .arg(m_retries),
                            title, Prompter::Icon::Critical, Prompter::Buttons::Ok);
        m_retries = 0;
        return Leave;
    }
    switch (prompter()->message(text, title, Prompter::Icon::Critical, Prompter::Buttons::AbortRetryIgnore)) {
    case Prompter::Answer::Retry:
        ++m_retries;
        return Retry;
    case Prompter::Answer::Ignore:
        m_retries = 0;
        return Next;
    // Abort and any other answer leave the procedure.
    default:
        m_retries = 0;
        return Leave;
    }
}

}  // namespace nv
