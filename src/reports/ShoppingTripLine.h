// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One foodstuff of a shopping trip: how much of it the trip buys and what that costs.

#include <cstdint>

namespace provisio {

struct ShoppingTripLine {
    std::int32_t m_id = 0;        // the foodstuff
    std::int32_t m_aisleId = 0;   // the aisle that holds it
    std::int32_t m_priority = 0;  // 1, 2 or 4 as the catalog holds it
    std::uint64_t m_unitCost = 0;
    std::uint64_t m_lacking = 0;   // required - have over the goal period
    std::uint64_t m_quantity = 0;  // what the trip buys: the first pass's share and the second pass's extra
    std::uint64_t m_cost = 0;      // m_quantity x m_unitCost
};

}  // namespace provisio
