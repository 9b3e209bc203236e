// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of a report: the texts of its cells exactly as the list shows, prints and
// exports them, the foodstuff it stands for, and its value under each sort key.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/ReportSortValue.h"

struct ReportRow {
    // The foodstuff of the row (every report); a double-click selects it.
    std::int32_t m_nID = 0;
    // One text per column.
    std::vector<std::string> m_cells;
    // One value per key code (empty in a report with a fixed order).
    std::vector<ReportSortValue> m_values;
};
