// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GoalPeriod.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace provisio {

namespace {

constexpr std::array<std::string_view, GOAL_UNIT_COUNT> kUnitNames = {"Week(s)", "Month(s)", "Year(s)"};

// Converting a double outside the int32 range to an integer is undefined, so the value is clamped
// to the range first.
std::int32_t Clamp32(double value)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

std::string Print(const char* format, std::int32_t value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, static_cast<int>(value));
    return buffer;
}

}  // namespace

std::string_view GoalPeriodUnitName(int unit)
{
    return unit >= 0 && unit < GOAL_UNIT_COUNT ? kUnitNames[static_cast<std::size_t>(unit)] : std::string_view();
}

std::int32_t GoalPeriodToWeeks(std::int32_t number, int unit)
{
    switch (unit) {
    // Example: 6 months give 25.8, truncated to 25 weeks.
    case GOAL_UNIT_MONTHS: return Clamp32(std::trunc(number * 4.3));
    // The product is taken as a double, so a large year count cannot overflow int32 before the
    // clamp.
    case GOAL_UNIT_YEARS: return Clamp32(static_cast<double>(number) * 52.0);
    default: return number;
    }
}

GoalPeriodText FormatGoalPeriod(std::int32_t weeks)
{
    // Unsigned arithmetic throughout, so a negative period read from a file gives a
    // (meaningless) text rather than undefined behaviour.
    const auto w = static_cast<std::uint32_t>(weeks);
    GoalPeriodText result;
    // 0 weeks is a multiple of 52 and shows as 0 year(s).
    if (w % 52 == 0) {
        result.number = static_cast<std::int32_t>(w / 52);
        result.unit = GOAL_UNIT_YEARS;
        result.text = Print("%d year(s)", result.number);
        return result;
    }
    // Undoes the month conversion: 25 weeks give 25 - 1 = 24, a multiple of 4, so 6 months; 7
    // months gave 30 weeks, and 30 - 1 = 29 is not, so those show as weeks.
    const std::uint32_t m = w - w / 17;
    if (m % 4 != 0) {
        result.number = weeks;
        result.unit = GOAL_UNIT_WEEKS;
        result.text = Print("%d week(s)", result.number);
    } else {
        result.number = static_cast<std::int32_t>(m / 4);
        result.unit = GOAL_UNIT_MONTHS;
        result.text = Print("%d month(s)", result.number);
    }
    return result;
}

}  // namespace provisio
