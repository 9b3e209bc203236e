// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/HistoryRows.h"

#include <algorithm>
#include <utility>

#include "document/PlanDocument.h"
#include "model/NameFolding.h"
#include "reports/ReportCells.h"
#include "reports/SpoilageForecast.h"

namespace provisio {

const ReportDefinition& HistoryRows::Definition()
{
    // The eight AddCell calls in Build follow these eight columns in order.
    static const ReportDefinition def{ReportWindowKind::History,
                                      {{"Date", ReportAlign::Left, 75, ReportCellKind::Date},
                                       {"Event", ReportAlign::Left, 60},
                                       {"Aisle", ReportAlign::Left, 100},
                                       {"Item", ReportAlign::Left, 150},
                                       {"Qty", ReportAlign::Center, 36},
                                       {"Unit", ReportAlign::Left, 50},
                                       {"Price", ReportAlign::Right, 60, ReportCellKind::Money},
                                       {"Value", ReportAlign::Right, 60, ReportCellKind::Money}},
                                      {},
                                      {},
                                      "History",
                                      false,
                                      "History.txt",
                                      "History",
                                      {"Date", "Event", "Aisle", "Item", "Qty", "Unit", "Price", "Value"},
                                      false};
    return def;
}

HistoryRows::HistoryRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    // Called from this constructor's body, so the Build override of HistoryRows is the one that
    // runs.
    Refill();
}

void HistoryRows::SetFilter(const std::string& text, const Date& from, const Date& to)
{
    m_filterText = text;
    // The typed text is kept as it is; matching uses this trimmed, folded copy.
    m_foldedFilter = FoldName(TrimBlanks(text));
    // Only the day is kept, and an invalid date becomes null, meaning no bound on that side.
    // Events sit at midnight, so an event on the To day itself still passes.
    m_from = from.IsValid() ? from.DatePart() : Date::Null();
    m_to = to.IsValid() ? to.DatePart() : Date::Null();
    Refill();
}

std::size_t HistoryRows::GetEventIndex(std::size_t row) const
{
    // m_place.m_purchase holds the negated event index: event 7 is stored as -7 and comes back as
    // 7.
    return static_cast<std::size_t>(-static_cast<std::int64_t>(PlaceOf(row).m_purchase));
}

std::string HistoryRows::GetTotalsText() const
{
    return "Spent: " + ReportDollarText(m_totals.m_spentCents) + "   Used: " + ReportCountText(m_totals.m_usedUnits) +
           " units   Spoiled: " + ReportDollarText(m_totals.m_spoiledCents);
}

std::vector<HistoryRows::Month> HistoryRows::GetMonths(const Date& today) const
{
    // Twelve slots, oldest first, ending with today's month: for March 1999, slot 11 is March 1999
    // and slot 0 is April 1998.
    std::vector<Month> months(12);
    int year = today.Year();
    int month = today.Month();
    for (int i = 11; i >= 0; --i) {
        months[static_cast<std::size_t>(i)].m_year = year;
        months[static_cast<std::size_t>(i)].m_month = month;
        if (--month == 0) {
            month = 12;
            --year;
        }
    }
    for (const Amount& a : m_amounts) {
        const int y = a.m_day.Year();
        const int m = a.m_day.Month();
        // Months since the first slot: January 1999 counted from April 1998 is 12 + (1 - 4) = 9.
        // Amounts before or after the window are skipped.
        const int offset = (y - months.front().m_year) * 12 + (m - months.front().m_month);
        if (offset < 0 || offset >= 12)
            continue;
        Month& slot = months[static_cast<std::size_t>(offset)];
        (a.m_spoiled ? slot.m_spoiledCents : slot.m_spentCents) += a.m_cents;
    }
    return months;
}

// Left empty: the rows come from the history's events in Build, which does not go through
// ReportRows::Build.
void HistoryRows::BuildFoodstuff(const Aisle&, const Foodstuff&, std::vector<ReportRow>&) {}

