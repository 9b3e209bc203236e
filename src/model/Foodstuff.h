// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One catalog item: how much of it a group of people needs per time unit, what
// one unit costs, how long it keeps, where it is bought and how important it is.
// The views and calculations read and assign the fields directly. A foodstuff
// does not know its aisle: its aisle is whichever CAisle holds it.

#include <cstdint>
#include <memory>
#include <string>

class CFoodstuff {
public:
    // Time units of m_nTime.
    static constexpr std::int32_t TIME_WEEK = 0;
    static constexpr std::int32_t TIME_MONTH = 1;
    static constexpr std::int32_t TIME_YEAR = 2;
    static constexpr std::int32_t TIME_GOAL_PERIOD = 3;
    // Priority bits of m_nPriority.
    static constexpr std::int32_t PRIORITY_SURVIVAL = 1;
    static constexpr std::int32_t PRIORITY_STANDARD = 2;
    static constexpr std::int32_t PRIORITY_LUXURY = 4;

    explicit CFoodstuff(std::int32_t nID);
    CFoodstuff(const CFoodstuff&) = default;
    CFoodstuff& operator=(const CFoodstuff&) = default;
    virtual ~CFoodstuff();

    // A new foodstuff with every field copied.
    std::unique_ptr<CFoodstuff> Clone() const;

    void SetName(const std::string& strName) { m_strName = strName; }
    void SetUnit(const std::string& strUnit) { m_strUnit = strUnit; }
    void SetVendor(const std::string& strVendor) { m_strVendor = strVendor; }

    // Unique in the whole catalog. Never change it while the foodstuff sits in an aisle.
    std::int32_t m_nID;
    std::string m_strName;
    // Units the group needs per time unit.
    std::uint32_t m_nQuantity = 0;
    std::int32_t m_nTime = TIME_YEAR;
    // Months; 0 = does not expire.
    std::int32_t m_nShelfLife = 0;
    std::string m_strUnit;
    // Cents per unit.
    std::uint32_t m_nCost = 0;
    // Empty = no vendor.
    std::string m_strVendor;
    std::int32_t m_nPriority = PRIORITY_STANDARD;
    // A built-in group 1000..1008 or a family member's id.
    std::int32_t m_nGroup = 1000;
};
