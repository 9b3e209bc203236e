// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress chart's figures as a table, one row per bar in the chart's order
// ("Whole plan" first): Aisle, Counted, % (not capped) and Lacking. The chart window
// exports it and provisio-cli writes it; the order is fixed. A row's id is the
// aisle's (ProgressBar::kWholePlan for the first).

#include <vector>

#include "reports/ProgressBar.h"
#include "reports/ReportRows.h"

namespace provisio {

class ProgressRows final : public ReportRows {
public:
    explicit ProgressRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

    // The bars the rows were last built from.
    const std::vector<ProgressBar>& GetBars() const { return m_bars; }

protected:
    void Build(std::vector<ReportRow>& rows) override;
    // A bar sums the figures of every foodstuff of its aisle and the first bar those
    // of the whole plan, so no row belongs to one foodstuff alone.
    void BuildFoodstuff(const Aisle&, const Foodstuff&, std::vector<ReportRow>&) override {}
    bool CanRebuildOneFoodstuff() const override { return false; }

private:
    // Kept with the rows so that the chart draws exactly what the table says.
    std::vector<ProgressBar> m_bars;
};

}  // namespace provisio
