// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/GoalBudget.h"

#include "document/PlanDocument.h"

namespace provisio {

GoalBudget GoalBudget::Of(const PlanDocument& doc, std::int32_t nWeeks, const Date& dtGoal, std::int32_t nInterval)
{
    GoalBudget budget;
    budget.m_lackingCost = doc.GetLackingCost(nWeeks);
    // This is truncating division in cents: 1000 lacking over 3 intervals sets aside 333 per
    // interval, leaving 1 cent uncovered.
    budget.m_perInterval = budget.m_lackingCost / static_cast<std::uint64_t>(doc.GetIntervalCount(dtGoal, nInterval));
    return budget;
}

}  // namespace provisio
