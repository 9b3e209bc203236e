// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/SummaryRows.h"

#include "document/PlanDocument.h"
#include "model/FamilyMember.h"
#include "reports/ReportCells.h"

namespace provisio {

// The three columns given here are Factor, Vendor and Priority, keys 9 to 11. The nine stock
// columns before them, Aisle to Life, come through WithStockColumns. The definition is built once
// and shared.
const ReportDefinition& SummaryRows::Definition()
{
    static const ReportDefinition def =
        WithStockColumns({ReportWindowKind::Summary,
                          {{"Factor", ReportAlign::Center, 45, ReportCellKind::Factor},
                           {"Vendor", ReportAlign::Left, 100},
                           {"Priority", ReportAlign::Left, 60, ReportCellKind::Priority}},
                          {"Factor", "Vendor", "Priority"},
                          {{"by Aisle, Item", "Sort by Aisle, then by Item.", {Aisle, Item}},
                           {"by Vendor, Priority", "Sort by Vendor, then Priority.", {Vendor, Priority}},
                           {"by Vendor, Cost", "Sort by Vendor, then by Cost.", {Vendor, Cost}},
                           {"by Quantity", "Sort by Quantity.", {Quantity}},
                           {"by Percentage", "Sort by Percentage.", {Percent}},
                           {"by Shelf Life", "Sort by Shelf Life.", {Life}},
                           {"by Cost", "Sort by Cost.", {Cost}},
                           {"by Priority", "Sort by Priority, then Item.", {Priority}},
                           {"by Priority, Cost", "Sort by Priority, then by Cost.", {Priority, Cost}},
                           {"by Vendor, Priority, Cost",
                            "Sort by Vendor, then by Priority and then by Cost.",
                            {Vendor, Priority, Cost}}},
                          "Summary Report",
                          true,
                          "Summary.txt",
                          "Summary",
                          {"Factor", "Vendor", "Priority"},
                          false});
    return def;
}

SummaryRows::SummaryRows(const PlanDocument& doc)
    : ReportRows(doc, Definition())
{
    Refill();
}

// A foodstuff of a priority not shown adds no row. The factor sorts as a real, so a fractional
// group count orders by its value, not by its text.
void SummaryRows::BuildFoodstuff(const provisio::Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows)
{
    if (!m_doc.IsShown(food.m_priority))
        return;
    const double factor = GroupCount(food.m_group);

    // StockRow fills the stock columns first, so the three cells added next land at Factor, Vendor
    // and Priority, in key order.
    ReportRow row = StockRow(aisle, food, FiguresOf(food));
    row.AddCell(FamilyMember::FactorText(factor));
    row.AddValue(ReportSortValue::OfReal(factor));
    row.AddCell(food.m_vendor);
    row.AddCellTextValue();
    row.AddCell(ReportPriorityText(food.m_priority));
    row.AddValue(ReportSortValue::OfSigned(food.m_priority));
    rows.push_back(std::move(row));
}

}  // namespace provisio
