// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A built-in group that a foodstuff's quantity can be meant for ("Each Person over 21",
// "One per Pantry", ...). The family creates the nine groups once; they never change.

#include <cstdint>
#include <string>
#include <utility>

// The identifiers of the built-in groups. Any other group value names a family member.
inline constexpr std::int32_t GROUP_BY_FACTOR = 1000;      // "Each Person by Factor"
inline constexpr std::int32_t GROUP_OVER_21 = 1001;        // "Each Person over 21"
inline constexpr std::int32_t GROUP_OVER_12 = 1002;        // "Each Person over 12"
inline constexpr std::int32_t GROUP_FEMALE_OVER_12 = 1003; // "Each Female over 12"
inline constexpr std::int32_t GROUP_CHILD_UNDER_12 = 1004; // "Each Child under 12"
inline constexpr std::int32_t GROUP_CHILD_UNDER_3 = 1005;  // "Each Child under 3"
inline constexpr std::int32_t GROUP_INFANT_UNDER_1 = 1006; // "Each Infant under 1"
inline constexpr std::int32_t GROUP_ONE_PER_PANTRY = 1007; // "One per Pantry"
inline constexpr std::int32_t GROUP_ONE_PER_PERSON = 1008; // "One per Person"

class CGroup {
public:
    CGroup(std::int32_t id, std::string name) : m_nID(id), m_strName(std::move(name)) {}

    std::int32_t m_nID;
    std::string m_strName;
};
