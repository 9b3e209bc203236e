// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Priority.h"

namespace provisio {

std::string_view PriorityName(std::int32_t nPriority)
{
    // Only a single bit has a name; a mix such as 3 (Survival and Standard) or 0 falls to the
    // empty default.
    switch (nPriority) {
    case PriorityBit(Priority::Survival): return "Survival";
    case PriorityBit(Priority::Standard): return "Standard";
    case PriorityBit(Priority::Luxury): return "Luxury";
    default: return {};
    }
}

}  // namespace provisio
