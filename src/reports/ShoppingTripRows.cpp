// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ShoppingTripRows.h"

#include <algorithm>
#include <limits>

#include "document/PlanDocument.h"
#include "model/Money.h"
#include "model/ShelfLife.h"
#include "reports/ReportCells.h"
#include "reports/ShoppingTrip.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

// Every dollar amount of the summary, the export note and the closing row goes through here, so
// all of them are written alike.
std::string DollarText(std::uint64_t cents)
{
    return ReportDollarText(cents);
}

// Only edited quantities can make the listed costs exceed the budget, and then
// without bound: the sum stops at the top of the range rather than wrap round.
std::uint64_t AddCapped(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

}  // namespace

// Built on the first call and shared by every instance. The nine columns follow the Key order. The
// key-name list has ten entries: empty names for Bought and Total, and a tenth, "Trip Order", that
// no column shows and that each row's last sort value feeds.
const ReportDefinition& ShoppingTripRows::Definition()
{
    static const ReportDefinition def{
        ReportWindowKind::ShoppingTrip,
        {{"Bought", ReportAlign::Center, 44},
         {"Aisle", ReportAlign::Left, 65},
         {"Item", ReportAlign::Left, 150},
         {"Qty", ReportAlign::Center, 36},
         {"Unit", ReportAlign::Left, 50},
         {"Cost", ReportAlign::Right, 60, ReportCellKind::Money},
         {"Total", ReportAlign::Right, 60, ReportCellKind::Money},
         {"Vendor", ReportAlign::Left, 100},
         {"Priority", ReportAlign::Left, 60, ReportCellKind::Priority}},
        {"", "Aisle", "Item", "Quantity", "Unit", "Cost", "", "Vendor", "Priority", "Trip Order"},
        {{"by Trip Order", "Sort in the order of the trip: most important and least complete first.", {TripOrder}},
         {"by Vendor, Aisle, Item", "Sort by Vendor, then by Aisle and then by Item.", {Vendor, Aisle, Item}},
         {"by Aisle, Item", "Sort by Aisle, then by Item.", {Aisle, Item}}},
        "Shopping Trip",
        false,
        "Shopping Trip.txt",
        "Shopping Trip",
        {"Aisle", "Item", "Qty", "Unit", "Cost", "Total", "Vendor", "Priority"},
        false};
    return def;
}

ShoppingTripRows::ShoppingTripRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    // Sort option 0 of the definition is "by Trip Order", so the report opens in the trip's own
    // order.
    SortBy(0);
    // m_followsPlan starts true, so this first fill takes the plan's budget in Build.
    Refill();
}

std::string ShoppingTripRows::GetAmountText() const
{
    return Money::FromCents(m_budget).Format(Money::Style::Dollar);
}

std::string ShoppingTripRows::GetAmountEditText() const
{
    return Money::FromCents(m_budget).Format(Money::Style::Plain);
}

// Text that reads as the current budget changes nothing and returns false. An amount equal to the
// plan's budget therefore leaves m_followsPlan as it was.
bool ShoppingTripRows::EnterAmount(std::string_view text)
{
    const std::uint64_t cents = Money::FromText(text).StoredCents();
    if (cents == m_budget)
        return false;
    SetBudget(cents);
    return true;
}

// Any budget set here, even one equal to the plan's, stops Build from replacing m_budget with
// PlanBudget until UsePlanBudget is called.
void ShoppingTripRows::SetBudget(std::uint64_t cents)
{
    m_budget = cents;
    m_followsPlan = false;
    Refill();
}

// m_budget is not set here. The rebuild's Build reads PlanBudget into it because the flag is now
// true.
void ShoppingTripRows::UsePlanBudget()
{
    m_followsPlan = true;
    Refill();
}

// m_spent is the running total OnRowsOrdered left, so edited quantities count. For example, 4200
// spent of 4000 ends with 200 over, and 3850 spent of 4000 ends with 150 left.
std::string ShoppingTripRows::GetSummaryText() const
{
    std::string text =
        std::to_string(GetRowCount()) + " items for " + DollarText(m_spent) + " of " + DollarText(m_budget) + "; ";
    if (GetOver() > 0)
        return text + DollarText(GetOver()) + " over.";
    return text + DollarText(GetLeft()) + " left.";
}

