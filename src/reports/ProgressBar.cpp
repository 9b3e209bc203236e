// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ProgressBar.h"

#include <algorithm>

#include "document/PlanDocument.h"
#include "reports/ReportCells.h"

std::string ProgressBar::GetLabel() const {
    return m_strName + "  " + ReportCountText(m_figures.m_nPercent) + " %  " +
           ReportDollarText(m_figures.m_nLackingValue) + " lacking";
}

std::vector<ProgressBar> ProgressBar::Collect(const PlanDocument& doc) {
    std::vector<ProgressBar> bars;
    bars.push_back({"Whole plan", kWholePlan, AisleFigures::OfWholePlan(doc)});
    for (const auto& pAisle : doc.GetMarket().Aisles()) {
        if (pAisle->m_nID == 0) continue;  // the top level is no aisle
        const AisleFigures figures = AisleFigures::Of(doc, *pAisle);
        if (figures.m_nCounted == 0) continue;
        bars.push_back({pAisle->m_strName, pAisle->m_nID, figures});
    }
    std::sort(bars.begin() + 1, bars.end(), [](const ProgressBar& a, const ProgressBar& b) {
        if (const int c = a.m_strName.compare(b.m_strName); c != 0) return c < 0;
        return a.m_nAisleID < b.m_nAisleID;
    });
    return bars;
}
