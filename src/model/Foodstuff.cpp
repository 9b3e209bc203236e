// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Foodstuff.h"

namespace provisio {

// Only the id is set here; every other field keeps its in-class default.
Foodstuff::Foodstuff(std::int32_t nID)
    : m_id(nID)
{
}

Foodstuff::~Foodstuff() = default;

std::unique_ptr<Foodstuff> Foodstuff::Clone() const
{
    return std::make_unique<Foodstuff>(*this);
}

// The returned views refer to string literals, so they stay valid after the call.
std::string_view TimeUnitName(std::int32_t nTime)
{
    switch (nTime) {
    case static_cast<std::int32_t>(TimeUnit::Week): return "Week";
    case static_cast<std::int32_t>(TimeUnit::Month): return "Month";
    case static_cast<std::int32_t>(TimeUnit::Year): return "Year";
    case static_cast<std::int32_t>(TimeUnit::GoalPeriod): return "Goal Period";
    default: return {};
    }
}

}  // namespace provisio
