// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of a report: the texts of its cells exactly as the list shows, prints and
// exports them, the foodstuff it stands for, and its value under each sort key.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/ReportSortValue.h"

namespace provisio {

struct ReportRow {
    // Where a row comes when the report is built: rows are built aisle by aisle in
    // ascending identifier order, each aisle's foodstuffs in ascending identifier
    // order, a foodstuff's purchases in list order (the Rotation first orders by
    // expiration day). Rows equal under every sort key keep this order, and since
    // no two rows share a place, a changed row has exactly one place to go.
    struct Place {
        std::int64_t m_day = 0;  // the Rotation's expiration day; 0 elsewhere
        std::int32_t m_aisleId = 0;
        std::int32_t m_foodstuffId = 0;
        std::int32_t m_purchase = 0;
        auto operator<=>(const Place&) const = default;
    };

    // The foodstuff of the row (every report); a double-click selects it.
    std::int32_t m_id = 0;
    // The foodstuff's priority: whether a Show command keeps the row.
    std::int32_t m_priority = 0;
    Place m_place;
    // One text per column.
    std::vector<std::string> m_cells;
    // One value per key code (empty in a report with a fixed order).
    std::vector<ReportSortValue> m_values;
};

}  // namespace provisio
