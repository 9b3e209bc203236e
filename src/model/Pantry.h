// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything stored: one item per foodstuff, kept in ascending foodstuff-id order
// (negative, user-made ids first). Positional access is constant time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/PantryItem.h"

namespace provisio {

class Pantry {
public:
    Pantry() = default;
    Pantry(const Pantry&) = delete;
    Pantry& operator=(const Pantry&) = delete;
    Pantry(Pantry&&) = default;
    Pantry& operator=(Pantry&&) = default;
    ~Pantry() = default;

    PantryItem* Find(std::int32_t foodstuffId);
    const PantryItem* Find(std::int32_t foodstuffId) const;
    // The item for this id, created empty when there is none.
    PantryItem& GetOrCreate(std::int32_t foodstuffId);
    // Records a purchase at the front of the id's item (created when missing);
    // returns the item's number of purchases.
    std::size_t AddPurchase(std::int32_t foodstuffId, const Date& purchased, std::uint32_t quantity,
                            const Date& expires);
    // The item at this position in ascending id order, or nullptr past the end.
    PantryItem* GetItemAt(std::size_t index);
    const PantryItem* GetItemAt(std::size_t index) const;
    std::size_t GetItemCount() const { return m_items.size(); }
    // Removes and destroys the item with all its purchases; nothing if there is none.
    void Remove(std::int32_t foodstuffId);

private:
    // The position of the item with this id, or of where it would go.
    std::size_t PositionOf(std::int32_t foodstuffId) const;
    bool HoldsAt(std::size_t position, std::int32_t foodstuffId) const
    {
        return position < m_ids.size() && m_ids[position] == foodstuffId;
    }

    std::vector<std::unique_ptr<PantryItem>> m_items;  // sorted by m_id
    // The ids of m_items, position for position. Reports look items up by the
    // thousand; a search of this array reads a few cache lines, where a search of
    // the items reads a separate item at every step.
    std::vector<std::int32_t> m_ids;
};

}  // namespace provisio
