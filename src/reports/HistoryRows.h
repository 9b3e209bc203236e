// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The History report: every event of the plan's stock history that passes the
// filter (a text found in the item's or the aisle's name, a range of days),
// newest first (among events of one day, the one recorded last first). Eight
// columns; totals of the shown rows; money spent and spoiled per month for a
// chart. The order is fixed: no Sort menu, no clickable headers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Date.h"
#include "reports/ReportRows.h"

namespace provisio {

class HistoryRows final : public ReportRows {
public:
    explicit HistoryRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

    // What a row says of an event whose foodstuff was deleted.
    static constexpr std::string_view kDeletedFoodstuff = "(deleted foodstuff)";

    // Shows only the events whose item or aisle name holds text (any case; empty:
    // every event) and whose day lies from from to to (a null date: no bound).
    void SetFilter(const std::string& text, const Date& from, const Date& to);
    const std::string& GetFilterText() const { return m_filterText; }
    const Date& GetFrom() const { return m_from; }
    const Date& GetTo() const { return m_to; }

    // The position in the stock history of the event a row shows.
    std::size_t GetEventIndex(std::size_t row) const;

    struct Totals {
        std::uint64_t m_spentCents = 0;    // Bought: quantity x price paid, where known
        std::uint64_t m_usedUnits = 0;     // Used: the quantities
        std::uint64_t m_spoiledCents = 0;  // Spoiled: the values
    };
    // Of the rows shown.
    const Totals& GetTotals() const { return m_totals; }
    // "Spent: $12.34   Used: 56 units   Spoiled: $7.89".
    std::string GetTotalsText() const;

    struct Month {
        int m_year = 0;
        int m_month = 0;  // 1..12
        std::uint64_t m_spentCents = 0;
        std::uint64_t m_spoiledCents = 0;
    };
    // The twelve months up to and including the month of today, oldest first, with
    // what the rows shown spent and threw away in each.
    std::vector<Month> GetMonths(const Date& today) const;

protected:
    void Build(std::vector<ReportRow>& rows) override;
    void BuildFoodstuff(const Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) override;
    // Positions in the history change with a deleted event: every change rebuilds.
    bool RowsStandAlone() const override { return false; }
    bool FollowsShownPriorities() const override { return false; }

private:
    std::string m_filterText;
    std::string m_foldedFilter;
    Date m_from;
    Date m_to;
    Totals m_totals;
    // Per built row: the day, the kind and the amount a chart needs.
    struct Amount {
        Date m_day;
        bool m_spoiled = false;
        std::uint64_t m_cents = 0;
    };
    std::vector<Amount> m_amounts;
};

}  // namespace provisio
