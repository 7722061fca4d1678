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

QDate WorkingPeriod::workingDate() const
{
    const QDate now = today();
    const int month = m_month > 0 ? m_month : now.month();
    const std::optional<int> year = m_workingYear ? m_workingYear() : std::nullopt;
    const int yearNumber = year && *year > 0 ? *year : now.year();
    const QDate date(yearNumber, month, now.day());
    return date.isValid() ? date : QDate(yearNumber, month, 1);
}

void WorkingPeriod::setWorkingMonth(int month)
{
    m_month = month >= 1 && month <= 12 ? month : today().month();
}

WorkingPeriod& workingPeriod()
{
    static WorkingPeriod period;
    return period;
}

}  // namespace nv
