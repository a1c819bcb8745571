/*
 * Does date arithmetic by converting the plain Date to chrono's calendar types and back. Today
 * gives the override while one is set, else the system's local date.
 */
#include "engine/io/Calendar.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace chrono = std::chrono;

namespace {

std::optional<Date> g_override;

chrono::year_month_day ToChrono(Date date) {
    return {chrono::year(date.year), chrono::month(static_cast<unsigned>(date.month)),
            chrono::day(static_cast<unsigned>(date.day))};
}

Date FromChrono(chrono::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

Date Calendar::Today() {
    return g_override ? *g_override : LocalToday();
}

void Calendar::SetOverride(Date date) {
    if (!IsValid(date)) {
        Debug::LogError("Not a calendar date: " + std::to_string(date.year) + "-" +
                        std::to_string(date.month) + "-" + std::to_string(date.day));
        // A rejected date leaves an earlier override in force.
        return;
    }
    g_override = date;
}

void Calendar::ClearOverride() {
    g_override.reset();
}

bool Calendar::IsValid(Date date) {
    // Checked before conversion: out-of-range fields have no defined chrono value.
    return date.year >= -32767 && date.year <= 32767 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= 31 && ToChrono(date).ok();
}

int Calendar::DaysBetween(Date from, Date to) {
    // Counting in whole days since the epoch handles month lengths and leap years: 28 February to
    // 1 March 2024 is 2, and the reverse is -2.
    const chrono::sys_days start(ToChrono(from));
    const chrono::sys_days end(ToChrono(to));
    return static_cast<int>((end - start).count());
}

Date Calendar::AddDays(Date date, int days) {
    return FromChrono(
        chrono::year_month_day(chrono::sys_days(ToChrono(date)) + chrono::days(days)));
}

int Calendar::DayOfYear(Date date) {
    // The difference starts at 0, so 1 January becomes day 1 and 31 December 2024 day 366.
    return DaysBetween({date.year, 1, 1}, date) + 1;
}

}  // namespace engine
