// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is stored of one foodstuff: its purchases, in list order. The user's newest
// purchase goes to the front; the order settles ties when goods are used.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Purchase.h"

namespace provisio {

class PantryItem {
public:
    explicit PantryItem(std::int32_t foodstuffId)
        : m_id(foodstuffId)
    {
    }
    PantryItem(const PantryItem&) = delete;
    PantryItem& operator=(const PantryItem&) = delete;
    ~PantryItem() = default;

    // Records a purchase at the front of the list; returns the number of purchases.
    std::size_t AddPurchase(const Date& purchased, std::uint32_t quantity, const Date& expires);
    // Records a purchase at the back of the list, so that a list read from a file
    // keeps the order it was written in; returns the number of purchases.
    std::size_t AppendPurchase(const Date& purchased, std::uint32_t quantity, const Date& expires);
    std::size_t AppendPurchase(const Purchase& purchase);
    // Removes and destroys that very purchase; nothing happens if it is not here.
    void RemovePurchase(const Purchase* purchase);
    // Puts a purchase at this position of the list (at the back when past it), so
    // that a purchase taken out comes back exactly where it was.
    void InsertPurchaseAt(std::size_t index, const Purchase& purchase);
    // Removes and destroys the purchase at this position; nothing past the end.
    void RemovePurchaseAt(std::size_t index);
    // Gives the purchase at this position these dates and quantity; nothing past
    // the end.
    void ReplacePurchaseAt(std::size_t index, const Purchase& purchase);
    // The position of that very purchase in the list, or GetPurchaseCount() when it
    // is not here.
    std::size_t IndexOf(const Purchase* purchase) const;

    // The sum of all quantities, expired goods included, without wrapping. Every
    // report asks for it per foodstuff, so it is kept rather than summed.
    std::uint64_t GetTotalQuantity() const { return m_totalQuantity; }
    // Takes a quantity out of storage, earliest-expiring purchases first (among equal
    // dates the one nearest the front), goods that never expire last (the one nearest
    // the back first). A purchase used up is removed. Returns what could not be taken
    // because the item ran empty.
    std::uint32_t UseQuantity(std::uint32_t quantity);

    std::size_t GetPurchaseCount() const { return m_purchases.size(); }
    // Read only: a purchase changes through the functions above, which keep the
    // total quantity.
    const Purchase* GetPurchaseAt(std::size_t index) const;

    // The foodstuff's id; fixed, because the pantry keeps its items ordered by it.
    const std::int32_t m_id;

private:
    // A handful of purchases each, and a file's list is appended, so a vector
    // serves the front as well as a deque would; an empty deque already takes a
    // block of 512 bytes, which a large plan pays once per foodstuff.
    std::vector<std::unique_ptr<Purchase>> m_purchases;
    std::uint64_t m_totalQuantity = 0;  // of m_purchases
};

}  // namespace provisio
