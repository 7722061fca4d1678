/*
 * Helpers for preparations that put a scratch table into a statement, copy a stored query or read
 * a dialog option as a number.
 */
#include "reports/prep/PrepSupport.h"

#include "library/clsParameters.h"
#include "reports/engine/ScratchStore.h"

namespace nv::report {

// A statement may repeat "%1", since arg replaces every occurrence of it.
QString onTable(const char* statement, const QString& table)
{
    return QString::fromLatin1(statement).arg(QStringLiteral("temp.") + ScratchStore::quoted(table));
}

PreparedData plainCopy(const char* query, ReportCommand& command, ScratchStore& scratch)
{
    return {{scratch.copyQuery(QString::fromLatin1(query), command)}, {}};
}

qint16 dialogOption(const clsParameters& parameters, const QString& name)
{
    const auto item = parameters.Item(name);
    if (!item)
        return 0;
    const Value value = item->Value();
    // Text made only of blanks is caught here too and never reaches the conversion.
    if (value.isNull() || value.isEmpty() || value.isMissing() || (value.isText() && value.toString().trimmed().isEmpty()))
        return 0;
    return static_cast<qint16>(value.toInt32());
}

}  // namespace nv::report
