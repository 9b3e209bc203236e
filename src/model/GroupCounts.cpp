// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GroupCounts.h"

#include <algorithm>

#include "model/Family.h"

namespace provisio {

// A miss counts through the family and appends; emplace_back returns the new element, so its count
// is returned at once.
double GroupCounts::Of(std::int32_t group)
{
    const auto it = std::find_if(m_counts.begin(), m_counts.end(), [group](const auto& c) { return c.first == group; });
    if (it != m_counts.end())
        return it->second;
    return m_counts.emplace_back(group, m_family.CountGroup(group)).second;
}

}  // namespace provisio
