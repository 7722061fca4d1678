#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nv {

class NvError;

// The grid's failure handling. A failure of a grid procedure goes to the
// error-reporting service under the grid's module name, and one line about it
// is appended to "Celdoran.log"; the service's answer (retry, go on, leave)
// decides what the failing procedure does next.
namespace griderrors {

inline const QString GridModule = QStringLiteral("GRID");
inline const QString PagesModule = QStringLiteral("formato");
inline const QString LogWriterModule = QStringLiteral("basErrorHandle");
inline const QString LogFileName = QStringLiteral("Celdoran.log");

// The log file; by default "Celdoran.log" in the installation's state folder.
QString logFile();
void setLogFile(const QString& path);

// The description the grid shows and logs for `error`.
QString describe(const NvError& error);

// One log line, without its line end.
QString logLine(const NvError& error, const QString& module);

// Reports `error` and returns the answer (ErrorReporter::Retry, Next or
// Leave). An empty `module` becomes the name of the active window.
qint16 HandleError(const NvError& error, QString& module);

// Runs `step` under the trap: a failure is reported, and by the answer the
// step runs again, or the caller goes on (true) or leaves (false).
bool trap(const QString& module, const std::function<void()>& step);

// Runs `step`; a failure is only logged, and the caller goes on with its
// next step (true when the step succeeded).
bool skip(const QString& module, const std::function<void()>& step);

// Moves the focus to the control after `container` in its window's tab order,
// as a Tab key pressed on its last control would (before it, backwards).
void SendTabKey(QWidget* container, bool forward = true);

}  // namespace griderrors

}  // namespace nv
