#include "library/clsLibraryString.h"

#include <gtest/gtest.h>

using nv::clsLibraryString;

TEST(LastDayMonth, CountsDaysByTheGregorianCalendar)
{
    struct Case { int month; int year; std::optional<int> days; };
    const Case cases[] = {
        {1, 2009, 31}, {2, 2008, 29}, {2, 2009, 28}, {2, 2000, 29}, {2, 1900, 28}, {2, 2100, 28},
        {4, 2009, 30}, {6, 2009, 30}, {9, 2009, 30}, {11, 2009, 30}, {12, 2009, 31}, {7, 2009, 31},
        {8, 2009, 31}, {13, 2009, std::nullopt}, {0, 2009, std::nullopt}, {-1, 2009, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsLibraryString::LastDayMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(MonthBounds, GiveTheFirstAndLastDayOfTheMonth)
{
    struct Case { QDate date; QDate begin; QDate end; };
    const Case cases[] = {
        {QDate(2008, 2, 15), QDate(2008, 2, 1), QDate(2008, 2, 29)},
        {QDate(2008, 12, 31), QDate(2008, 12, 1), QDate(2008, 12, 31)},
        {QDate(2009, 4, 1), QDate(2009, 4, 1), QDate(2009, 4, 30)},
        {QDate(2100, 2, 10), QDate(2100, 2, 1), QDate(2100, 2, 28)},
        {QDate(1900, 2, 10), QDate(1900, 2, 1), QDate(1900, 2, 28)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clsLibraryString::BeginMonth(c.date), c.begin) << c.date.toString().toStdString();
        EXPECT_EQ(clsLibraryString::EndMonth(c.date), c.end) << c.date.toString().toStdString();
    }
    EXPECT_FALSE(clsLibraryString::EndMonth(QDate()).isValid());
    EXPECT_FALSE(clsLibraryString::BeginMonth(QDate()).isValid());
}
