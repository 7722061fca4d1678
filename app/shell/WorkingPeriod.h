#pragma once

#include <QDate>
#include <QHash>
#include <functional>
#include <optional>

namespace nv {

// The default date of new documents, entries and report dialogs: today's day
// in the month last chosen on a list window's month tab and in the current
// working year. A chosen month belongs to the year it was chosen in (each
// year keeps its own for the run of the program): a year where none was
// chosen takes today's month, so that a list opened after a change of year
// does not land on a month picked for another one.
// A working year later than today's never gets today's day and month, which
// would be a date a year ahead: it proposes its first day (or the first of the
// month chosen in it).
class WorkingPeriod {
public:
    using Clock = std::function<QDate()>;
    // The number of the current working year; none while no year is open.
    using WorkingYear = std::function<std::optional<int>()>;

    // Without a clock, today is the machine's date.
    explicit WorkingPeriod(Clock today = {});

    void setWorkingYear(WorkingYear workingYear);

    // Today's day in the working month (today's month until one is chosen in
    // this year) of the working year (today's year while none, or one numbered
    // 0, is open). A day the month does not have gives the first of that
    // month; a year after today's gives the first of its month (January
    // until one is chosen in it).
    QDate workingDate() const;
    // True while the working year is today's year.
    bool inTodaysYear() const { return workingYear() == today().year(); }
    // Keeps a month from 1 to 12 for the working year; any other value keeps today's month.
    void setWorkingMonth(int month);
    // The month chosen in the working year; 0 until one is.
    int workingMonth() const { return m_months.value(workingYear()); }

private:
    QDate today() const;
    // The working year's number, today's year while none is open.
    int workingYear() const;

    Clock m_today;
    WorkingYear m_workingYear;
    // The month chosen in each year, by year number.
    QHash<int, int> m_months;
};

// The program's working period.
WorkingPeriod& workingPeriod();

}  // namespace nv
