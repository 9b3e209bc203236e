// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How important a foodstuff is: Survival, Standard or Luxury. Each is one bit, so
// that the shown-priorities mask can select any mix of them; the values are the
// ones the catalog and pantry files hold.

#include <array>
#include <cstdint>
#include <string_view>

namespace provisio {

enum class Priority : std::int32_t {
    Survival = 1,
    Standard = 2,
    Luxury = 4,
};

// The priority's bit, as a foodstuff's m_priority and the shown mask hold it.
constexpr std::int32_t PriorityBit(Priority priority)
{
    return static_cast<std::int32_t>(priority);
}

// Every priority, most important first: the order of choice lists and of names.
inline constexpr std::array<Priority, 3> kPriorities = {Priority::Survival, Priority::Standard, Priority::Luxury};

// "Survival", "Standard" or "Luxury"; empty for any other value (a catalog row may
// hold one).
std::string_view PriorityName(std::int32_t nPriority);

}  // namespace provisio
