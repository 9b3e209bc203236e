// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of one foodstuff over the goal period, as the detail form, the reports
// and the command-line tool show them. Computed on demand by PlanDocument; never stored.

#include <cstdint>

namespace provisio {

class FoodstuffFigures {
public:
    std::uint32_t m_required = 0;      // PlanDocument::GetRequired with the goal period
    std::uint64_t m_have = 0;          // total quantity of the pantry item; 0 without one
    std::uint64_t m_lacking = 0;       // required - have when required > have, else 0
    std::uint64_t m_lackingValue = 0;  // lacking x unit cost, in cents
    std::uint32_t m_cost = 0;          // unit cost in cents
    std::int32_t m_priority = 0;       // 1 Survival, 2 Standard, 4 Luxury
    bool m_shown = false;              // the priority shares a bit with the shown mask

    // have x 100 / required, integer division, not capped; 100 when nothing is
    // required (the detail form's rule; reports with other rules use the fields).
    std::uint64_t PercentComplete() const { return m_required == 0 ? 100 : m_have * 100 / m_required; }
};

}  // namespace provisio
