#pragma once

#include "platform/errors/ErrorReporter.h"

namespace nv {

class InstallPaths;

// The program's error-reporting service. Every report is appended to
// "Errores.log" in the state folder. Reports from the data layer are only
// logged: the window that receives the raised error shows it. Other reports
// show the error through the prompter and ask what to do: "Reintentar" (retry),
// "Omitir" (go on) or "Anular" (leave). The same error may be retried
// `maxRetries` times in a row; after that it is shown once more and left.
class ProgramErrorReporter : public ErrorReporter {
public:
    static const QString LogFileName;

    explicit ProgramErrorReporter(const InstallPaths& paths, int maxRetries = 3);

    qint16 reportError(qint32 number, const QString& description, const QString& source, const QString& procedure,
                       bool fromDataLayer) override;

private:
    void log(qint32 number, const QString& description, const QString& source, const QString& procedure,
             bool fromDataLayer) const;
    qint16 ask(qint32 number, const QString& description, const QString& source, const QString& procedure);

    QString m_stateDir;
    int m_maxRetries;
    QString m_retriedError;  // the error the user chose to retry last
    int m_retries = 0;       // how often in a row
};

}  // namespace nv
