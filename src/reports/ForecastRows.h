// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spoilage Forecast: every purchase of a shown foodstuff that would expire
// before it is eaten if the household lived on its storage from today (see
// SpoilageForecast), earliest expiration first. The order is fixed: no Sort menu,
// no clickable headers, no "Sorted: " text. Nine columns; the window shows
// GetHeadline() above the list and the export a "Would spoil: " row.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "reports/ReportRows.h"

namespace provisio {

class Aisle;
class Foodstuff;

class ForecastRows final : public ReportRows {
public:
    explicit ForecastRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

    // The value in cents of everything listed.
    std::uint64_t GetTotalValue() const;
    // "If you lived on your storage from today, eating what expires first, this would
    // spoil: $12.34".
    std::string GetHeadline() const;
    std::string GetExportNote() const override;

    // Daily use as the plan gives it (false, as the report opens) or as the
    // history says the household ate in the last months (true); rebuilds the rows.
    void SetAsEaten(bool bAsEaten);
    bool IsAsEaten() const { return m_asEaten; }

protected:
    // The rows of one shown foodstuff in the order its purchases would be eaten, each
    // placed by its expiration day first, so that the rows of all foodstuffs come out
    // earliest expiration first and, on the same day, in catalog order.
    void BuildFoodstuff(const Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) override;
    void Build(std::vector<ReportRow>& rows) override;
    // As eaten, one foodstuff's use follows every other's events: a change rebuilds all.
    bool RowsStandAlone() const override { return !m_asEaten; }

private:
    // The day the rows were last built for; a new day rebuilds them all.
    std::int64_t m_today = 0;
    bool m_asEaten = false;
    std::unordered_map<std::int32_t, double> m_eaten;  // as of m_today
};

}  // namespace provisio
