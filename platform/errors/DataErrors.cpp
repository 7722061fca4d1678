#include "platform/errors/DataErrors.h"

namespace nv {

NvError dataError(const DataErrorCode& code, const QString& source, const QString& detail)
{
    return dataError(code, source, detail, code.join);
}

NvError dataError(const DataErrorCode& code, const QString& source, const QString& detail, DetailJoin join)
{
    QString text = QString::fromUtf16(code.text);
    if (!detail.isEmpty())
        text += (join == DetailJoin::NewLine ? QStringLiteral("\r\n") : QString()) + detail;
    return NvError(code.number, text, code.hasSource ? source : QString());
}

NvError withMethodSource(const NvError& error, const QString& methodSource)
{
    NvError passedOn = error;
    passedOn.setSource(error.source() + u'.' + methodSource);
    return passedOn;
}

}  // namespace nv
