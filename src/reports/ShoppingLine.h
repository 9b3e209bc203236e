// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One candidate of the Shopping List: a lacking foodstuff and how much of it to buy.

#include <cstdint>

namespace provisio {

struct ShoppingLine {
    std::int32_t m_id = 0;         // the foodstuff
    std::uint32_t m_cost = 0;      // its unit cost in cents when the line was built
    std::uint32_t m_quantity = 0;  // quantity to buy; 0: the line is not shown
    std::uint64_t m_lacking = 0;   // required - have when the line was built
    std::int32_t m_priority = 0;   // 1, 2 or 4
};

}  // namespace provisio
