// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Pantry.h"

#include <algorithm>

namespace provisio {

// Keeps the pantry as two parallel vectors sorted by foodstuff id: the owned items and their ids.
// Every lookup binary-searches the ids with PositionOf, then uses that position to index the
// items. GetOrCreate inserts at the same position in both vectors, and Remove erases at the same
// position in both, so m_ids[i] always names m_items[i]. lower_bound gives the first id not below
// the one sought; for ids {-3, 5, 9}, id 6 gives position 2, where 6 would be inserted.
std::size_t Pantry::PositionOf(std::int32_t foodstuffId) const
{
    return static_cast<std::size_t>(std::lower_bound(m_ids.begin(), m_ids.end(), foodstuffId) - m_ids.begin());
}

PantryItem* Pantry::Find(std::int32_t foodstuffId)
{
    const std::size_t at = PositionOf(foodstuffId);
    return HoldsAt(at, foodstuffId) ? m_items[at].get() : nullptr;
}

const PantryItem* Pantry::Find(std::int32_t foodstuffId) const
{
    const std::size_t at = PositionOf(foodstuffId);
    return HoldsAt(at, foodstuffId) ? m_items[at].get() : nullptr;
}

PantryItem& Pantry::GetOrCreate(std::int32_t foodstuffId)
{
    // Items usually arrive in ascending order (catalog walk, file), so look at the end first.
    const std::size_t at = m_ids.empty() || m_ids.back() < foodstuffId ? m_ids.size() : PositionOf(foodstuffId);
    // An id already present returns its existing item, so calling this twice never creates a
    // duplicate.
    if (HoldsAt(at, foodstuffId))
        return *m_items[at];
    // Everything that can fail comes first, so the two lists never differ.
    auto pItem = std::make_unique<PantryItem>(foodstuffId);
    // Grows capacity only when the list is full: an empty list gets room for 16, and a full list
    // of 16 gets room for 32.
    auto roomForOneMore = [](auto& list) {
        if (list.size() == list.capacity())
            list.reserve(list.empty() ? 16 : 2 * list.size());
    };
    roomForOneMore(m_items);
    roomForOneMore(m_ids);
    const auto offset = static_cast<std::ptrdiff_t>(at);
    m_ids.insert(m_ids.begin() + offset, foodstuffId);
    // insert returns an iterator to the moved-in unique_ptr; dereferencing it twice gives the new
    // item, which the vector owns from here on.
    return **m_items.insert(m_items.begin() + offset, std::move(pItem));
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
    const std::size_t at = PositionOf(foodstuffId);
    if (!HoldsAt(at, foodstuffId))
        return;
    const auto offset = static_cast<std::ptrdiff_t>(at);
    // Erasing the unique_ptr destroys the item along with its purchases; the id goes at the same
    // offset, so the two vectors stay aligned.
    m_items.erase(m_items.begin() + offset);
    m_ids.erase(m_ids.begin() + offset);
}

}  // namespace provisio
