#pragma once

#include <compare>

namespace engine {

// A day of the proleptic Gregorian calendar; month and day count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const Date&, const Date&) = default;
};

// The local calendar date, from the machine's clock unless a test has set the day.
class Calendar {
public:
    static Date Today();
    // Fixes Today() until cleared; an impossible date is refused and logged.
    static void SetOverride(Date date);
    static void ClearOverride();

    static bool IsValid(Date date);
    // Whole days from `from` to `to`: 1 for the next day, negative for an earlier one.
    static int DaysBetween(Date from, Date to);
    static Date AddDays(Date date, int days);
    // 1 on 1 January, 365 or 366 on 31 December.
    static int DayOfYear(Date date);
};

}  // namespace engine
