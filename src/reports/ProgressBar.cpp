// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ProgressBar.h"

#include <algorithm>

#include "document/PlanDocument.h"
#include "reports/ReportCells.h"

namespace provisio {

std::string ProgressBar::GetLabel() const
{
    return m_name + "  " + ReportCountText(m_figures.m_percent) + " %  " + ReportDollarText(m_figures.m_lackingValue) +
           " lacking";
}

std::vector<ProgressBar> ProgressBar::Collect(const PlanDocument& doc)
{
    std::vector<ProgressBar> bars;
    // The whole-plan bar goes in first, and the sort below starts after it, so it always stays
    // first.
    bars.push_back({"Whole plan", kWholePlan, AisleFigures::OfWholePlan(doc)});
    for (const auto& pAisle : doc.GetMarket().Aisles()) {
        if (pAisle->m_id == 0)
            continue;  // the top level is no aisle
        const AisleFigures figures = AisleFigures::Of(doc, *pAisle);
        // An aisle that counts no foodstuff gets no bar.
        if (figures.m_counted == 0)
            continue;
        bars.push_back({pAisle->m_name, pAisle->m_id, figures});
    }
    // std::string::compare orders byte by byte. Equal names fall back to the id, so two aisles
    // both named "Grains" with ids 7 and 3 come out 3 first.
    std::sort(bars.begin() + 1, bars.end(), [](const ProgressBar& a, const ProgressBar& b) {
        if (const int c = a.m_name.compare(b.m_name); c != 0)
            return c < 0;
        return a.m_aisleId < b.m_aisleId;
    });
    return bars;
}

}  // namespace provisio
