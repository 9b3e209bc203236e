// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Goal.h"

#include <array>
#include <cmath>

#include "model/Clock.h"

namespace provisio {

namespace {

// Both tables are indexed by the PurchaseInterval code, so their order must stay 0..5 as the enum
// gives it.
constexpr std::array<std::string_view, Goal::kIntervalCount> kIntervalNames = {
    "Weekly", "Bi-weekly", "Monthly", "Quarterly", "Semi-annually", "All at once"};
constexpr std::array<std::string_view, Goal::kIntervalCount> kIntervalEntries = {
    "Weekly", "Bi-Weekly", "Monthly", "Quarterly", "Semi-Annually", "All At Once"};

// Guards every table lookup: a negative or too large code would index past the arrays.
bool IsInterval(std::int32_t interval)
{
    return interval >= 0 && interval < Goal::kIntervalCount;
}

}  // namespace

// Clock::Now is read at construction, so each new Goal gets its own date one year ahead.
Goal::Goal()
    : m_haveBy(Clock::Now().AddDays(365))
{
}

std::string_view GoalIntervalName(std::int32_t interval)
{
    return IsInterval(interval) ? kIntervalNames[static_cast<std::size_t>(interval)] : std::string_view();
}

std::string_view GoalIntervalEntry(std::int32_t interval)
{
    return IsInterval(interval) ? kIntervalEntries[static_cast<std::size_t>(interval)] : std::string_view();
}

std::int32_t PurchasesInWeeks(std::int32_t interval, std::int32_t weeks)
{
    switch (interval) {
    case static_cast<std::int32_t>(PurchaseInterval::Weekly): return weeks;
    case static_cast<std::int32_t>(PurchaseInterval::BiWeekly): return weeks / 2;
    // A month is 4.3 weeks here (weeks x 10/43, as a double).
    case static_cast<std::int32_t>(PurchaseInterval::Monthly):
        // Example: 52 weeks give 52 x 0.2326 = 12.09, truncated to 12 purchases.
        return static_cast<std::int32_t>(std::trunc(weeks * 0.23255813953488372));
    case static_cast<std::int32_t>(PurchaseInterval::Quarterly): return weeks / 13;
    case static_cast<std::int32_t>(PurchaseInterval::SemiAnnually): return weeks / 26;
    // Covers AllAtOnce and every code outside 0..5, including -1 for an unset interval.
    default: return 1;
    }
}

}  // namespace provisio