void HistoryRows::Build(std::vector<ReportRow>& rows)
{
    // Reset so that the totals and the amounts for GetMonths describe only the rows of this build.
    m_totals = Totals();
    m_amounts.clear();
    const std::vector<StockEvent>& events = m_doc.GetStockHistory().Events();
    const Market& market = m_doc.GetMarket();
    // Built in display order (newest day first, of one day the event recorded last
    // first), so that the sort after finds them in order: sorting a hundred
    // thousand rows scattered in memory costs more than building them.
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    order.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i)
        order.emplace_back(SpoilageForecast::DayNumber(events[i].m_date), i);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        // The later day comes first; on the same day, the larger index, recorded later, comes
        // first.
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    rows.reserve(events.size());
    for (const auto& [day, i] : order) {
        const StockEvent& e = events[i];
        // The date filter runs before the lookups, so a skipped event costs no further work.
        if ((m_from.IsValid() && e.m_date < m_from) || (m_to.IsValid() && m_to < e.m_date))
            continue;
        // An event whose foodstuff is gone still gets a row, with an empty aisle and
        // kDeletedFoodstuff as the item.
        const Aisle* pAisle = market.FindAisleOfFoodstuff(e.m_foodstuffId);
        const Foodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(e.m_foodstuffId) : nullptr;
        const std::string_view aisle = pFood != nullptr ? std::string_view(pAisle->m_name) : std::string_view();
        const std::string_view item = pFood != nullptr ? std::string_view(pFood->m_name) : kDeletedFoodstuff;
        // The filter matches anywhere in the item or the aisle name, both compared folded.
        if (!m_foldedFilter.empty() && FoldName(item).find(m_foldedFilter) == std::string::npos &&
            FoldName(aisle).find(m_foldedFilter) == std::string::npos)
            continue;
        std::string price;
        std::string value;
        Amount amount{e.m_date, false, 0};
        bool hasAmount = false;
        switch (e.m_kind) {
        case StockEventKind::Bought:
            if (e.m_cents) {
                // Multiplied in 64 bits so a large price times quantity cannot wrap: 250 cents for
                // each of 4 units makes 1000 cents.
                amount.m_cents = static_cast<std::uint64_t>(*e.m_cents) * e.m_quantity;
                price = ReportDollarText(*e.m_cents);
                value = ReportDollarText(amount.m_cents);
                m_totals.m_spentCents += amount.m_cents;
                hasAmount = true;
            }
            break;
        // Used adds units only; it has no amount, so it never reaches m_amounts.
        case StockEventKind::Used: m_totals.m_usedUnits += e.m_quantity; break;
        case StockEventKind::Spoiled:
            if (e.m_cents) {
                // A spoiled event's cents are already the whole value, so they are not multiplied
                // by the quantity.
                amount.m_cents = *e.m_cents;
                amount.m_spoiled = true;
                value = ReportDollarText(amount.m_cents);
                m_totals.m_spoiledCents += amount.m_cents;
                hasAmount = true;
            }
            break;
        }
        // Only priced events enter m_amounts; because the filters ran first, GetMonths follows the
        // same filter as the list.
        if (hasAmount)
            m_amounts.push_back(amount);
        ReportRow row;
        row.m_id = e.m_foodstuffId;
        // A deleted foodstuff gets priority 0.
        row.m_priority = pFood != nullptr ? pFood->m_priority : 0;
        // Newest first; of one day, the event recorded last first.
        row.m_place = {-day, 0, 0, -static_cast<std::int32_t>(i)};
        row.ReserveText(64);
        row.AddCell(ReportShortDateText(e.m_date));
        row.AddCell(StockEventName(e.m_kind));
        row.AddCell(aisle);
        row.AddCell(item);
        row.AddCell(ReportCountText(e.m_quantity));
        row.AddCell(pFood != nullptr ? std::string_view(pFood->m_unit) : std::string_view());
        row.AddCell(price);
        row.AddCell(value);
        rows.push_back(std::move(row));
    }
}

}  // namespace provisio
