// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One command of a report's Sort menu: its menu text, its status-bar prompt and the
// key codes (all ascending) it orders by.

#include <string_view>
#include <vector>

namespace provisio {

struct ReportSortMenuItem {
    std::string_view m_text;    // "by Vendor, Cost"
    std::string_view m_prompt;  // "Sort by Vendor, then by Cost."
    std::vector<int> m_keys;    // key codes, primary first
};

}  // namespace provisio
