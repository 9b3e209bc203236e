// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportRotationRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "document/PvoDoc.h"
#include "model/Clock.h"
#include "model/InputMessages.h"
#include "reports/ReportCells.h"
#include "reports/RotationEntry.h"

const ReportDefinition& ReportRotationRows::Definition() {
    // Built once and shared. The empty key names and Sort menu fix the order, and the last true
    // gives the export the long date form. The export heads its first column "Expires" where the
    // list says "Expiration".
    static const ReportDefinition def{ReportWindowKind::Rotation,
                                      {{"Expiration", ReportAlign::Left, 75},
                                       {"Aisle", ReportAlign::Left, 100},
                                       {"Item", ReportAlign::Left, 150},
                                       {"Unit", ReportAlign::Left, 50},
                                       {"Qty", ReportAlign::Center, 36},
                                       {"%", ReportAlign::Center, 36},
                                       {"Purchased", ReportAlign::Left, 75},
                                       {"Life", ReportAlign::Right, 50}},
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

ReportRotationRows::ReportRotationRows(const CPvoDoc& doc) : ReportRows(doc, Definition()) { Refill(); }

// The rows are rebuilt at once for the new horizon.
void ReportRotationRows::SetMonths(std::uint32_t nMonths) {
    m_nMonths = nMonths;
    Refill();
}

bool ReportRotationRows::EnterMonths(std::string_view text) {
    std::uint32_t months = 0;
    const bool ok = ParseMonths(text, months);
    // A rejected entry keeps the previous months, yet the rows are still refilled; the false
    // result lets the caller show GetMonthsInvalidMessage.
    if (ok) m_nMonths = months;
    Refill();
    return ok;
}

std::string_view ReportRotationRows::GetMonthsInvalidMessage() {
    return kInvalidNumberMessage;
}

bool ReportRotationRows::ParseMonths(std::string_view text, std::uint32_t& nMonths) {
    // Only spaces and tabs are trimmed, so "  24 " parses as 24.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // Empty text, or text whose first character is not a digit (a sign, for example), is rejected
    // before from_chars runs.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // ec reports a value beyond the std::uint32_t range, and the end check rejects trailing text
    // such as "12 m" or "1.5".
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    nMonths = value;
    return true;
}

void ReportRotationRows::Build(std::vector<ReportRow>& rows) const {
    // Collected in catalog order, then ordered by expiration day; purchases expiring
    // the same day keep the order they were collected in.
    struct Keyed {
        std::int64_t day;
        RotationEntry entry;
        const CAisle* pAisle;
        const CFoodstuff* pFood;
        std::uint64_t total;
    };
    std::vector<Keyed> entries;
    for (const auto& pAisle : m_doc.GetMarket().Aisles()) {
        for (const auto& pFood : pAisle->Foodstuffs()) {
            const CPantryItem* pItem = m_doc.GetPantry().Find(pFood->m_nID);
            // Foodstuffs without a pantry record, or of a hidden priority, give no rows.
            if (pItem == nullptr || !m_doc.IsShown(pFood->m_nPriority)) continue;
            // The item's whole quantity, which is the denominator of each purchase's % cell.
            const std::uint64_t total = pItem->GetTotalQuantity();
            for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i) {
                const CPurchase* pPurchase = pItem->GetPurchaseAt(i);
                // A purchase without a valid expiration cannot be placed in the order, so it is
                // left out.
                if (pPurchase == nullptr || !pPurchase->m_dtExpires.IsValid()) continue;
                // The signed day number: a date before the day count's origin still
                // sorts before later ones.
                const auto day = static_cast<std::int64_t>(std::floor(pPurchase->m_dtExpires.Days()));
                entries.push_back({day,
                                   {pFood->m_nID, pPurchase->m_dtPurchased, pPurchase->m_dtExpires,
                                    pPurchase->m_nQuantity},
                                   pAisle.get(), pFood.get(), total});
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Keyed& a, const Keyed& b) { return a.day < b.day; });

    const CDate now = Clock::Now();
    // The horizon in days for the loop below; no purchase expiring that far ahead or later is
    // listed.
    const double horizon = static_cast<double>(m_nMonths) * kDaysPerMonth;
    for (const Keyed& k : entries) {
        // trunc drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
        const double days = std::trunc(k.entry.m_dtExpires.DaysSince(now));
        if (days >= horizon) break;  // every later entry expires later still
        const std::uint64_t qty = k.entry.m_nQuantity;
        std::string share;
        // A purchase larger than the recorded total shows "100" and a zero total shows "0";
        // otherwise 3 of 8 gives 37 by truncating division.
        if (qty > k.total) share = "100";
        else if (k.total != 0) share = ReportCountText(qty * 100 / k.total);
        else share = "0";

        ReportRow row;
        row.m_nID = k.entry.m_nID;
        // One cell per column of Definition(), in the same order.
        row.m_cells = {ReportShortDateText(k.entry.m_dtExpires),
                       k.pAisle->m_strName,
                       k.pFood->m_strName,
                       k.pFood->m_strUnit,
                       ReportCountText(qty),
                       std::move(share),
                       ReportShortDateText(k.entry.m_dtPurchased),
                       ReportShelfLifeText(k.pFood->m_nShelfLife)};
        // Rows are appended after whatever rows already holds.
        rows.push_back(std::move(row));
    }
}
