// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One purchase of a foodstuff: when it was bought, when it expires (a null date:
// never) and how much of the foodstuff's unit was bought.

#include <cstdint>

#include "model/Date.h"

class Purchase {
public:
    Purchase() = default;
    Purchase(const Date& purchased, std::uint32_t quantity, const Date& expires)
        : m_dtPurchased(purchased), m_dtExpires(expires), m_nQuantity(quantity) {}

    Date m_dtPurchased;
    Date m_dtExpires;  // null: the goods do not expire
    std::uint32_t m_nQuantity = 0;
};
