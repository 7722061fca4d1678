#pragma once

#include "platform/errors/ErrorReporter.h"

#include <QList>

namespace nv {

// A reporter for tests: records every report and answers from a script, in
// order; once the script is used up it answers Leave.
class RecordingErrorReporter : public ErrorReporter {
public:
    struct Report {
        qint32 number = 0;
        QString description;
        QString source;
        QString procedure;
        bool fromDataLayer = false;
    };

    RecordingErrorReporter& thenAnswer(qint16 action);
    const QList<Report>& reports() const { return m_reports; }

    qint16 reportError(qint32 number, const QString& description, const QString& source, const QString& procedure,
                       bool fromDataLayer) override;

private:
    QList<Report> m_reports;
    QList<qint16> m_answers;
};

}  // namespace nv
