#pragma once

#include <QDateTime>
#include <QString>

namespace nv {

class NvError;

// The security library's own error log, "Norvanta.log" in the state folder:
// one CRLF-ended line per failure the users and restriction collections catch,
//   Error-<date><time>Code:<number>| Name:<description>| Program:<name>| Source:<source>
// Writing never fails the caller: a line that cannot be written is lost.
class SecurityLog {
public:
    // An empty folder stands for the installation's state folder.
    explicit SecurityLog(QString folder);

    // Appends the line of `error` for the operation `programName`
    // ("clsUsers.add"; empty is written "ID no Asignado:").
    void WriteErrorLog(const QString& programName, const NvError& error) const;

    QString folder() const;
    QString filePath() const;

    // The line as written, without its line end.
    static QString formatLine(const QString& programName, const NvError& error, const QDateTime& when);

private:
    QString m_folder;
};

}  // namespace nv
