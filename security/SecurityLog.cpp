#include "security/SecurityLog.h"

#include "runtime/Cp1252.h"
#include "runtime/NvError.h"
#include "platform/install/InstallPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace nv {

SecurityLog::SecurityLog(QString folder) : m_folder(std::move(folder)) {}

QString SecurityLog::folder() const
{
    return m_folder.isEmpty() ? installPaths().stateDir() : m_folder;
}

QString SecurityLog::filePath() const
{
    return QDir(folder()).filePath(QStringLiteral("Norvanta.log"));
}

QString SecurityLog::formatLine(const QString& programName, const NvError& error, const QDateTime& when)
{
    const QString program = programName.isEmpty() ? QStringLiteral("ID no Asignado:") : programName;
    return QStringLiteral("Error-") + when.toString(QStringLiteral("dd/MM/yyyy")) +
           when.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("Code:") + QString::number(error.number()) +
           QStringLiteral("| Name:") + error.description() + QStringLiteral("| Program:") + program +
           QStringLiteral("| Source:") + error.source();
}

void SecurityLog::WriteErrorLog(const QString& programName, const NvError& error) const
{
    // The error is taken by const reference and never changed, so the caller
    // goes on with the error it caught; a failure to write loses the line only.
    if (!QDir().mkpath(folder()))
        return;
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(cp1252::encode(formatLine(programName, error, QDateTime::currentDateTime()) + QStringLiteral("\r\n")));
}

}  // namespace nv
