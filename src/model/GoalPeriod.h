// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goal period in weeks and the number-and-unit form the user edits it in.

#include <cstdint>
#include <string>
#include <string_view>

namespace provisio {

// Units of the goal period, in the order of the Goals page's unit list.
inline constexpr int GOAL_UNIT_WEEKS = 0;
inline constexpr int GOAL_UNIT_MONTHS = 1;
inline constexpr int GOAL_UNIT_YEARS = 2;
inline constexpr int GOAL_UNIT_COUNT = 3;

// "Week(s)", "Month(s)", "Year(s)"; empty for any other unit.
std::string_view GoalPeriodUnitName(int unit);

// Weeks for a number of weeks, months (x 4.3, truncated) or years (x 52); any other
// unit counts as weeks. A result beyond the 32-bit range is held at its bound.
std::int32_t GoalPeriodToWeeks(std::int32_t number, int unit);

struct GoalPeriodText {
    std::int32_t number = 0;
    int unit = GOAL_UNIT_WEEKS;
    std::string text;  // "%d year(s)", "%d month(s)" or "%d week(s)"
};

// Weeks as years when a multiple of 52, else as months when the weeks undo a month
// count, else as weeks. Some month counts (7, 10, 11) come back as weeks.
GoalPeriodText FormatGoalPeriod(std::int32_t weeks);

}  // namespace provisio
