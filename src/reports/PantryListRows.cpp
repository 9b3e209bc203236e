// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/PantryListRows.h"

#include "document/PlanDocument.h"
#include "reports/ReportCells.h"

namespace provisio {

// Built once, on the first call, and shared by every Pantry List. The Priority column given here
// follows the stock columns, so it is the tenth column and its index matches the Priority key.
// Each sort choice lists the key codes it orders by, in turn.
const ReportDefinition& PantryListRows::Definition()
{
    static const ReportDefinition def =
        WithStockColumns({ReportWindowKind::PantryList,
                          {{"Priority", ReportAlign::Left, 60, ReportCellKind::Priority}},
                          {"Priority"},
                          {{"by Aisle, Item", "Sort by Aisle, then by Item.", {Aisle, Item}},
                           {"by Quantity", "Sort by Quantity.", {Quantity}},
                           {"by Percentage", "Sort by Percentage.", {Percent}},
                           {"by Cost", "Sort by Cost.", {Cost}},
                           {"by Priority", "Sort by Priority, then Item.", {Priority}},
                           {"by Priority, Cost", "Sort by Priority, then by Cost.", {Priority, Cost}}},
                          "Inventory Report",
                          true,
                          "Pantry List.txt",
                          "Pantry List",
                          {"Priority"},
                          false});
    return def;
}

// The definition is handed to the base before Refill runs, so the rows are built under this
// report's columns.
PantryListRows::PantryListRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    Refill();
}

void PantryListRows::BuildFoodstuff(const provisio::Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows)
{
    // A foodstuff gets no row when the pantry has no entry for it or holds zero of it. Its
    // priority plays no part, since FollowsShownPriorities is false.
    const PantryItem* pItem = m_doc.GetPantry().Find(food.m_id);
    if (pItem == nullptr || pItem->GetTotalQuantity() == 0)
        return;
    ReportRow row = StockRow(aisle, food, FiguresOf(food));
    // The cell shows the priority as text, while the sort value is the signed number, so sorting
    // by Priority compares numbers rather than text.
    row.AddCell(ReportPriorityText(food.m_priority));
    row.AddValue(ReportSortValue::OfSigned(food.m_priority));
    rows.push_back(std::move(row));
}

}  // namespace provisio
