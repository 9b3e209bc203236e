// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ForecastRows.h"

#include <algorithm>
#include <utility>

#include "document/PlanDocument.h"
#include "reports/ReportCells.h"
#include "reports/SpoilageForecast.h"

namespace provisio {

const ReportDefinition& ForecastRows::Definition()
{
    // Built once on the first call and shared by every ForecastRows; the nine AddCell calls in
    // BuildFoodstuff follow these nine columns in order.
    static const ReportDefinition def{
        ReportWindowKind::Forecast,
        {{"Expiration", ReportAlign::Left, 75, ReportCellKind::Date},
         {"Aisle", ReportAlign::Left, 100},
         {"Item", ReportAlign::Left, 150},
         {"Unit", ReportAlign::Left, 50},
         {"Qty", ReportAlign::Center, 36},
         {"Spoils", ReportAlign::Center, 45},
         {"Value", ReportAlign::Right, 60, ReportCellKind::Money},
         {"Purchased", ReportAlign::Left, 75, ReportCellKind::Date},
         {"Life", ReportAlign::Right, 50, ReportCellKind::ShelfLife}},
        {},
        {},
        "Spoilage Forecast",
        false,
        "Spoilage Forecast.txt",
        "Spoilage Forecast",
        {"Expiration", "Aisle", "Item", "Unit", "Qty", "Spoils", "Value", "Purchased", "Life"},
        false};
    return def;
}

ForecastRows::ForecastRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    // Called from this constructor's body, where the object is already a ForecastRows, so the
    // Build and BuildFoodstuff overrides are the ones that run.
    Refill();
}

std::uint64_t ForecastRows::GetTotalValue() const
{
    // Recomputed from the document on each call with the same as-eaten choice as the rows, not
    // summed from them.
    return SpoilageForecast::TotalValue(m_doc, m_asEaten);
}

std::string ForecastRows::GetHeadline() const
{
    return "If you lived on your storage from today, eating what expires first, this would spoil: " +
           ReportDollarText(GetTotalValue());
}

std::string ForecastRows::GetExportNote() const
{
    return "Would spoil: " + ReportDollarText(GetTotalValue());
}

void ForecastRows::SetAsEaten(bool bAsEaten)
{
    m_asEaten = bAsEaten;
    // Rebuilds so that the rows and the total follow the new mode.
    Refill();
}

void ForecastRows::BuildFoodstuff(const Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows)
{
    // A foodstuff of a hidden priority yields no rows.
    if (!m_doc.IsShown(food.m_priority))
        return;
    std::int32_t nEaten = 0;
    double use = SpoilageForecast::DailyUse(m_doc, food);
    if (m_asEaten) {
        const auto it = m_eaten.find(food.m_id);
        // As eaten, a foodstuff with no entry in m_eaten counts as eating nothing per day.
        use = it != m_eaten.end() ? it->second : 0.0;
    }
    for (const SpoiledPurchase& s : SpoilageForecast::OfFoodstuff(m_doc, food, m_today, use)) {
        ReportRow row;
        row.m_id = food.m_id;
        row.m_priority = food.m_priority;
        // Placed by expiration day, aisle, foodstuff, then nEaten, which numbers this foodstuff's
        // rows 0, 1, 2 in the order OfFoodstuff yields them; two purchases spoiling on the same
        // day thus keep their eating order.
        row.m_place = {s.m_day, aisle.m_id, food.m_id, nEaten++};
        row.AddCell(ReportShortDateText(s.m_expires));
        row.AddCell(aisle.m_name);
        row.AddCell(food.m_name);
        row.AddCell(food.m_unit);
        row.AddCell(ReportCountText(s.m_quantity));
        row.AddCell(ReportCountText(s.m_spoiled));
        row.AddCell(ReportDollarText(s.m_value));
        row.AddCell(ReportShortDateText(s.m_purchased));
        row.AddCell(ReportShelfLifeText(food.m_shelfLife));
        rows.push_back(std::move(row));
    }
}

void ForecastRows::Build(std::vector<ReportRow>& rows)
{
    // One day for every foodstuff, even when midnight passes during the build.
    m_today = SpoilageForecast::Today();
    // When not as eaten the map is replaced by an empty one, so uses from an earlier build do not
    // linger.
    m_eaten =
        m_asEaten ? SpoilageForecast::DailyUseAsEaten(m_doc, m_today) : std::unordered_map<std::int32_t, double>();
    // m_today and m_eaten are set before the base Build, so the rows it builds all read the same
    // day and uses.
    ReportRows::Build(rows);
}

}  // namespace provisio
