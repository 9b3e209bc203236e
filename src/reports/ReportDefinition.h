// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything fixed about one kind of report: its columns, the names of its sort
// keys, its Sort menu, and the texts of its printout and its export file. The four
// definitions live in the report rows classes; nothing here depends on a plan.

#include <string_view>
#include <vector>

#include "document/ReportWindowKind.h"
#include "reports/ReportColumn.h"
#include "reports/ReportSortMenuItem.h"

namespace provisio {

struct ReportDefinition {
    ReportWindowKind m_kind;
    // The list's columns in order; a sortable report's key code n is column n.
    std::vector<ReportColumn> m_columns;
    // Key names as the "Sorted: " text spells them, by key code. Empty: the report
    // has a fixed order (no Sort menu, no clickable headers, no "Sorted: " text).
    std::vector<std::string_view> m_keyNames;
    std::vector<ReportSortMenuItem> m_sortMenu;
    // Printed centred at the top of every page ("Inventory Report").
    std::string_view m_printTitle;
    // Whether the page footer shows "Sorted: " and the key names (else it is empty).
    bool m_footerShowsSort;
    // The file name the export proposes ("Pantry List.txt").
    std::string_view m_exportFileName;
    // The export's first cell ("Pantry List").
    std::string_view m_exportTitle;
    // The export's header row; it may differ from the list's headers.
    std::vector<std::string_view> m_exportHeaders;
    // The export's date row: "March 5, 1999" when true, else "3/5/1999".
    bool m_longExportDate;
};

}  // namespace provisio
