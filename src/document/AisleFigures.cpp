// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/AisleFigures.h"

#include "document/PlanDocument.h"

void AisleFigures::Add(const PlanDocument& doc, const Aisle& aisle, std::uint64_t& percentSum) {
    for (const auto& pFood : aisle.Foodstuffs()) {
        if (!doc.IsShown(pFood->m_nPriority)) continue;
        const FoodstuffFigures fig = doc.GetFoodstuffFigures(pFood->m_nID);
        if (fig.m_nRequired == 0) continue;
        ++m_nCounted;
        percentSum += fig.m_nHave * 100 / fig.m_nRequired;
        m_nLackingValue += fig.m_nLackingValue;
    }
}

AisleFigures AisleFigures::Of(const PlanDocument& doc, const Aisle& aisle) {
    AisleFigures figures;
    std::uint64_t percentSum = 0;
    figures.Add(doc, aisle, percentSum);
    if (figures.m_nCounted != 0) figures.m_nPercent = percentSum / figures.m_nCounted;
    return figures;
}

AisleFigures AisleFigures::OfWholePlan(const PlanDocument& doc) {
    AisleFigures figures;
    std::uint64_t percentSum = 0;
    for (const auto& pAisle : doc.GetMarket().Aisles()) figures.Add(doc, *pAisle, percentSum);
    if (figures.m_nCounted != 0) figures.m_nPercent = percentSum / figures.m_nCounted;
    return figures;
}
