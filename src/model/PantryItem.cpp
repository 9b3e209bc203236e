// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PantryItem.h"

#include <algorithm>

namespace provisio {

std::size_t PantryItem::AddPurchase(const Date& purchased, std::uint32_t quantity, const Date& expires)
{
    // Inserting at the front shifts the owning pointers, not the Purchase objects, so a pointer
    // from GetPurchaseAt still points at the same purchase; only positions change.
    m_purchases.insert(m_purchases.begin(), std::make_unique<Purchase>(purchased, quantity, expires));
    // Every call that changes m_purchases changes m_totalQuantity by the same quantity, which
    // keeps the kept total equal to the sum of the list.
    m_totalQuantity += quantity;
    return m_purchases.size();
}

std::size_t PantryItem::AppendPurchase(const Date& purchased, std::uint32_t quantity, const Date& expires)
{
    // Builds a temporary and forwards it, so both overloads keep the total in one place.
    return AppendPurchase(Purchase(purchased, quantity, expires));
}

std::size_t PantryItem::AppendPurchase(const Purchase& purchase)
{
    // The purchase is copied into a new object that the list owns; the caller's object stays the
    // caller's.
    m_purchases.push_back(std::make_unique<Purchase>(purchase));
    m_totalQuantity += purchase.m_quantity;
    return m_purchases.size();
}

void PantryItem::RemovePurchase(const Purchase* purchase)
{
    // Matched by address, not contents, so of two purchases with equal dates and quantity only the
    // one passed is removed.
    const auto it =
        std::find_if(m_purchases.begin(), m_purchases.end(), [purchase](const auto& p) { return p.get() == purchase; });
    if (it != m_purchases.end()) {
        m_totalQuantity -= (*it)->m_quantity;
        m_purchases.erase(it);
    }
}

void PantryItem::InsertPurchaseAt(std::size_t index, const Purchase& purchase)
{
    // The index is held at the size: with 3 purchases, index 7 inserts at position 3, the back.
    const auto at = m_purchases.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_purchases.size()));
    m_purchases.insert(at, std::make_unique<Purchase>(purchase));
    m_totalQuantity += purchase.m_quantity;
}

void PantryItem::RemovePurchaseAt(std::size_t index)
{
    if (index < m_purchases.size()) {
        m_totalQuantity -= m_purchases[index]->m_quantity;
        m_purchases.erase(m_purchases.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void PantryItem::ReplacePurchaseAt(std::size_t index, const Purchase& purchase)
{
    if (index < m_purchases.size()) {
        // The total is adjusted before the assignment overwrites the old quantity; subtracting
        // first cannot wrap because the total includes that quantity. Total 10, old 4, new 6 gives
        // 12.
        m_totalQuantity = m_totalQuantity - m_purchases[index]->m_quantity + purchase.m_quantity;
        *m_purchases[index] = purchase;
    }
}

std::size_t PantryItem::IndexOf(const Purchase* purchase) const
{
    for (std::size_t i = 0; i < m_purchases.size(); ++i)
        if (m_purchases[i].get() == purchase)
            return i;
    // The size serves as the not-found answer, one past the last valid position.
    return m_purchases.size();
}

std::uint32_t PantryItem::UseQuantity(std::uint32_t quantity)
{
    // Each round takes from one purchase; the loop ends when the demand is met or the list is
    // empty.
    while (quantity > 0 && !m_purchases.empty()) {
        // One pass: the earliest valid expiration (the first of equals wins), else the
        // last purchase that never expires.
        auto dated = m_purchases.end();
        auto undated = m_purchases.end();
        for (auto it = m_purchases.begin(); it != m_purchases.end(); ++it) {
            const Date& expires = (*it)->m_expires;
            if (expires.IsValid()) {
                // Strict less-than keeps the first of equal dates, the one nearest the front.
                if (dated == m_purchases.end() || expires < (*dated)->m_expires)
                    dated = it;
            } else {
                // Overwritten by each later undated purchase, so the last one wins.
                undated = it;
            }
        }
        const auto chosen = dated != m_purchases.end() ? dated : undated;
        // Partial use: a purchase holding 5 asked for 3 keeps 2 and nothing is left over.
        if ((*chosen)->m_quantity > quantity) {
            (*chosen)->m_quantity -= quantity;
            m_totalQuantity -= quantity;
            return 0;
        }
        // Used up: asking 8 from a purchase of 5 removes it and searches again for the remaining
        // 3.
        quantity -= (*chosen)->m_quantity;
        m_totalQuantity -= (*chosen)->m_quantity;
        m_purchases.erase(chosen);
    }
    // Non-zero only when the list ran empty first.
    return quantity;
}

const Purchase* PantryItem::GetPurchaseAt(std::size_t index) const
{
    // Past the end gives nullptr rather than throwing.
    return index < m_purchases.size() ? m_purchases[index].get() : nullptr;
}

}  // namespace provisio
