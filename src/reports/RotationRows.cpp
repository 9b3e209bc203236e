// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/RotationRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/InputMessages.h"
#include "reports/ReportCells.h"
#include "reports/RotationEntry.h"

namespace provisio {

const ReportDefinition& RotationRows::Definition()
{
    // Built on the first call and then shared by every RotationRows. The eight columns stand in
    // the order MakeRow adds its cells.
    static const ReportDefinition def{ReportWindowKind::Rotation,
                                      {{"Expiration", ReportAlign::Left, 75, ReportCellKind::Date},
                                       {"Aisle", ReportAlign::Left, 100},
                                       {"Item", ReportAlign::Left, 150},
                                       {"Unit", ReportAlign::Left, 50},
                                       {"Qty", ReportAlign::Center, 36},
                                       {"%", ReportAlign::Center, 36},
                                       {"Purchased", ReportAlign::Left, 75, ReportCellKind::Date},
                                       {"Life", ReportAlign::Right, 50, ReportCellKind::ShelfLife}},
                                      {},
                                      {},
                                      "Rotation Report",
                                      false,
                                      "Rotation.txt",
                                      "Rotation",
                                      {"Expires", "Aisle", "Item", "Unit", "Qty", "%", "Purchased", "Life"},
                                      true};
    return def;
}

RotationRows::RotationRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    // Filled at once, so a new object already holds its rows.
    Refill();
}

void RotationRows::SetMonths(std::uint32_t nMonths)
{
    m_months = nMonths;
    Refill();
}

bool RotationRows::EnterMonths(std::string_view text)
{
    std::uint32_t months = 0;
    const bool ok = ParseMonths(text, months);
    // On a refused text, months is never copied, so m_months keeps its old value.
    if (ok)
        m_months = months;
    Refill();
    return ok;
}

std::string_view RotationRows::GetMonthsInvalidMessage()
{
    return kInvalidNumberMessage;
}

bool RotationRows::ParseMonths(std::string_view text, std::uint32_t& nMonths)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // Refuses text that is empty or only blanks, and any text that does not start with a digit,
    // before parsing.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // ec reports a value above 4294967295, such as "4294967296". The end check refuses trailing
    // characters, as in "3x" or "1.5".
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    nMonths = value;
    return true;
}

// place carries the floored expiration day used for sorting. total is the foodstuff's total
// quantity, shared by all of its purchases.
struct RotationRows::Entry {
    ReportRow::Place place;
    const Aisle* pAisle;
    const Foodstuff* pFood;
    const Purchase* pPurchase;
    std::uint64_t total;
};

void RotationRows::Collect(const Aisle& aisle, const Foodstuff& food, std::vector<Entry>& entries)
{
    const PantryItem* pItem = m_doc.GetPantry().Find(food.m_id);
    // A foodstuff with no pantry item, or one whose priority is hidden, adds no entries.
    if (pItem == nullptr || !m_doc.IsShown(food.m_priority))
        return;
    const std::uint64_t total = pItem->GetTotalQuantity();
    for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i) {
        const Purchase* pPurchase = pItem->GetPurchaseAt(i);
        // A purchase without a valid expiration date is never listed.
        if (pPurchase == nullptr || !pPurchase->m_expires.IsValid())
            continue;
        // The signed day number: a date before the day count's origin still
        // sorts before later ones.
        const double day = std::floor(pPurchase->m_expires.Days());
        // A time of day makes Days() fractional. For example, 100.75 floors to 100, which differs,
        // so m_wholeDays is cleared. Collect can only clear the flag, never set it.
        if (day != pPurchase->m_expires.Days())
            m_wholeDays = false;
        // The place is the expiration day, the aisle, the foodstuff and the purchase's index
        // within its pantry item.
        entries.push_back({{static_cast<std::int64_t>(day), aisle.m_id, food.m_id, static_cast<std::int32_t>(i)},
                           &aisle,
                           &food,
                           pPurchase,
                           total});
    }
}

ReportRow RotationRows::MakeRow(const Entry& e)
{
    const std::uint64_t qty = e.pPurchase->m_quantity;
    std::string share;
    // The share is the purchase's percentage of the total, rounded down. For example, qty 3 of
    // total 8 gives 300 / 8 = 37. It is capped at 100, and a zero total gives "0" without
    // dividing.
    if (qty > e.total)
        share = "100";
    else if (e.total != 0)
        share = ReportCountText(qty * 100 / e.total);
    else
        share = "0";

    ReportRow row;
    row.m_id = e.pFood->m_id;
    row.m_priority = e.pFood->m_priority;
    row.m_place = e.place;
    row.ReserveText(e.pAisle->m_name.size() + e.pFood->m_name.size() + e.pFood->m_unit.size() + 48);
    // The cells are added in the order of Definition's columns.
    row.AddCell(ReportShortDateText(e.pPurchase->m_expires));
    row.AddCell(e.pAisle->m_name);
    row.AddCell(e.pFood->m_name);
    row.AddCell(e.pFood->m_unit);
    row.AddCell(ReportCountText(qty));
    row.AddCell(share);
    row.AddCell(ReportShortDateText(e.pPurchase->m_purchased));
    row.AddCell(ReportShelfLifeText(e.pFood->m_shelfLife));
    return row;
}

bool RotationRows::IsWithinHorizon(const Entry& e, const Date& now) const
{
    // The horizon is months times 30.4167 days; 1 month gives 30.4167. trunc rounds toward zero. A
    // purchase whose DaysSince is 30.9 truncs to 30 and is listed, while 31.2 truncs to 31 and is
    // not. With 0 months, only values that trunc below zero, such as -1.2, are listed.
    const double horizon = static_cast<double>(m_months) * kDaysPerMonth;
    return std::trunc(e.pPurchase->m_expires.DaysSince(now)) < horizon;
}

void RotationRows::Build(std::vector<ReportRow>& rows)
{
    // Collected in catalog order, then ordered by expiration day; purchases expiring
    // the same day keep the order they were collected in, which is their place.
    m_wholeDays = true;
    std::vector<Entry> entries;
    for (const auto& pAisle : m_doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs())
            Collect(*pAisle, *pFood, entries);
    // A stable sort keeps catalog order among purchases with the same expiration day.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.place.m_day < b.place.m_day; });
    // Read once, so every entry is judged against the same moment.
    const Date now = Clock::Now();
    for (const Entry& e : entries) {
        if (!IsWithinHorizon(e, now))
            break;  // every later entry expires later still
        rows.push_back(MakeRow(e));
    }
}

void RotationRows::BuildFoodstuff(const Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows)
{
    // With whole days only, an entry is listed exactly when it is within the horizon
    // itself: no earlier entry can stop the list before it.
    std::vector<Entry> entries;
    Collect(aisle, food, entries);
    // m_wholeDays is not reset here, so a fractional day noted by an earlier build stays noted.
    const Date now = Clock::Now();
    for (const Entry& e : entries)
        if (IsWithinHorizon(e, now))
            rows.push_back(MakeRow(e));
}

}  // namespace provisio
