// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportShoppingRows.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "document/PvoDoc.h"
#include "reports/ReportCells.h"
#include "reports/ShoppingLine.h"

namespace {

// Tests the six bytes the C locale counts as blanks directly, so no locale takes part.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at the front of text: blanks, an optional sign, digits with an
// optional decimal point and fraction. Sets *pEnd to the first byte after it and
// returns the amount in cents, rounded half up on the third decimal, saturated;
// returns false when the text does not start with a number.
bool ReadAmount(std::string_view text, std::size_t* pEnd, bool* pNegative, std::uint64_t* pCents) {
    // Amounts saturate at the largest count of cents a uint32 holds. The whole part is held at
    // most one above that, so whole * 10 + 9 and later whole * 100 stay far inside 64 bits.
    constexpr std::uint64_t kCap = std::numeric_limits<std::uint32_t>::max();
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    // A sign with no digits after it still fails at the digits check below.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint64_t whole = 0;
    bool digits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        digits = true;
        // Held just above the cap: anything larger is the same "too much".
        whole = std::min<std::uint64_t>(whole * 10 + static_cast<std::uint64_t>(text[i] - '0'), kCap + 1);
    }
    // The first decimal digit adds tens of cents and the second adds cents. The third only decides
    // rounding, and later digits are read past but ignored. For example, "12.345" gives whole 12,
    // fraction 34 and roundUp, so 1235 cents. ".5" counts as digits and gives 50 cents.
    std::uint64_t fraction = 0;  // hundredths
    bool roundUp = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int place = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++place) {
            digits = true;
            const auto d = static_cast<std::uint64_t>(text[i] - '0');
            if (place == 0) fraction += d * 10;
            else if (place == 1) fraction += d;
            else if (place == 2) roundUp = d >= 5;
        }
    }
    // Text such as "", "-" or "." has no digits, so the out-parameters are left untouched.
    if (!digits) return false;
    *pEnd = i;
    *pNegative = negative;
    *pCents = std::min<std::uint64_t>(whole * 100 + fraction + (roundUp ? 1 : 0), kCap);
    return true;
}

// Converts cents to dollars through double and prints them with format. For example, 1235 with
// "$%.2f" gives "$12.35".
std::string FormatAmount(const char* format, std::uint32_t cents) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, static_cast<double>(cents) * 0.01);
    return buf;
}

}  // namespace

// Built once, on the first call, and shared by every Shopping List. Columns, key names and export
// headers follow the same column order, so each key code is the column index the menu entries
// list.
const ReportDefinition& ReportShoppingRows::Definition() {
    static const ReportDefinition def{
        ReportWindowKind::ShoppingList,
        {{"Aisle", ReportAlign::Left, 65},
         {"Item", ReportAlign::Left, 150},
         {"Qty", ReportAlign::Center, 36},
         {"Unit", ReportAlign::Left, 50},
         {"Lack", ReportAlign::Center, 36},
         {"Cost", ReportAlign::Right, 60},
         {"Vendor", ReportAlign::Left, 100},
         {"Priority", ReportAlign::Left, 60}},
        {"Aisle", "Item", "Quantity", "Unit", "Lack", "Cost", "Vendor", "Priority"},
        {{"by Aisle, Item", "Sort by Aisle, then by Item.", {Aisle, Item}},
         {"by Vendor, Priority", "Sort by Vendor, then Priority.", {Vendor, Priority}},
         {"by Vendor, Cost", "Sort by Vendor, then by Cost.", {Vendor, Cost}},
         {"by Quantity", "Sort by Quantity.", {Quantity}},
         {"by Cost", "Sort by Cost.", {Cost}},
         {"by Priority", "Sort by Priority, then Item.", {Priority}},
         {"by Priority, Cost", "Sort by Priority, then by Cost.", {Priority, Cost}},
         {"by Vendor, Priority, Cost", "Sort by Vendor, then by Priority and then by Cost.",
          {Vendor, Priority, Cost}}},
        "Shopping List",
        false,
        "Shopping List.txt",
        "Shopping List",
        {"Aisle", "Item", "Qty", "Unit", "Lack", "Cost", "Vendor", "Priority"},
        false};
    return def;
}

// Refill runs in this constructor's body, where virtual calls reach this class's Build. This
// leaves the rows built as soon as the object exists.
ReportShoppingRows::ReportShoppingRows(const CPvoDoc& doc)
    : ReportRows(doc, Definition()), m_strAmount(FormatAmount("$%.2f", kDefaultBudget)) {
    Refill();
}

// Any change of the list's own inputs rebuilds and resorts every row. The sort keys and the menu
// state are kept.
void ReportShoppingRows::SetShowAll(bool bShowAll) {
    m_bShowAll = bShowAll;
    Refill();
}

