// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A built-in group that a foodstuff's quantity can be meant for ("Each Person over 21",
// "One per Pantry", ...). The family creates the nine groups once; they never change.

#include <cstdint>
#include <string>
#include <utility>

namespace provisio {

// The identifiers of the built-in groups, as the files hold them. Any other group
// value names a family member, so a foodstuff's m_group stays a plain number.
enum class BuiltInGroup : std::int32_t {
    ByFactor = 1000,      // "Each Person by Factor"
    Over21 = 1001,        // "Each Person over 21"
    Over12 = 1002,        // "Each Person over 12"
    FemaleOver12 = 1003,  // "Each Female over 12"
    ChildUnder12 = 1004,  // "Each Child under 12"
    ChildUnder3 = 1005,   // "Each Child under 3"
    InfantUnder1 = 1006,  // "Each Infant under 1"
    OnePerPantry = 1007,  // "One per Pantry"
    OnePerPerson = 1008,  // "One per Person"
};

constexpr std::int32_t GroupId(BuiltInGroup group)
{
    return static_cast<std::int32_t>(group);
}

// Short names for the identifiers where a group value is compared or stored.
inline constexpr std::int32_t GROUP_BY_FACTOR = GroupId(BuiltInGroup::ByFactor);
inline constexpr std::int32_t GROUP_OVER_21 = GroupId(BuiltInGroup::Over21);
inline constexpr std::int32_t GROUP_OVER_12 = GroupId(BuiltInGroup::Over12);
inline constexpr std::int32_t GROUP_FEMALE_OVER_12 = GroupId(BuiltInGroup::FemaleOver12);
inline constexpr std::int32_t GROUP_CHILD_UNDER_12 = GroupId(BuiltInGroup::ChildUnder12);
inline constexpr std::int32_t GROUP_CHILD_UNDER_3 = GroupId(BuiltInGroup::ChildUnder3);
inline constexpr std::int32_t GROUP_INFANT_UNDER_1 = GroupId(BuiltInGroup::InfantUnder1);
inline constexpr std::int32_t GROUP_ONE_PER_PANTRY = GroupId(BuiltInGroup::OnePerPantry);
inline constexpr std::int32_t GROUP_ONE_PER_PERSON = GroupId(BuiltInGroup::OnePerPerson);

class Group {
public:
    Group(std::int32_t id, std::string name)
        : m_id(id)
        , m_name(std::move(name))
    {
    }

    std::int32_t m_id;
    std::string m_name;
};

}  // namespace provisio
