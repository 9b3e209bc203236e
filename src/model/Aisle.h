// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An aisle of the catalog and the foodstuffs it owns, kept in ascending
// identifier order. Identifier 0 is the top level (foodstuffs in no aisle).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Foodstuff.h"

namespace provisio {

class Market;

class Aisle {
public:
    explicit Aisle(std::int32_t nID);
    Aisle(std::int32_t nID, const std::string& strName);
    // Aisles live behind pointers (views point at them); copy with Clone.
    Aisle(const Aisle&) = delete;
    Aisle& operator=(const Aisle&) = delete;
    virtual ~Aisle();

    void SetName(const std::string& strName) { m_name = strName; }

    // Takes ownership. When the aisle already holds a foodstuff with that
    // identifier, the newcomer is destroyed and the existing one stays.
    // Returns true when the newcomer was inserted.
    bool AddFoodstuff(std::unique_ptr<Foodstuff> pFoodstuff);
    // Takes the entry with pFoodstuff's identifier out without destroying it and
    // hands ownership back; null when there is none.
    std::unique_ptr<Foodstuff> RemoveFoodstuff(const Foodstuff* pFoodstuff);
    std::unique_ptr<Foodstuff> RemoveFoodstuff(std::int32_t nID);

    Foodstuff* FindFoodstuff(std::int32_t nID) const;
    // The foodstuff at position nIndex in ascending identifier order (constant
    // time), or null when nIndex is negative or not below the count.
    Foodstuff* GetFoodstuffAt(std::int32_t nIndex) const;
    std::int32_t GetFoodstuffCount() const { return static_cast<std::int32_t>(m_foodstuffs.size()); }
    // Ascending identifier order; for loops inside the core.
    const std::vector<std::unique_ptr<Foodstuff>>& Foodstuffs() const { return m_foodstuffs; }

    // A new aisle with the same identifier and name and a clone of each foodstuff.
    std::unique_ptr<Aisle> Clone() const;

    // Never change it while the aisle sits in a catalog.
    std::int32_t m_id;
    std::string m_name;

private:
    friend class Market;
    std::vector<std::unique_ptr<Foodstuff>> m_foodstuffs;
    // The catalog holding this aisle, told of every foodstuff that comes or goes
    // so its identifier index stays right; null while the aisle is in no catalog.
    Market* m_market = nullptr;
};

}  // namespace provisio