// m_strAmount is the shown "$x.xx" text, kept in step with m_nBudget.
void ReportShoppingRows::SetBudget(std::uint32_t nCents) {
    m_nBudget = nCents;
    m_strAmount = FormatAmount("$%.2f", m_nBudget);
    Refill();
}

// Leaves out the "$" so that the text reads back through AmountToCents, for example 4000 gives
// "40.00".
std::string ReportShoppingRows::GetAmountEditText() const { return FormatAmount("%.2f", m_nBudget); }

// Returns whether the budget changed. When the typed text reads as the current amount ("40.001"
// against 4000), only the shown text is reset to "$40.00", without a rebuild.
bool ReportShoppingRows::EnterAmount(std::string_view text) {
    const std::uint32_t cents = AmountToCents(text);
    if (cents == m_nBudget) {
        m_strAmount = FormatAmount("$%.2f", m_nBudget);
        return false;
    }
    SetBudget(cents);
    return true;
}

// Text that does not start with a number, or a negative amount, gives 0 cents. Trailing text is
// ignored, so "12abc" gives 1200. The saturation in ReadAmount keeps the cast lossless.
std::uint32_t ReportShoppingRows::AmountToCents(std::string_view text) {
    std::size_t end = 0;
    bool negative = false;
    std::uint64_t cents = 0;
    if (!ReadAmount(text, &end, &negative, &cents) || negative) return 0;
    return static_cast<std::uint32_t>(cents);
}

// Accepts blanks around the number and a sign. For example, " 3.5 " and "-1" pass, while "3.5x"
// fails.
bool ReportShoppingRows::IsAmountText(std::string_view text) {
    std::size_t end = 0;
    bool negative = false;
    std::uint64_t cents = 0;
    if (!ReadAmount(text, &end, &negative, &cents)) return false;
    while (end < text.size() && IsBlank(text[end])) ++end;
    return end == text.size();
}

// Walks aisles and foodstuffs in catalog order. It skips hidden priorities and foodstuffs lacking
// nothing. Each line is measured against the whole budget on its own, and nothing is deducted
// between lines.
void ReportShoppingRows::Build(std::vector<ReportRow>& rows) const {
    for (const auto& pAisle : m_doc.GetMarket().Aisles()) {
        for (const auto& pFood : pAisle->Foodstuffs()) {
            if (!m_doc.IsShown(pFood->m_nPriority)) continue;
            ShoppingLine line;
            line.m_nID = pFood->m_nID;
            line.m_nCost = pFood->m_nCost;
            line.m_nPriority = pFood->m_nPriority;
            const std::uint64_t required = m_doc.GetRequired(pFood->m_nID);
            std::uint64_t have = 0;
            if (const CPantryItem* pItem = m_doc.GetPantry().Find(pFood->m_nID)) have = pItem->GetTotalQuantity();
            if (have >= required) continue;  // nothing lacking, or nothing required
            line.m_nLacking = required - have;
            // In 64 bits: a large lacking quantity times its cost must not wrap round
            // into an amount that seems affordable.
            std::uint64_t quantity = line.m_nLacking;
            // With a budget of 4000, a lack of 10 and a cost of 700, 7000 exceeds 4000, so the
            // quantity becomes 4000 / 700 = 5. A zero cost, or Show All, keeps the full lacking
            // quantity.
            if (!m_bShowAll && line.m_nCost != 0 && m_nBudget < line.m_nLacking * line.m_nCost)
                quantity = m_nBudget / line.m_nCost;
            line.m_nQuantity = static_cast<std::uint32_t>(quantity);  // never above required
            if (line.m_nQuantity == 0) continue;  // not one unit fits in the amount

            const std::uint64_t cost = std::uint64_t{line.m_nQuantity} * line.m_nCost;
            ReportRow row;
            row.m_nID = line.m_nID;
            // Cells and values share the column order, so key code k compares value k. Qty, Lack,
            // Cost and Priority sort as numbers, not as their texts.
            row.m_cells = {pAisle->m_strName,
                           pFood->m_strName,
                           ReportCountText(line.m_nQuantity),
                           pFood->m_strUnit,
                           ReportLackText(line.m_nLacking),
                           ReportDollarText(cost),
                           pFood->m_strVendor,
                           ReportPriorityText(line.m_nPriority)};
            row.m_values = {pAisle->m_strName,
                            pFood->m_strName,
                            std::uint64_t{line.m_nQuantity},
                            pFood->m_strUnit,
                            line.m_nLacking,
                            cost,
                            pFood->m_strVendor,
                            std::int64_t{line.m_nPriority}};
            rows.push_back(std::move(row));
        }
    }
}
