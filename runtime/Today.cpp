#include "runtime/Today.h"

#include <QDateTime>
#include <QTime>

namespace nv {

namespace {

constexpr qint64 KeptMs = 1000;

struct KeptDate {
    QDate date;
    qint64 from = 0;   // UTC milliseconds when it was read
    qint64 until = 0;  // UTC milliseconds after which it is read again
};

}  // namespace

QDate today()
{
    thread_local KeptDate kept;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now >= kept.from && now < kept.until)
        return kept.date;
    kept.date = QDate::currentDate();
    kept.from = now;
    const qint64 midnight = QDateTime(kept.date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    kept.until = std::min(now + KeptMs, midnight);
    return kept.date;
}

}  // namespace nv
