// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Aisle.h"

#include <algorithm>

#include "model/Market.h"

namespace provisio {

namespace {

// Binary search by identifier, relying on m_foodstuffs staying in ascending identifier order. It
// works on const and non-const vectors alike, as FindFoodstuff is const.
template <class Vector>
auto LowerBound(Vector& v, std::int32_t nID)
{
    return std::lower_bound(v.begin(), v.end(), nID,
                            [](const std::unique_ptr<Foodstuff>& f, std::int32_t id) { return f->m_id < id; });
}

}  // namespace

Aisle::Aisle(std::int32_t nID)
    : m_id(nID)
{
}

Aisle::Aisle(std::int32_t nID, const std::string& strName)
    : m_id(nID)
    , m_name(strName)
{
}

Aisle::~Aisle() = default;

bool Aisle::AddFoodstuff(std::unique_ptr<Foodstuff> pFoodstuff)
{
    if (!pFoodstuff)
        return false;
    const std::int32_t nID = pFoodstuff->m_id;
    auto it = LowerBound(m_foodstuffs, nID);
    // A duplicate identifier leaves the list unchanged and the market is not told.
    if (it != m_foodstuffs.end() && (*it)->m_id == nID)
        return false;  // the newcomer is destroyed here
    m_foodstuffs.insert(it, std::move(pFoodstuff));
    // The market hears of the newcomer only once it is in the list, and only while the aisle sits
    // in a catalog.
    if (m_market)
        m_market->OnFoodstuffAdded(nID, this);
    return true;
}

std::unique_ptr<Foodstuff> Aisle::RemoveFoodstuff(const Foodstuff* pFoodstuff)
{
    if (!pFoodstuff)
        return nullptr;
    // Looks up by identifier, so whatever entry holds pFoodstuff's identifier is removed, even a
    // different object.
    return RemoveFoodstuff(pFoodstuff->m_id);
}

std::unique_ptr<Foodstuff> Aisle::RemoveFoodstuff(std::int32_t nID)
{
    auto it = LowerBound(m_foodstuffs, nID);
    if (it == m_foodstuffs.end() || (*it)->m_id != nID)
        return nullptr;
    std::unique_ptr<Foodstuff> removed = std::move(*it);
    m_foodstuffs.erase(it);
    if (m_market)
        m_market->OnFoodstuffRemoved(nID, this);
    return removed;
}

Foodstuff* Aisle::FindFoodstuff(std::int32_t nID) const
{
    auto it = LowerBound(m_foodstuffs, nID);
    if (it == m_foodstuffs.end() || (*it)->m_id != nID)
        return nullptr;
    return it->get();
}

Foodstuff* Aisle::GetFoodstuffAt(std::int32_t nIndex) const
{
    // A negative index is rejected before the cast to size_t, where it would wrap to a huge value.
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_foodstuffs.size())
        return nullptr;
    return m_foodstuffs[static_cast<std::size_t>(nIndex)].get();
}

std::unique_ptr<Aisle> Aisle::Clone() const
{
    // The copy's m_market stays null, so it belongs to no catalog until one takes it.
    auto copy = std::make_unique<Aisle>(m_id, m_name);
    copy->m_foodstuffs.reserve(m_foodstuffs.size());
    for (const auto& f : m_foodstuffs)
        copy->m_foodstuffs.push_back(f->Clone());  // already in order
    return copy;
}

}  // namespace provisio
