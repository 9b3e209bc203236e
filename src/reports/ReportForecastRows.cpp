// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportForecastRows.h"

#include <algorithm>
#include <utility>

#include "document/PvoDoc.h"
#include "reports/ReportCells.h"
#include "reports/SpoilageForecast.h"

const ReportDefinition& ReportForecastRows::Definition() {
    // Built once on the first call and shared by every instance. The empty key names and Sort menu
    // make the order fixed, the false footer flag leaves the page footer empty, and the last false
    // gives the export a short date. The nine columns match the nine export headers and the nine
    // cells RowsOf writes.
    static const ReportDefinition def{ReportWindowKind::Forecast,
                                      {{"Expiration", ReportAlign::Left, 75},
                                       {"Aisle", ReportAlign::Left, 100},
                                       {"Item", ReportAlign::Left, 150},
                                       {"Unit", ReportAlign::Left, 50},
                                       {"Qty", ReportAlign::Center, 36},
                                       {"Spoils", ReportAlign::Center, 45},
                                       {"Value", ReportAlign::Right, 60},
                                       {"Purchased", ReportAlign::Left, 75},
                                       {"Life", ReportAlign::Right, 50}},
                                      {},
                                      {},
                                      "Spoilage Forecast",
                                      false,
                                      "Spoilage Forecast.txt",
                                      "Spoilage Forecast",
                                      {"Expiration", "Aisle", "Item", "Unit", "Qty", "Spoils", "Value", "Purchased",
                                       "Life"},
                                      false};
    return def;
}

// Refill runs here, so a new object already holds its ordered rows.
ReportForecastRows::ReportForecastRows(const CPvoDoc& doc) : ReportRows(doc, Definition()) { Refill(); }

// Recomputed from the document on each call, not summed from the built rows.
std::uint64_t ReportForecastRows::GetTotalValue() const { return SpoilageForecast::TotalValue(m_doc); }

std::string ReportForecastRows::GetHeadline() const {
    return "If you lived on your storage from today, eating what expires first, this would spoil: " +
           ReportDollarText(GetTotalValue());
}

// The export note uses the same recomputed total as the headline.
std::string ReportForecastRows::GetExportNote() const { return "Would spoil: " + ReportDollarText(GetTotalValue()); }

std::vector<ReportRow> ReportForecastRows::RowsOf(const CPvoDoc& doc, const CAisle& aisle, const CFoodstuff& food,
                                                  std::int64_t today, std::vector<std::int64_t>& dayOut) {
    std::vector<ReportRow> rows;
    // Cleared so that dayOut[i] belongs to the i-th returned row, even when the caller reuses one
    // vector for many foodstuffs.
    dayOut.clear();
    for (const SpoiledPurchase& s : SpoilageForecast::OfFoodstuff(doc, food, today)) {
        ReportRow row;
        row.m_nID = food.m_nID;
        // One cell per column of Definition(), in the same order.
        row.m_cells = {ReportShortDateText(s.m_dtExpires),
                       aisle.m_strName,
                       food.m_strName,
                       food.m_strUnit,
                       ReportCountText(s.m_nQuantity),
                       ReportCountText(s.m_nSpoiled),
                       ReportDollarText(s.m_nValue),
                       ReportShortDateText(s.m_dtPurchased),
                       ReportShelfLifeText(food.m_nShelfLife)};
        rows.push_back(std::move(row));
        dayOut.push_back(s.m_nDay);
    }
    return rows;
}

void ReportForecastRows::Build(std::vector<ReportRow>& rows) const {
    // Collected in catalog order, then ordered by expiration day; rows of the same
    // day keep the order they were collected in.
    struct Keyed {
        std::int64_t day;
        ReportRow row;
    };
    std::vector<Keyed> entries;
    // Read once, so every foodstuff is forecast against the same day even if the build runs past
    // midnight.
    const std::int64_t today = SpoilageForecast::Today();
    std::vector<std::int64_t> days;
    for (const auto& pAisle : m_doc.GetMarket().Aisles()) {
        for (const auto& pFood : pAisle->Foodstuffs()) {
            if (!m_doc.IsShown(pFood->m_nPriority)) continue;
            std::vector<ReportRow> foodRows = RowsOf(m_doc, *pAisle, *pFood, today, days);
            // days[i] pairs with foodRows[i] because RowsOf pushes both in the same iteration.
            for (std::size_t i = 0; i < foodRows.size(); ++i) entries.push_back({days[i], std::move(foodRows[i])});
        }
    }
    // For example, two rows expiring on the same day, one from the first aisle and one from the
    // second, keep the first aisle's row ahead.
    std::stable_sort(entries.begin(), entries.end(), [](const Keyed& a, const Keyed& b) { return a.day < b.day; });
    // Rows are appended after anything rows already holds, and the reserve lets the moves allocate
    // once.
    rows.reserve(rows.size() + entries.size());
    for (Keyed& k : entries) rows.push_back(std::move(k.row));
}
