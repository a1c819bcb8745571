/*
 * Checks date arithmetic, day-of-year numbers and the override that replaces today's date. The
 * first test reads its table in both directions, so a difference and the addition that undoes it
 * must agree. The second relies on the override staying in force between calls and on the harness
 * collecting log lines.
 */
#include <gtest/gtest.h>

#include "engine/io/Calendar.h"
#include "support/Harness.h"

using engine::Calendar;
using engine::Date;

namespace {

TEST(Calendar, DayArithmeticAcrossMonthsYearsAndLeapDays) {
    struct Case {
        Date from;
        Date to;
        int days;
    };
    // 2024 and 2000 have a 29 February, so 28 February to 1 March takes 2 days. 2023 and 2100 do
    // not (a century year is leap only when 400 divides it), so there it takes 1.
    const Case cases[] = {
        {{2024, 5, 10}, {2024, 5, 10}, 0}, {{2024, 5, 10}, {2024, 5, 11}, 1},
        {{2023, 12, 31}, {2024, 1, 1}, 1}, {{2024, 2, 28}, {2024, 3, 1}, 2},
        {{2023, 2, 28}, {2023, 3, 1}, 1},  {{2100, 2, 28}, {2100, 3, 1}, 1},
        {{2000, 2, 28}, {2000, 3, 1}, 2},  {{2024, 3, 1}, {2024, 2, 28}, -2},
        {{2020, 1, 1}, {2021, 1, 1}, 366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.year << "-" << c.from.month << "-" << c.from.day << " +" << c.days);
        EXPECT_EQ(Calendar::DaysBetween(c.from, c.to), c.days);
        EXPECT_EQ(Calendar::AddDays(c.from, c.days), c.to);
    }
    EXPECT_EQ(Calendar::DayOfYear({2023, 1, 1}), 1);
    // 31 + 29 + 1 = 61 in a leap year.
    EXPECT_EQ(Calendar::DayOfYear({2024, 3, 1}), 61);
    EXPECT_EQ(Calendar::DayOfYear({2023, 12, 31}), 365);
    EXPECT_EQ(Calendar::DayOfYear({2024, 12, 31}), 366);
}

TEST(Calendar, OverrideFixesTodayAndRefusesImpossibleDates) {
    testing_support::Harness harness(false);
    Calendar::SetOverride({2023, 12, 31});
    EXPECT_EQ(Calendar::Today(), (Date{2023, 12, 31}));

    for (const Date bad : {Date{2023, 2, 29}, Date{2024, 13, 1}, Date{2024, 4, 31},
                           Date{2024, 0, 5}, Date{2024, 1, 0}, Date{2024, 300, 1}}) {
        Calendar::SetOverride(bad);
    }
    // A refused date leaves the earlier override in force and adds one log line.
    EXPECT_EQ(Calendar::Today(), (Date{2023, 12, 31}));
    EXPECT_EQ(harness.logLines().size(), 6u);
    EXPECT_EQ(harness.logLines()[0].text, "Not a calendar date: 2023-2-29");

    Calendar::ClearOverride();
    EXPECT_TRUE(Calendar::IsValid(Calendar::Today()));
}

}  // namespace
