/*
 * Builds the data layer's errors from their fixed codes. Both dataError overloads end in one that
 * joins text and detail, and withMethodSource later lengthens the source of an error being passed
 * on. isRefusal judges by number alone.
 */
#include "platform/errors/DataErrors.h"

#include <algorithm>

namespace nv {

NvError dataError(const DataErrorCode& code, const QString& source, const QString& detail)
{
    return dataError(code, source, detail, code.join);
}

NvError dataError(const DataErrorCode& code, const QString& source, const QString& detail, DetailJoin join)
{
    QString text = QString::fromUtf16(code.text);
    // An empty detail adds no line break, so the text stays exactly the fixed one.
    if (!detail.isEmpty())
        text += (join == DetailJoin::NewLine ? QStringLiteral("\r\n") : QString()) + detail;
    return NvError(code.number, text, code.hasSource ? source : QString());
}

namespace dataerr {

bool isRefusal(qint32 number)
{
    // By number: codes that share a number are refusals alike.
    static const qint32 refusals[] = {
        DatabaseExists, NoAppendRight, NoEditRight, NoDeleteRight, RecordRelated, IncompatibleNature,
        ReadOnlyPeriod, SupervisorOnly, SerialBalance, NotATransfer, RequiredValue, NoListRight, DateClosed,
        component(0x225) /* no free code */, component(0x226) /* a built-in record */, ChangedElsewhere,
        TransfersNotEditable};
    return std::find(std::begin(refusals), std::end(refusals), number) != std::end(refusals);
}

}  // namespace dataerr

NvError withMethodSource(const NvError& error, const QString& methodSource)
{
    NvError passedOn = error;
    // ErrorReporter::report expects this same "source.procedure" form when it recognises an error
    // already reported, so the separator must match there.
    passedOn.setSource(error.source() + u'.' + methodSource);
    return passedOn;
}

}  // namespace nv
