/*
 * Runs steps that may throw NvError and turns a failure into a log line and a decision on how to
 * go on. The trap loop has HandleError ask the error reporter, while skip only logs and gives up.
 * Both log through one guarded writer that itself runs under trap, so a failing log is reported
 * without recursing. Moving the focus past a container is independent of this.
 */
#include "controls/grid/GridErrors.h"

#include "platform/errors/ErrorReporter.h"
#include "platform/install/InstallPaths.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QScopedValueRollback>
#include <QWidget>

namespace nv::griderrors {

namespace {

constexpr qint32 OutOfMemory = 7;
constexpr qint32 FileWriteFailed = 75;  // path/file access error

QString& configuredLogFile()
{
    static QString path;
    return path;
}

// Set while a log line is written: a failure of the writer is reported, but
// not written to the log it failed to write.
bool writingLog = false;

void writeErrorLog(const QString& path, const QString& line)
{
    if (writingLog)
        return;
    // Stays set through retries of the append and is restored on every exit, exceptions included.
    const QScopedValueRollback<bool> writing(writingLog, true);
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
    trap(LogWriterModule, [&] {
        // The state folder of a new installation does not exist until something is logged.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
            throw NvError(FileWriteFailed, QStringLiteral("No se puede escribir en el archivo %1").arg(path),
                          LogWriterModule);
    });
}

}  // namespace

QString logFile()
{
    // Decided on each call, so setting an empty path brings back the default file in the state
    // folder.
    if (configuredLogFile().isEmpty())
        return installPaths().stateFile(LogFileName);
    return configuredLogFile();
}

void setLogFile(const QString& path)
{
    configuredLogFile() = path;
}

QString describe(const NvError& error)
{
    switch (error.number()) {
    case OutOfMemory: return QStringLiteral("El sistema no tiene suficiente memoria libre");
    case rt::DivisionByZero: return QStringLiteral("Division entre cero");
    default: return error.description();
    }
}

QString logLine(const NvError& error, const QString& module)
{
    const QDateTime now = QDateTime::currentDateTime();
    return QStringLiteral("Error-") + now.toString(QStringLiteral("dd/MM/yyyy")) +
           now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("Code:") + QString::number(error.number()) +
           QStringLiteral("| Name:") + NvError::loggedText(describe(error)) + QStringLiteral("| Program:") + module +
           QStringLiteral("| Source:") + error.source();
}

// An empty module is replaced, in the caller's variable too, by the active window's object name;
// it stays empty when no window is active.
qint16 HandleError(const NvError& error, QString& module)
{
    if (module.isEmpty()) {
        if (const QWidget* active = QApplication::activeWindow())
            module = active->objectName();
    }
    const qint16 answer = errorReporter()->reportError(error.number(), describe(error), error.source(), module, false);
    writeErrorLog(logFile(), logLine(error, module));
    // Any other answer counts as Leave, so callers face three outcomes.
    return answer == ErrorReporter::Retry || answer == ErrorReporter::Next ? answer : ErrorReporter::Leave;
}

// True means the step finished or the answer was Next, so it does not prove completion. Retry runs
// the step again from its start, repeating whatever it did before throwing. Exceptions other than
// NvError pass through.
bool trap(const QString& module, const std::function<void()>& step)
{
    for (;;) {
        try {
            step();
            return true;
        } catch (const NvError& error) {
            // A copy, because HandleError may fill it in.
            QString name = module;
            const qint16 answer = HandleError(error, name);
            if (answer == ErrorReporter::Next)
                return true;
            if (answer != ErrorReporter::Retry)
                return false;
        }
    }
}

bool skip(const QString& module, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const NvError& error) {
        writeErrorLog(logFile(), logLine(error, module));
        return false;
    }
}

void SendTabKey(QWidget* container, bool forward)
{
    QWidget* next = container;
    // The focus chain runs through the container's own controls first.
    do {
        // Skips the container's own children and whatever is disabled, hidden or refuses Tab. The
        // chain is circular, so coming back to the container ends the search with nothing found.
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != container && (container->isAncestorOf(next) || !next->isEnabled() || !next->isVisible() ||
                                   !(next->focusPolicy() & Qt::TabFocus)));
    if (next != container)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        container->clearFocus();
}

}  // namespace nv::griderrors