// Null past the last row and for a row whose id m_listed lacks. Each Build replaces m_listed
// whole, so the pointer is good only until the next rebuild.
const ShoppingTripRows::Listed* ShoppingTripRows::ListedAt(std::size_t row) const
{
    if (row >= GetRowCount())
        return nullptr;
    const auto it = m_listed.find(GetRowId(row));
    return it == m_listed.end() ? nullptr : &it->second;
}

// Ticks are kept by foodstuff id, not by row, so a tick follows its foodstuff when a re-sort moves
// it.
bool ShoppingTripRows::IsTicked(std::size_t row) const
{
    return row < GetRowCount() && m_ticked.contains(GetRowId(row));
}

// No rebuild here: a tick changes no quantity or total, only the ticked count and cost.
void ShoppingTripRows::SetTicked(std::size_t row, bool ticked)
{
    if (row >= GetRowCount())
        return;
    if (ticked)
        m_ticked.insert(GetRowId(row));
    else
        m_ticked.erase(GetRowId(row));
}

// 0 for a row out of range, which no edit can satisfy, since SetEditedQuantity needs at least 1.
std::uint64_t ShoppingTripRows::GetLacking(std::size_t row) const
{
    const Listed* pListed = ListedAt(row);
    return pListed ? pListed->m_lacking : 0;
}

// For example, lacking 5 accepts "1" to "5" and refuses "0", "6" or text that does not read as a
// whole count. Build still lets Select choose every other foodstuff's quantity and only overrides
// this one. Because of that, the running total, and so m_spent, can pass the budget.
bool ShoppingTripRows::SetEditedQuantity(std::size_t row, std::string_view text)
{
    const Listed* pListed = ListedAt(row);
    const std::optional<std::uint32_t> quantity = ReadWholeCount(text);
    if (pListed == nullptr || !quantity || *quantity == 0 || *quantity > pListed->m_lacking)
        return false;
    m_edited[GetRowId(row)] = *quantity;
    Refill();
    return true;
}

// Only listed rows are counted, and Build has already dropped the ticks of foodstuffs that left
// the trip.
std::size_t ShoppingTripRows::GetTickedCount() const
{
    std::size_t count = 0;
    for (std::size_t row = 0; row < GetRowCount(); ++row)
        count += IsTicked(row) ? 1 : 0;
    return count;
}

// Uses the listed quantity, an edit included, and stops at the top of the range like the running
// total.
std::uint64_t ShoppingTripRows::GetTickedCost() const
{
    std::uint64_t cost = 0;
    for (std::size_t row = 0; row < GetRowCount(); ++row)
        if (IsTicked(row))
            cost = AddCapped(cost, ListedAt(row)->m_quantity * ListedAt(row)->m_unitCost);
    return cost;
}

// The rebuild returns edited rows to the quantities Select chooses.
void ShoppingTripRows::ClearMarks()
{
    m_ticked.clear();
    m_edited.clear();
    Refill();
}

// Purchases come in the current display order. A row whose foodstuff the market no longer finds is
// skipped.
std::vector<PlanEditor::NewPurchase> ShoppingTripRows::GetPurchases(const Date& dtPurchased, bool bEveryRow) const
{
    std::vector<PlanEditor::NewPurchase> purchases;
    const Market& market = m_doc.GetMarket();
    for (std::size_t row = 0; row < GetRowCount(); ++row) {
        if (!bEveryRow && !IsTicked(row))
            continue;
        const Foodstuff* pFood = market.FindFoodstuff(GetRowId(row));
        const Listed* pListed = ListedAt(row);
        if (pFood == nullptr || pListed == nullptr)
            continue;
        PlanEditor::NewPurchase purchase;
        purchase.foodstuffId = pFood->m_id;
        purchase.purchased = dtPurchased;
        // Never above the lacking quantity, which a 32-bit requirement bounds.
        purchase.quantity = static_cast<std::uint32_t>(pListed->m_quantity);
        // A shelf life of 0 means the purchase does not expire, so it gets a null date.
        purchase.expires = pFood->m_shelfLife == 0 ? Date::Null() : ExpirationAfter(dtPurchased, pFood->m_shelfLife);
        purchases.push_back(purchase);
    }
    return purchases;
}

std::string ShoppingTripRows::GetExportSortNote() const
{
    return "Budget: " + DollarText(m_budget);
}

