// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Pantry.h"

#include <algorithm>

namespace provisio {

namespace {

template <typename Items>
auto LowerBound(Items& items, std::int32_t id)
{
    return std::lower_bound(items.begin(), items.end(), id,
                            [](const auto& item, std::int32_t key) { return item->m_id < key; });
}

}  // namespace

PantryItem* Pantry::Find(std::int32_t foodstuffId)
{
    const auto it = LowerBound(m_items, foodstuffId);
    return it != m_items.end() && (*it)->m_id == foodstuffId ? it->get() : nullptr;
}

const PantryItem* Pantry::Find(std::int32_t foodstuffId) const
{
    const auto it = LowerBound(m_items, foodstuffId);
    return it != m_items.end() && (*it)->m_id == foodstuffId ? it->get() : nullptr;
}

PantryItem& Pantry::GetOrCreate(std::int32_t foodstuffId)
{
    // Items usually arrive in ascending order (catalog walk, file), so look at the end first.
    if (m_items.empty() || m_items.back()->m_id < foodstuffId) {
        m_items.push_back(std::make_unique<PantryItem>(foodstuffId));
        return *m_items.back();
    }
    const auto it = LowerBound(m_items, foodstuffId);
    if (it != m_items.end() && (*it)->m_id == foodstuffId)
        return **it;
    return **m_items.insert(it, std::make_unique<PantryItem>(foodstuffId));
}

std::size_t Pantry::AddPurchase(std::int32_t foodstuffId, const Date& purchased, std::uint32_t quantity,
                                const Date& expires)
{
    return GetOrCreate(foodstuffId).AddPurchase(purchased, quantity, expires);
}

PantryItem* Pantry::GetItemAt(std::size_t index)
{
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

const PantryItem* Pantry::GetItemAt(std::size_t index) const
{
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

void Pantry::Remove(std::int32_t foodstuffId)
{
    const auto it = LowerBound(m_items, foodstuffId);
    if (it != m_items.end() && (*it)->m_id == foodstuffId)
        m_items.erase(it);
}

}  // namespace provisio
