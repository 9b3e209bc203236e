// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spoilage Forecast: every purchase of a shown foodstuff that would expire
// before it is eaten if the household lived on its storage from today (see
// SpoilageForecast), earliest expiration first. The order is fixed: no Sort menu,
// no clickable headers, no "Sorted: " text. Nine columns; the window shows
// GetHeadline() above the list and the export a "Would spoil: " row.

#include <cstdint>
#include <string>
#include <vector>

#include "reports/ReportRows.h"

class CAisle;
class CFoodstuff;

class ReportForecastRows final : public ReportRows {
public:
    explicit ReportForecastRows(const CPvoDoc& doc);

    static const ReportDefinition& Definition();

    // The value in cents of everything listed.
    std::uint64_t GetTotalValue() const;
    // "If you lived on your storage from today, eating what expires first, this would
    // spoil: $12.34".
    std::string GetHeadline() const;
    std::string GetExportNote() const override;

    // The rows of one foodstuff in the order its purchases would be eaten, each with
    // its expiration's day number in dayOut (same index); nothing for a foodstuff
    // without a pantry record.
    static std::vector<ReportRow> RowsOf(const CPvoDoc& doc, const CAisle& aisle, const CFoodstuff& food,
                                         std::int64_t today, std::vector<std::int64_t>& dayOut);

protected:
    void Build(std::vector<ReportRow>& rows) const override;
};