// The same choice as the summary's ending: "Over" when the listed cost passes the budget,
// otherwise "Left", which is 0 when the budget is spent exactly.
std::string ShoppingTripRows::GetExportClosingRow() const
{
    if (GetOver() > 0)
        return "Over: " + DollarText(GetOver());
    return "Left: " + DollarText(GetLeft());
}

// rank counts only the lines that make a row. A line whose aisle or foodstuff is not found
// therefore leaves no gap in the Trip Order values.
void ShoppingTripRows::Build(std::vector<ReportRow>& rows)
{
    // The budget is read again at every build, so a plan change that rebuilds the report moves the
    // budget too.
    if (m_followsPlan)
        m_budget = ShoppingTrip::PlanBudget(m_doc);
    const ShoppingTrip trip = ShoppingTrip::Select(m_doc, m_doc.GetShownPriorities(), m_budget);
    const Market& market = m_doc.GetMarket();
    std::map<std::int32_t, Listed> listed;
    std::int64_t rank = 0;
    for (const ShoppingTripLine& line : trip.GetLines()) {
        const provisio::Aisle* pAisle = market.FindAisle(line.m_aisleId);
        const Foodstuff* pFood = pAisle ? pAisle->FindFoodstuff(line.m_id) : nullptr;
        if (pFood == nullptr)
            continue;
        Listed item{line.m_unitCost, line.m_lacking, line.m_quantity};
        if (const auto edit = m_edited.find(line.m_id); edit != m_edited.end())
            item.m_quantity = std::min(edit->second, line.m_lacking);
        const std::uint64_t cost = item.m_quantity * item.m_unitCost;
        listed[line.m_id] = item;

        ReportRow row;
        row.m_id = line.m_id;
        row.m_priority = line.m_priority;
        // The trip's order is where every row comes when no key tells rows apart.
        row.m_place = {rank, line.m_aisleId, line.m_id, 0};
        row.ReserveText(pAisle->m_name.size() + pFood->m_name.size() + pFood->m_unit.size() + pFood->m_vendor.size() +
                        64);
        // Bought gets a blank cell and a zero value because it is no key.
        row.AddCell("");
        row.AddValue(ReportSortValue::OfCount(0));
        row.AddCell(pAisle->m_name);
        row.AddCellTextValue();
        row.AddCell(pFood->m_name);
        row.AddCellTextValue();
        row.AddCell(ReportCountText(item.m_quantity));
        row.AddValue(ReportSortValue::OfCount(item.m_quantity));
        row.AddCell(pFood->m_unit);
        row.AddCellTextValue();
        row.AddCell(DollarText(cost));
        row.AddValue(ReportSortValue::OfCount(cost));
        row.AddCell("");  // the running total, once the order is known
        row.AddValue(ReportSortValue::OfCount(0));
        row.AddCell(pFood->m_vendor);
        row.AddCellTextValue();
        row.AddCell(ReportPriorityText(line.m_priority));
        row.AddValue(ReportSortValue::OfSigned(line.m_priority));
        // This tenth value, past the nine cells, is the one the TripOrder key sorts on.
        row.AddValue(ReportSortValue::OfCount(static_cast<std::uint64_t>(rank)));
        rows.push_back(std::move(row));
        ++rank;
    }
    // The old m_listed is replaced whole, so a foodstuff that left the trip leaves the map here.
    // The ticks and edits below are then pruned against the new map.
    m_listed = std::move(listed);
    // Marks go with foodstuffs that leave the trip.
    std::erase_if(m_ticked, [this](std::int32_t id) { return !m_listed.contains(id); });
    std::erase_if(m_edited, [this](const auto& edit) { return !m_listed.contains(edit.first); });
}

// Runs over the rows in the order shown, so Total is a running sum in that order. For example,
// costs 300, 150 and 200 give totals 300, 450 and 650, and m_spent ends at 650.
void ShoppingTripRows::OnRowsOrdered(std::vector<ReportRow>& rows)
{
    std::uint64_t total = 0;
    for (ReportRow& row : rows) {
        const auto it = m_listed.find(row.m_id);
        if (it != m_listed.end())
            total = AddCapped(total, it->second.m_quantity * it->second.m_unitCost);
        row.ReplaceCell(Total, DollarText(total));
    }
    m_spent = total;
}

}  // namespace provisio
