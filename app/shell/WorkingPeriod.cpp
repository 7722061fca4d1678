/*
 * Combines the clock, the working year and the month kept for that year into a default date,
 * computed again on each call so a change in any of them shows at once.
 */
#include "app/shell/WorkingPeriod.h"

namespace nv {

WorkingPeriod::WorkingPeriod(Clock today) : m_today(std::move(today)) {}

void WorkingPeriod::setWorkingYear(WorkingYear workingYear)
{
    m_workingYear = std::move(workingYear);
}

QDate WorkingPeriod::today() const
{
    return m_today ? m_today() : QDate::currentDate();
}

int WorkingPeriod::workingYear() const
{
    const std::optional<int> year = m_workingYear ? m_workingYear() : std::nullopt;
    return year && *year > 0 ? *year : today().year();
}

QDate WorkingPeriod::workingDate() const
{
    const QDate now = today();
    const int yearNumber = workingYear();
    const int chosen = m_months.value(yearNumber);
    if (yearNumber > now.year())
        return QDate(yearNumber, chosen > 0 ? chosen : 1, 1);
    const int month = chosen > 0 ? chosen : now.month();
    // With 31 May as today and February chosen for this year, 31 February is invalid, so the first
    // of February is returned.
    const QDate date(yearNumber, month, now.day());
    return date.isValid() ? date : QDate(yearNumber, month, 1);
}

void WorkingPeriod::setWorkingMonth(int month)
{
    m_months.insert(workingYear(), month >= 1 && month <= 12 ? month : today().month());
}

WorkingPeriod& workingPeriod()
{
    static WorkingPeriod period;
    return period;
}

}  // namespace nv
