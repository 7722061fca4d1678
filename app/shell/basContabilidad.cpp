/*
 * Turns the format text into two parallel arrays of ten levels, ignoring characters past the
 * tenth.
 */
#include "app/shell/basContabilidad.h"

namespace nv::basContabilidad {

void SplitAccountFormat(const QString& format, AccountLevels& levelEnd, AccountLevels& levelDigits)
{
    qint16 end = 0;
    for (int level = 0; level < 10; ++level) {
        const QChar digit = level < format.size() ? format.at(level) : QChar();
        const qint16 count = digit >= u'0' && digit <= u'9' ? static_cast<qint16>(digit.unicode() - u'0') : 0;
        // For "32" the ends are 3 and 5, then 5 for the eight levels left, whose counts are 0.
        end = static_cast<qint16>(end + count);
        levelDigits[static_cast<size_t>(level)] = count;
        levelEnd[static_cast<size_t>(level)] = end;
    }
}

}  // namespace nv::basContabilidad
