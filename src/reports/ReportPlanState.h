// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every report row depends on besides its own foodstuff: the goal period, the
// group counts (which follow the members' ages, so the clock), the shown
// priorities and the day. When none of it changed since the rows were built, a
// change of one foodstuff changes that foodstuff's rows and no others.

#include <cstdint>
#include <vector>

namespace provisio {

class PlanDocument;

class ReportPlanState {
public:
    static ReportPlanState Of(const PlanDocument& doc);

    std::int32_t GetShownPriorities() const { return m_shown; }
    // Equal in everything but the shown priorities.
    bool SameApartFromShown(const ReportPlanState& other) const;

private:
    std::int64_t m_day = 0;
    // Exactly midnight: a purchase's whole days ahead count one more then.
    bool m_midnight = false;
    std::int32_t m_weeks = 0;
    std::int32_t m_shown = 0;
    // CountGroup of the built-in groups, then of each member; compared bit for bit.
    std::vector<std::uint64_t> m_counts;
};

}  // namespace provisio
