// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ProgressRows.h"

#include <utility>

#include "reports/ReportCells.h"

namespace provisio {

const ReportDefinition& ProgressRows::Definition()
{
    // There are four fixed columns and no sort choices, so the rows keep the order Collect gives
    // them.
    static const ReportDefinition def{ReportWindowKind::Progress,
                                      {{"Aisle", ReportAlign::Left, 150},
                                       {"Counted", ReportAlign::Center, 60},
                                       {"%", ReportAlign::Center, 45},
                                       {"Lacking", ReportAlign::Right, 80, ReportCellKind::Money}},
                                      {},
                                      {},
                                      "Progress Report",
                                      false,
                                      "Progress.txt",
                                      "Progress",
                                      {"Aisle", "Counted", "%", "Lacking"},
                                      false};
    return def;
}

ProgressRows::ProgressRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    Refill();
}

void ProgressRows::Build(std::vector<ReportRow>& rows)
{
    // The bars are kept before the rows are made from them, so GetBars and the table describe the
    // same figures.
    m_bars = ProgressBar::Collect(m_doc);
    for (const ProgressBar& bar : m_bars) {
        ReportRow row;
        // The row's id is the aisle's id, or -1 for the whole-plan row.
        row.m_id = bar.m_aisleId;
        row.AddCell(bar.m_name);
        row.AddCell(ReportCountText(bar.m_figures.m_counted));
        // The percent is written uncapped, unlike the bar length: 130 reads as 130 here while the
        // bar stops at 100.
        row.AddCell(ReportCountText(bar.m_figures.m_percent));
        row.AddCell(ReportDollarText(bar.m_figures.m_lackingValue));
        rows.push_back(std::move(row));
    }
}

}  // namespace provisio
