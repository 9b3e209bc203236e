// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportPlanState.h"

#include <bit>
#include <cmath>

#include "document/PlanDocument.h"
#include "model/Clock.h"

namespace provisio {

ReportPlanState ReportPlanState::Of(const PlanDocument& doc)
{
    ReportPlanState state;
    const Date now = Clock::Now();
    // An invalid clock reading counts as day 0.
    const double days = now.IsValid() ? now.Days() : 0.0;
    const double day = std::floor(days);
    state.m_day = static_cast<std::int64_t>(day);
    // For example, 10000.0 days gives day 10000 with midnight true, while 10000.25 gives day 10000
    // with midnight false.
    state.m_midnight = day == days;
    state.m_weeks = doc.GetGoal().m_weeks;
    state.m_shown = doc.GetShownPriorities();
    for (double count : doc.GetFamily().GetGroupCounts())
        state.m_counts.push_back(std::bit_cast<std::uint64_t>(count));
    return state;
}

bool ReportPlanState::SameApartFromShown(const ReportPlanState& other) const
{
    // m_shown is left out so that a Show command can be followed without a full rebuild.
    return m_day == other.m_day && m_midnight == other.m_midnight && m_weeks == other.m_weeks &&
           m_counts == other.m_counts;
}

}  // namespace provisio
