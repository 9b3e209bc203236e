// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One candidate of the Shopping List: a lacking foodstuff and how much of it to buy.

#include <cstdint>

struct ShoppingLine {
    std::int32_t m_nID = 0;         // the foodstuff
    std::uint32_t m_nCost = 0;      // its unit cost in cents when the line was built
    std::uint32_t m_nQuantity = 0;  // quantity to buy; 0: the line is not shown
    std::uint64_t m_nLacking = 0;   // required - have when the line was built
    std::int32_t m_nPriority = 0;   // 1, 2 or 4
};
