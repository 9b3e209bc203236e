// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/AisleFigures.h"

#include "document/PvoDoc.h"

void CAisleFigures::Add(const CPvoDoc& doc, const CAisle& aisle, std::uint64_t& percentSum) {
    for (const auto& pFood : aisle.Foodstuffs()) {
        if (!doc.IsShown(pFood->m_nPriority)) continue;
        const CFoodstuffFigures fig = doc.GetFoodstuffFigures(pFood->m_nID);
        if (fig.m_nRequired == 0) continue;
        ++m_nCounted;
        percentSum += fig.m_nHave * 100 / fig.m_nRequired;
        m_nLackingValue += fig.m_nLackingValue;
    }
}

CAisleFigures CAisleFigures::Of(const CPvoDoc& doc, const CAisle& aisle) {
    CAisleFigures figures;
    std::uint64_t percentSum = 0;
    figures.Add(doc, aisle, percentSum);
    if (figures.m_nCounted != 0) figures.m_nPercent = percentSum / figures.m_nCounted;
    return figures;
}

CAisleFigures CAisleFigures::OfWholePlan(const CPvoDoc& doc) {
    CAisleFigures figures;
    std::uint64_t percentSum = 0;
    for (const auto& pAisle : doc.GetMarket().Aisles()) figures.Add(doc, *pAisle, percentSum);
    if (figures.m_nCounted != 0) figures.m_nPercent = percentSum / figures.m_nCounted;
    return figures;
}
