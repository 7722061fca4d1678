#pragma once

#include <QDate>
#include <functional>
#include <optional>

namespace nv {

// The default date of new documents, entries and report dialogs: today's day
// in the month last chosen on a list window's month tab and in the current
// working year. The chosen month lasts for the whole run of the program, for
// every company and year.
class WorkingPeriod {
public:
    using Clock = std::function<QDate()>;
    // The number of the current working year; none while no year is open.
    using WorkingYear = std::function<std::optional<int>()>;

    // Without a clock, today is the machine's date.
    explicit WorkingPeriod(Clock today = {});

    void setWorkingYear(WorkingYear workingYear);

    // Today's day in the working month (today's month until one is chosen) of
    // the working year (today's year while none, or one numbered 0, is open).
    // A day the month does not have gives the first of that month.
    QDate workingDate() const;
    // True while the working year is today's year.
    bool inTodaysYear() const { return workingDate().year() == today().year(); }
    // Keeps a month from 1 to 12; any other value keeps today's month.
    void setWorkingMonth(int month);
    // 0 until a month is chosen.
    int workingMonth() const { return m_month; }

private:
    QDate today() const;

    Clock m_today;
    WorkingYear m_workingYear;
    int m_month = 0;
};

// The program's working period.
WorkingPeriod& workingPeriod();

}  // namespace nv
