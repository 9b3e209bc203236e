// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Goal.h"

#include <array>

#include "model/Clock.h"

namespace {

constexpr std::array<std::string_view, CGoal::kIntervalCount> kIntervalNames = {
    "Weekly", "Bi-weekly", "Monthly", "Quarterly", "Semi-annually", "All at once"};
constexpr std::array<std::string_view, CGoal::kIntervalCount> kIntervalEntries = {
    "Weekly", "Bi-Weekly", "Monthly", "Quarterly", "Semi-Annually", "All At Once"};

bool IsInterval(std::int32_t interval) {
    return interval >= 0 && interval < CGoal::kIntervalCount;
}

}  // namespace

CGoal::CGoal() : m_dtHaveBy(Clock::Now().AddDays(365)) {}

std::string_view GoalIntervalName(std::int32_t interval) {
    return IsInterval(interval) ? kIntervalNames[static_cast<std::size_t>(interval)]
                                : std::string_view();
}

std::string_view GoalIntervalEntry(std::int32_t interval) {
    return IsInterval(interval) ? kIntervalEntries[static_cast<std::size_t>(interval)]
                                : std::string_view();
}
