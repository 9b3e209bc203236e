// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a goal costs: everything lacking over a period and what to set aside each
// purchase interval until the goal date. The one place the budget per interval is
// worked out; PlanDocument::GetBudgetPerInterval and the Goals page both ask here,
// so the page shows the same figure the plan command prints.

#include <cstdint>

namespace provisio {

class Date;
class PlanDocument;

class GoalBudget {
public:
    std::uint64_t m_lackingCost = 0;  // PlanDocument::GetLackingCost for the period, in cents
    std::uint64_t m_perInterval = 0;  // that over PlanDocument::GetIntervalCount, truncated, in cents

    // The figures for nWeeks (-1: the plan's goal period), the goal date and the
    // interval code; the pantry is walked once for both.
    static GoalBudget Of(const PlanDocument& doc, std::int32_t nWeeks, const Date& dtGoal, std::int32_t nInterval);
};

}  // namespace provisio
