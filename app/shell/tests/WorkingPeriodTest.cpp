/*
 * Checks which date a WorkingPeriod proposes from a clock, the working year and a chosen month.
 * Clock and year go in as functions, so a test changes a captured variable and the same object
 * meets another day or another open year. The table covers single proposals; the tests after it
 * cover sequences of calls, where earlier choices must survive.
 */
#include "app/shell/WorkingPeriod.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores; a year of nullopt means that no year is open.
struct WorkingDateCase {
    const char* name;
    QDate today;
    int month;  // 0: no month chosen
    std::optional<int> year;
    QDate expected;
};

class WorkingDateTest : public testing::TestWithParam<WorkingDateCase> {};

TEST_P(WorkingDateTest, TodaysDayInTheWorkingMonthAndYear)
{
    const WorkingDateCase& c = GetParam();
    WorkingPeriod period([&c] { return c.today; });
    period.setWorkingYear([&c] { return c.year; });
    // Skipping the call matters: setWorkingMonth(0) would fix today's month as the choice, while
    // here no choice may exist.
    if (c.month != 0)
        period.setWorkingMonth(c.month);
    EXPECT_EQ(period.workingDate(), c.expected);
}

// A day the target month lacks gives its first day, so 31 March with February 2023 gives 1
// February. The clocks in 2104 and 2028 make 2100 and 2024 past years, which keeps the rule for
// later years out of those leap-day cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingDateTest,
    testing::Values(
        WorkingDateCase{"DayInChosenMonth", QDate(2024, 3, 15), 2, 2023, QDate(2023, 2, 15)},
        WorkingDateCase{"MissingDayGivesFirstNotLast", QDate(2024, 3, 31), 2, 2023, QDate(2023, 2, 1)},
        WorkingDateCase{"ThirtyFirstIntoThirtyDayMonth", QDate(2024, 1, 31), 4, 2024, QDate(2024, 4, 1)},
        WorkingDateCase{"LeapDayIntoCommonYear", QDate(2024, 2, 29), 0, 2023, QDate(2023, 2, 1)},
        WorkingDateCase{"CenturyIsNoLeapYear", QDate(2104, 2, 29), 0, 2100, QDate(2100, 2, 1)},
        WorkingDateCase{"LeapDayIntoLeapYear", QDate(2028, 3, 29), 2, 2024, QDate(2024, 2, 29)},
        WorkingDateCase{"NoMonthUsesTodaysMonth", QDate(2024, 6, 10), 0, 2022, QDate(2022, 6, 10)},
        WorkingDateCase{"YearZeroIsToday", QDate(2024, 6, 10), 0, 0, QDate(2024, 6, 10)},
        WorkingDateCase{"NoYearOpenUsesTodaysYear", QDate(2024, 6, 10), 11, std::nullopt, QDate(2024, 11, 10)},
        // A later year never gets today's day and month: that date lies a year ahead.
        WorkingDateCase{"LaterYearProposesItsFirstDay", QDate(2026, 12, 30), 0, 2027, QDate(2027, 1, 1)},
        WorkingDateCase{"LaterYearTakesTheFirstOfTheMonthChosenInIt", QDate(2026, 12, 30), 3, 2027,
                        QDate(2027, 3, 1)},
        WorkingDateCase{"YearsLaterStillTheFirstDay", QDate(2026, 6, 15), 0, 2030, QDate(2030, 1, 1)}),
    [](const testing::TestParamInfo<WorkingDateCase>& c) { return std::string(c.param.name); });

TEST(WorkingPeriodTest, MonthOutsideTheYearKeepsTodaysMonthAfterTheCalendarMoves)
{
    for (const int month : {0, 13, -1}) {
        QDate today(2024, 3, 20);
        WorkingPeriod period([&today] { return today; });
        period.setWorkingYear([] { return std::optional<int>(2024); });
        period.setWorkingMonth(month);
        EXPECT_EQ(period.workingMonth(), 3) << month;
        today = QDate(2024, 5, 2);
        // The day follows the clock to 2 while the month stays the 3 that was fixed when it was
        // set.
        EXPECT_EQ(period.workingDate(), QDate(2024, 3, 2)) << month;
    }
}

TEST(WorkingPeriodTest, MonthStartsUnchosenAndKeepsTheLastChoice)
{
    WorkingPeriod period([] { return QDate(2024, 8, 5); });
    EXPECT_EQ(period.workingMonth(), 0);
    period.setWorkingMonth(12);
    period.setWorkingMonth(1);
    EXPECT_EQ(period.workingMonth(), 1);
    EXPECT_EQ(period.workingDate(), QDate(2024, 1, 5));
}

// Today 30/12/2026: March chosen in 2026, then 2027 made current, January
// chosen there, then back to 2026 and on to 2025.
TEST(WorkingPeriodTest, EachYearKeepsTheMonthChosenInIt)
{
    int year = 2026;
    WorkingPeriod period([] { return QDate(2026, 12, 30); });
    period.setWorkingYear([&year] { return std::optional<int>(year); });
    period.setWorkingMonth(3);
    // Only the captured variable changes; the period has to notice the new year by itself and find
    // no month chosen in it.
    year = 2027;
    EXPECT_EQ(period.workingMonth(), 0);
    EXPECT_EQ(period.workingDate(), QDate(2027, 1, 1)) << "not the first of March 2027";
    EXPECT_FALSE(period.inTodaysYear());
    period.setWorkingMonth(2);
    EXPECT_EQ(period.workingDate(), QDate(2027, 2, 1));
    year = 2026;
    EXPECT_TRUE(period.inTodaysYear());
    EXPECT_EQ(period.workingDate(), QDate(2026, 3, 30)) << "not February, chosen in 2027";
    // No month was chosen in 2025, so December comes from the clock and not from the March of
    // 2026.
    year = 2025;
    EXPECT_EQ(period.workingDate(), QDate(2025, 12, 30)) << "a past year keeps today's day and month";
}

TEST(WorkingPeriodTest, WithoutAClockTodayIsTheMachinesDate)
{
    WorkingPeriod period;
    EXPECT_EQ(period.workingDate(), QDate::currentDate());
}

}  // namespace
}  // namespace nv
