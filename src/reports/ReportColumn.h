// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One column of a report list: its header, how its cells are aligned, its width
// in screen pixels and what its cells hold. A list view inserts these as they are;
// the printout scales the widths to the page.

#include <string_view>

namespace provisio {

enum class ReportAlign { Left, Center, Right };

// What a column's cells hold, so that a window can show a date, an amount or a
// number in the user's locale while the export keeps the cell's own text.
enum class ReportCellKind {
    Text,       // the plan's words, counts and percentages: shown as they are
    Money,      // "$12.50"
    Date,       // "3/5/1999"
    ShelfLife,  // "18 M", "2 Y"
    Factor,     // "2.75"
    Priority,   // "Survival", "Standard", "Luxury"
};

struct ReportColumn {
    std::string_view m_header;
    ReportAlign m_align;
    int m_width;
    ReportCellKind m_kind = ReportCellKind::Text;
};

}  // namespace provisio
