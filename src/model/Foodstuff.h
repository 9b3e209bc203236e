// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One catalog item: how much of it a group of people needs per time unit, what
// one unit costs, how long it keeps, where it is bought and how important it is.
// The views and calculations read and assign the fields directly. A foodstuff
// does not know its aisle: its aisle is whichever Aisle holds it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/Priority.h"

namespace provisio {

// What a foodstuff's quantity is counted per. The values are the ones the files hold.
enum class TimeUnit : std::int32_t {
    Week = 0,
    Month = 1,
    Year = 2,
    GoalPeriod = 3,  // the whole goal period, however long
};
inline constexpr std::int32_t kTimeUnitCount = 4;

// "Week", "Month", "Year" or "Goal Period"; empty for any other value.
std::string_view TimeUnitName(std::int32_t nTime);

class Foodstuff {
public:
    // m_time and m_priority as the files hold them (TimeUnit, Priority).
    static constexpr std::int32_t TIME_WEEK = static_cast<std::int32_t>(TimeUnit::Week);
    static constexpr std::int32_t TIME_MONTH = static_cast<std::int32_t>(TimeUnit::Month);
    static constexpr std::int32_t TIME_YEAR = static_cast<std::int32_t>(TimeUnit::Year);
    static constexpr std::int32_t TIME_GOAL_PERIOD = static_cast<std::int32_t>(TimeUnit::GoalPeriod);
    static constexpr std::int32_t PRIORITY_SURVIVAL = PriorityBit(Priority::Survival);
    static constexpr std::int32_t PRIORITY_STANDARD = PriorityBit(Priority::Standard);
    static constexpr std::int32_t PRIORITY_LUXURY = PriorityBit(Priority::Luxury);

    explicit Foodstuff(std::int32_t nID);
    Foodstuff(const Foodstuff&) = default;
    Foodstuff& operator=(const Foodstuff&) = default;
    virtual ~Foodstuff();

    // A new foodstuff with every field copied.
    std::unique_ptr<Foodstuff> Clone() const;

    void SetName(const std::string& strName) { m_name = strName; }
    void SetUnit(const std::string& strUnit) { m_unit = strUnit; }
    void SetVendor(const std::string& strVendor) { m_vendor = strVendor; }

    // Unique in the whole catalog. Never change it while the foodstuff sits in an aisle.
    std::int32_t m_id;
    std::string m_name;
    // Units the group needs per time unit.
    std::uint32_t m_quantity = 0;
    std::int32_t m_time = TIME_YEAR;
    // Months; 0 = does not expire.
    std::int32_t m_shelfLife = 0;
    std::string m_unit;
    // Cents per unit.
    std::uint32_t m_cost = 0;
    // Empty = no vendor.
    std::string m_vendor;
    std::int32_t m_priority = PRIORITY_STANDARD;
    // A built-in group 1000..1008 or a family member's id.
    std::int32_t m_group = 1000;
};

}  // namespace provisio
