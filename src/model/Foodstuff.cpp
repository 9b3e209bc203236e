// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Foodstuff.h"

CFoodstuff::CFoodstuff(std::int32_t nID)
    : m_nID(nID)
{
}

CFoodstuff::~CFoodstuff() = default;

std::unique_ptr<CFoodstuff> CFoodstuff::Clone() const
{
    return std::make_unique<CFoodstuff>(*this);
}

std::string_view TimeUnitName(std::int32_t nTime) {
    switch (nTime) {
    case static_cast<std::int32_t>(TimeUnit::Week): return "Week";
    case static_cast<std::int32_t>(TimeUnit::Month): return "Month";
    case static_cast<std::int32_t>(TimeUnit::Year): return "Year";
    case static_cast<std::int32_t>(TimeUnit::GoalPeriod): return "Goal Period";
    default: return {};
    }
}
