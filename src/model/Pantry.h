// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything stored: one item per foodstuff, kept in ascending foodstuff-id order
// (negative, user-made ids first). Positional access is constant time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/PantryItem.h"

class CPantry {
public:
    CPantry() = default;
    CPantry(const CPantry&) = delete;
    CPantry& operator=(const CPantry&) = delete;
    CPantry(CPantry&&) = default;
    CPantry& operator=(CPantry&&) = default;
    ~CPantry() = default;

    CPantryItem* Find(std::int32_t foodstuffId);
    const CPantryItem* Find(std::int32_t foodstuffId) const;
    // The item for this id, created empty when there is none.
    CPantryItem& GetOrCreate(std::int32_t foodstuffId);
    // Records a purchase at the front of the id's item (created when missing);
    // returns the item's number of purchases.
    std::size_t AddPurchase(std::int32_t foodstuffId, const CDate& purchased,
                            std::uint32_t quantity, const CDate& expires);
    // The item at this position in ascending id order, or nullptr past the end.
    CPantryItem* GetItemAt(std::size_t index);
    const CPantryItem* GetItemAt(std::size_t index) const;
    std::size_t GetItemCount() const { return m_items.size(); }
    // Removes and destroys the item with all its purchases; nothing if there is none.
    void Remove(std::int32_t foodstuffId);

private:
    std::vector<std::unique_ptr<CPantryItem>> m_items;  // sorted by m_nID
};
