// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ShoppingListRows.h"

#include <algorithm>

#include "document/PlanDocument.h"
#include "model/Money.h"
#include "reports/ReportCells.h"
#include "reports/ShoppingLine.h"

namespace provisio {

namespace {

// Formats cents in the given style: "$100.00" for Dollar and "100.00" for Plain, as the header
// shows.
std::string AmountText(std::uint32_t cents, Money::Style style)
{
    return Money::FromCents(cents).Format(style);
}

}  // namespace

const ReportDefinition& ShoppingListRows::Definition()
{
    // The columns follow the Key enum, so a key code is its column's index. Each menu item lists
    // its keys primary first.
    static const ReportDefinition def{
        ReportWindowKind::ShoppingList,
        {{"Aisle", ReportAlign::Left, 65},
         {"Item", ReportAlign::Left, 150},
         {"Qty", ReportAlign::Center, 36},
         {"Unit", ReportAlign::Left, 50},
         {"Lack", ReportAlign::Center, 36},
         {"Cost", ReportAlign::Right, 60, ReportCellKind::Money},
         {"Vendor", ReportAlign::Left, 100},
         {"Priority", ReportAlign::Left, 60, ReportCellKind::Priority}},
        {"Aisle", "Item", "Quantity", "Unit", "Lack", "Cost", "Vendor", "Priority"},
        {{"by Aisle, Item", "Sort by Aisle, then by Item.", {Aisle, Item}},
         {"by Vendor, Priority", "Sort by Vendor, then Priority.", {Vendor, Priority}},
         {"by Vendor, Cost", "Sort by Vendor, then by Cost.", {Vendor, Cost}},
         {"by Quantity", "Sort by Quantity.", {Quantity}},
         {"by Cost", "Sort by Cost.", {Cost}},
         {"by Priority", "Sort by Priority, then Item.", {Priority}},
         {"by Priority, Cost", "Sort by Priority, then by Cost.", {Priority, Cost}},
         {"by Vendor, Priority, Cost", "Sort by Vendor, then by Priority and then by Cost.", {Vendor, Priority, Cost}}},
        "Shopping List",
        false,
        "Shopping List.txt",
        "Shopping List",
        {"Aisle", "Item", "Qty", "Unit", "Lack", "Cost", "Vendor", "Priority"},
        false};
    return def;
}

ShoppingListRows::ShoppingListRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
    , m_amountText(AmountText(kDefaultBudget, Money::Style::Dollar))
{
    Refill();
}

void ShoppingListRows::SetShowAll(bool bShowAll)
{
    m_showAll = bShowAll;
    Refill();
}

void ShoppingListRows::SetBudget(std::uint32_t nCents)
{
    m_budget = nCents;
    // The shown text is updated before Refill, so it matches the amount the rows are built with.
    m_amountText = AmountText(m_budget, Money::Style::Dollar);
    Refill();
}

std::string ShoppingListRows::GetAmountEditText() const
{
    return AmountText(m_budget, Money::Style::Plain);
}

bool ShoppingListRows::EnterAmount(std::string_view text)
{
    const std::uint32_t cents = Money::FromText(text).StoredCents();
    // An unchanged amount only restores the "$" text and skips the rebuild.
    if (cents == m_budget) {
        m_amountText = AmountText(m_budget, Money::Style::Dollar);
        return false;
    }
    SetBudget(cents);
    return true;
}

void ShoppingListRows::BuildFoodstuff(const provisio::Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows)
{
    if (!m_doc.IsShown(food.m_priority))
        return;
    ShoppingLine line;
    line.m_id = food.m_id;
    line.m_cost = food.m_cost;
    line.m_priority = food.m_priority;
    // What lacks of the foodstuff the plan finds by this identifier, as the other
    // reports take it.
    line.m_lacking = FiguresOf(food).m_lacking;
    if (line.m_lacking == 0)
        return;  // nothing lacking, or nothing required
    // In 64 bits: a large lacking quantity times its cost must not wrap round
    // into an amount that seems affordable.
    std::uint64_t quantity = line.m_lacking;
    // The quantity is capped only when the amount is in use, the unit costs something and the
    // whole lack costs more than the amount. For example, a budget of 10000, a lack of 5 and a
    // cost of 3000 gives 15000 > 10000, so the quantity is 10000 / 3000 = 3.
    if (!m_showAll && line.m_cost != 0 && m_budget < line.m_lacking * line.m_cost)
        quantity = m_budget / line.m_cost;
    line.m_quantity = static_cast<std::uint32_t>(quantity);  // never above required
    if (line.m_quantity == 0)
        return;  // not one unit fits in the amount

    // Widened to 64 bits, because a 32-bit quantity times a 32-bit cost can exceed 32 bits.
    const std::uint64_t cost = std::uint64_t{line.m_quantity} * line.m_cost;
    ReportRow row;
    row.m_id = line.m_id;
    row.m_priority = food.m_priority;
    row.m_place = {0, aisle.m_id, food.m_id, 0};
    row.ReserveText(aisle.m_name.size() + food.m_name.size() + food.m_unit.size() + food.m_vendor.size() + 48);
    row.AddCell(aisle.m_name);
    // Each cell is followed by its sort value, so values line up with the key codes. Text columns
    // compare by their cell's text, and the others compare as numbers.
    row.AddCellTextValue();
    row.AddCell(food.m_name);
    row.AddCellTextValue();
    row.AddCell(ReportCountText(line.m_quantity));
    row.AddValue(ReportSortValue::OfCount(line.m_quantity));
    row.AddCell(food.m_unit);
    row.AddCellTextValue();
    row.AddCell(ReportLackText(line.m_lacking));
    row.AddValue(ReportSortValue::OfCount(line.m_lacking));
    row.AddCell(ReportDollarText(cost));
    row.AddValue(ReportSortValue::OfCount(cost));
    row.AddCell(food.m_vendor);
    row.AddCellTextValue();
    row.AddCell(ReportPriorityText(line.m_priority));
    // Priority sorts as a signed number.
    row.AddValue(ReportSortValue::OfSigned(line.m_priority));
    rows.push_back(std::move(row));
}

}  // namespace provisio
