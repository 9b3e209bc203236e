// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One purchase the Rotation collects: whose it is, when it was bought and expires,
// and how much it was.

#include <cstdint>

#include "model/Date.h"

namespace provisio {

struct RotationEntry {
    std::int32_t m_id = 0;  // the foodstuff
    Date m_purchased;
    Date m_expires;  // always a valid date
    std::uint32_t m_quantity = 0;
};

}  // namespace provisio
