// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Foodstuff.h"

CFoodstuff::CFoodstuff(std::int32_t nID)
    : m_nID(nID)
{
}

CFoodstuff::~CFoodstuff() = default;

std::unique_ptr<CFoodstuff> CFoodstuff::Clone() const
{
    return std::make_unique<CFoodstuff>(*this);
}
