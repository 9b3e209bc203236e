// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Shopping Trip: what to buy on this trip within its budget (ShoppingTrip), as
// report rows. Nine columns: a tick box "Bought" (the window's and the paper's; the
// export leaves it out), Aisle, Item, Qty, Unit, Cost, Total (the running total of
// Cost in the order shown), Vendor, Priority. Key code = column, except that the
// tick box and Total are no keys, and key 9, "Trip Order", is the trip's own order
// (the one the report opens in).
//
// The window's inputs map onto it:
//     budget box                      EnterAmount(text) (as the Shopping List reads an amount)
//     "Plan's Budget"                 UsePlanBudget(): the budget follows the plan again
//     a tick in the Bought column     SetTicked(row, ticked)
//     a Qty cell edited               SetEditedQuantity(row, text): 1 to the lacking quantity
//     Record Purchases                GetPurchases(date) for the ticked rows, then ClearMarks()
// Until an amount is entered the budget is the plan's budget per purchase interval
// and follows the plan's changes. Every announced change rebuilds the whole trip: the
// budget is shared, so one foodstuff's change moves the others' quantities.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/PlanEditor.h"
#include "reports/ReportRows.h"

namespace provisio {

class Date;

class ShoppingTripRows final : public ReportRows {
public:
    // Key codes (= column indexes; Bought and Total are no keys).
    enum Key { Bought, Aisle, Item, Quantity, Unit, Cost, Total, Vendor, Priority, TripOrder };

    // Built from doc with the plan's budget, in trip order.
    explicit ShoppingTripRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

    // ---- The budget, in cents.
    std::uint64_t GetBudget() const { return m_budget; }
    // Whether the budget is the plan's (no amount entered since the report opened or
    // since UsePlanBudget).
    bool FollowsPlanBudget() const { return m_followsPlan; }
    // The budget box's text: "$40.00"; while it is edited, "40.00".
    std::string GetAmountText() const;
    std::string GetAmountEditText() const;
    // The box lost the focus with this text: the amount it holds as the Shopping List
    // reads one (Money::FromText). Rebuilds and returns true when that is a new budget.
    bool EnterAmount(std::string_view text);
    // Sets the budget and rebuilds.
    void SetBudget(std::uint64_t cents);
    // The budget becomes the plan's again, and follows it; rebuilds.
    void UsePlanBudget();

    // ---- The trip as listed.
    // What the listed rows cost, quantities edited included.
    std::uint64_t GetSpent() const { return m_spent; }
    // The budget less that; 0 when the rows cost more (GetOver).
    std::uint64_t GetLeft() const { return m_spent <= m_budget ? m_budget - m_spent : 0; }
    std::uint64_t GetOver() const { return m_spent > m_budget ? m_spent - m_budget : 0; }
    // "12 items for $38.50 of $40.00; $1.50 left." ("...; $2.00 over." once edited
    // quantities cost more than the budget).
    std::string GetSummaryText() const;

    // ---- Ticks and edited quantities, by row; both stay with their foodstuff while
    // it is listed.
    int GetTickColumn() const override { return Bought; }
    bool IsTicked(std::size_t row) const override;
    void SetTicked(std::size_t row, bool ticked);
    int GetEditableColumn() const override { return Quantity; }
    // The lacking quantity of the row's foodstuff: the most its Qty may be.
    std::uint64_t GetLacking(std::size_t row) const;
    // Sets the row's quantity from the text of its edited Qty cell and rebuilds.
    // False (nothing changes) unless the text is a whole number from 1 to the lacking
    // quantity.
    bool SetEditedQuantity(std::size_t row, std::string_view text);
    std::size_t GetTickedCount() const;
    std::uint64_t GetTickedCost() const;
    // Forgets every tick and edited quantity (after the trip was recorded).
    void ClearMarks();

    // One purchase per ticked row (every row when bEveryRow), made on dtPurchased,
    // of the row's quantity, expiring as the Purchase dialog proposes from the shelf
    // life (none for a foodstuff without one).
    std::vector<PlanEditor::NewPurchase> GetPurchases(const Date& dtPurchased, bool bEveryRow = false) const;

    // ---- Export and printout.
    std::string GetExportSortNote() const override;    // "Budget: $40.00"
    std::string GetExportClosingRow() const override;  // "Left: $1.50"
    std::string GetPrintHeading() const override { return GetSummaryText(); }

protected:
    void Build(std::vector<ReportRow>& rows) override;
    // Never asked for: the trip is built whole (RowsStandAlone is false).
    void BuildFoodstuff(const provisio::Aisle&, const Foodstuff&, std::vector<ReportRow>&) override {}
    bool RowsStandAlone() const override { return false; }
    void OnRowsOrdered(std::vector<ReportRow>& rows) override;

private:
    // What a listed foodstuff needs beyond its row's cells.
    struct Listed {
        std::uint64_t m_unitCost = 0;
        std::uint64_t m_lacking = 0;
        std::uint64_t m_quantity = 0;  // as listed, an edit included
    };
    const Listed* ListedAt(std::size_t row) const;

    std::uint64_t m_budget = 0;
    bool m_followsPlan = true;
    std::uint64_t m_spent = 0;
    std::map<std::int32_t, Listed> m_listed;
    std::set<std::int32_t> m_ticked;
    std::map<std::int32_t, std::uint64_t> m_edited;
};

}  // namespace provisio
