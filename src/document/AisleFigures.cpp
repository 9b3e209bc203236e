// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/AisleFigures.h"

#include "document/PlanDocument.h"

namespace provisio {

void AisleFigures::Add(const PlanDocument& doc, const Aisle& aisle, std::uint64_t& percentSum)
{
    for (const auto& pFood : aisle.Foodstuffs()) {
        // Foodstuffs whose priority is hidden count toward none of the figures.
        if (!doc.IsShown(pFood->m_priority))
            continue;
        const FoodstuffFigures fig = doc.GetFoodstuffFigures(pFood->m_id);
        // A required of 0 is skipped before the division, so it never divides by zero.
        if (fig.m_required == 0)
            continue;
        ++m_counted;
        // The percent is truncated. For example, have 3 of 4 gives 75, and have 5 of 4 gives 125.
        percentSum += fig.m_have * 100 / fig.m_required;
        m_lackingValue += fig.m_lackingValue;
    }
}

AisleFigures AisleFigures::Of(const PlanDocument& doc, const Aisle& aisle)
{
    AisleFigures figures;
    std::uint64_t percentSum = 0;
    figures.Add(doc, aisle, percentSum);
    if (figures.m_counted != 0)
        figures.m_percent = percentSum / figures.m_counted;
    return figures;
}

AisleFigures AisleFigures::OfWholePlan(const PlanDocument& doc)
{
    AisleFigures figures;
    std::uint64_t percentSum = 0;
    for (const auto& pAisle : doc.GetMarket().Aisles())
        figures.Add(doc, *pAisle, percentSum);
    if (figures.m_counted != 0)
        figures.m_percent = percentSum / figures.m_counted;
    return figures;
}

}  // namespace provisio
