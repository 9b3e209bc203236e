// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One purchase of a foodstuff: when it was bought, when it expires (a null date:
// never), how much of the foodstuff's unit was bought and, when known, what a
// unit of it cost.

#include <cstdint>
#include <optional>

#include "model/Date.h"

namespace provisio {

class Purchase {
public:
    Purchase() = default;
    Purchase(const Date& purchased, std::uint32_t quantity, const Date& expires,
             std::optional<std::uint32_t> pricePaid = std::nullopt)
        : m_purchased(purchased)
        , m_expires(expires)
        , m_quantity(quantity)
        , m_pricePaid(pricePaid)
    {
    }

    Date m_purchased;
    Date m_expires;  // null: the goods do not expire
    std::uint32_t m_quantity = 0;
    // Cents per unit; unknown for purchases recorded without a price.
    std::optional<std::uint32_t> m_pricePaid;
};

}  // namespace provisio
