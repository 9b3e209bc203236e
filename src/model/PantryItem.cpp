// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PantryItem.h"

#include <algorithm>

std::size_t CPantryItem::AddPurchase(const CDate& purchased, std::uint32_t quantity,
                                     const CDate& expires) {
    m_purchases.push_front(std::make_unique<CPurchase>(purchased, quantity, expires));
    return m_purchases.size();
}

std::size_t CPantryItem::AppendPurchase(const CDate& purchased, std::uint32_t quantity,
                                        const CDate& expires) {
    m_purchases.push_back(std::make_unique<CPurchase>(purchased, quantity, expires));
    return m_purchases.size();
}

void CPantryItem::RemovePurchase(const CPurchase* purchase) {
    const auto it = std::find_if(m_purchases.begin(), m_purchases.end(),
                                 [purchase](const auto& p) { return p.get() == purchase; });
    if (it != m_purchases.end()) m_purchases.erase(it);
}

void CPantryItem::InsertPurchaseAt(std::size_t index, const CPurchase& purchase) {
    const auto at = m_purchases.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_purchases.size()));
    m_purchases.insert(at, std::make_unique<CPurchase>(purchase));
}

void CPantryItem::RemovePurchaseAt(std::size_t index) {
    if (index < m_purchases.size()) m_purchases.erase(m_purchases.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t CPantryItem::IndexOf(const CPurchase* purchase) const {
    for (std::size_t i = 0; i < m_purchases.size(); ++i)
        if (m_purchases[i].get() == purchase) return i;
    return m_purchases.size();
}

std::uint64_t CPantryItem::GetTotalQuantity() const {
    std::uint64_t total = 0;
    for (const auto& p : m_purchases) total += p->m_nQuantity;
    return total;
}

std::uint32_t CPantryItem::UseQuantity(std::uint32_t quantity) {
    while (quantity > 0 && !m_purchases.empty()) {
        // One pass: the earliest valid expiration (the first of equals wins), else the
        // last purchase that never expires.
        auto dated = m_purchases.end();
        auto undated = m_purchases.end();
        for (auto it = m_purchases.begin(); it != m_purchases.end(); ++it) {
            const CDate& expires = (*it)->m_dtExpires;
            if (expires.IsValid()) {
                if (dated == m_purchases.end() || expires < (*dated)->m_dtExpires) dated = it;
            } else {
                undated = it;
            }
        }
        const auto chosen = dated != m_purchases.end() ? dated : undated;
        if ((*chosen)->m_nQuantity > quantity) {
            (*chosen)->m_nQuantity -= quantity;
            return 0;
        }
        quantity -= (*chosen)->m_nQuantity;
        m_purchases.erase(chosen);
    }
    return quantity;
}

CPurchase* CPantryItem::GetPurchaseAt(std::size_t index) {
    return index < m_purchases.size() ? m_purchases[index].get() : nullptr;
}

const CPurchase* CPantryItem::GetPurchaseAt(std::size_t index) const {
    return index < m_purchases.size() ? m_purchases[index].get() : nullptr;
}
