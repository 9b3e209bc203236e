// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One purchase of a foodstuff: when it was bought, when it expires (a null date:
// never) and how much of the foodstuff's unit was bought.

#include <cstdint>

#include "model/Date.h"

namespace provisio {

class Purchase {
public:
    Purchase() = default;
    Purchase(const Date& purchased, std::uint32_t quantity, const Date& expires)
        : m_purchased(purchased)
        , m_expires(expires)
        , m_quantity(quantity)
    {
    }

    Date m_purchased;
    Date m_expires;  // null: the goods do not expire
    std::uint32_t m_quantity = 0;
};

}  // namespace provisio
