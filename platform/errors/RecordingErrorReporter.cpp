/*
 * Keeps each report in order of arrival and answers it with the oldest scripted action left;
 * thenAnswer returns the object so that a script can be chained.
 */
#include "platform/errors/RecordingErrorReporter.h"

namespace nv {

RecordingErrorReporter& RecordingErrorReporter::thenAnswer(qint16 action)
{
    m_answers.append(action);
    return *this;
}

qint16 RecordingErrorReporter::reportError(qint32 number, const QString& description, const QString& source,
                                           const QString& procedure, bool fromDataLayer)
{
    m_reports.append({number, description, source, procedure, fromDataLayer});
    return m_answers.isEmpty() ? Leave : m_answers.takeFirst();
}

}  // namespace nv
