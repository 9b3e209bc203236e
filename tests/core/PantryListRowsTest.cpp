// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "reports/PantryListRows.h"

using namespace provisio;

namespace {

using PantryListRowsTest = ReportPlanTest;

// The fixture's document supplies the rows. With no sort chosen they come out ordered by Aisle,
// then by Item within an aisle, as the footer checked below reports.
TEST_F(PantryListRowsTest, ListsEveryStoredFoodstuffWhateverItsPriority)
{
    PantryListRows rows(doc);
    // Aisle|Item|Unit|Qty|%|Goal|Lack|Cost|Life|Priority. Not listed: Salt, Honey and
    // Milk powder (no purchases), Yeast and Beans (purchases adding up to 0). The
    // Luxury cocoa is listed although Luxury is not shown.
    EXPECT_EQ(RowTexts(rows), (std::vector<std::string>{
                                  "Baking|Cocoa \"Dutch\"|oz|2|20|10|8|$32.00||Luxury",
                                  // required 0: 100 %, Goal 0, no Lack, $0.00
                                  "Baking|Formula|can|3|100|0||$0.00|6 M|Standard",
                                  "Canned, Dry|Water|gal|24|80|30|6|$0.00||Survival",
                                  "Grains|Oats|lb|4|36|11|7|$2.10|1 Y|Survival",
                                  "Grains|Rice|lb|10|100|10||$0.00|18 M|Standard",
                                  "Grains|Wheat|lb|12|100|10||$0.00|2 Y|Survival",
                              }));
    EXPECT_EQ(rows.GetPrintFooter(), "Sorted: Aisle, Item");
}

// Setting the shown priorities to 0 and refilling yields exactly the same rows, so this list does
// not filter by the document's shown priorities.
TEST_F(PantryListRowsTest, HidingPrioritiesLeavesItsRows)
{
    PantryListRows rows(doc);
    const auto before = RowTexts(rows);
    doc.SetShownPriorities(0);
    rows.Refill();
    EXPECT_EQ(RowTexts(rows), before);
}

// One sort-menu entry: the index given to SortBy, the key names the status text and print footer
// must both report, and the item order expected afterwards.
struct MenuCase {
    int index;
    const char* sorted;
    std::vector<std::string> items;
};

class PantryListRowsMenuTest : public ReportPlanTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PantryListRowsMenuTest, SortMenuCommandOrdersTheRows)
{
    const MenuCase& c = GetParam();
    PantryListRows rows(doc);
    // Indexes 1 to 5 are accepted; the header-click test shows that 6 is refused.
    ASSERT_TRUE(rows.SortBy(c.index));
    EXPECT_EQ(rows.GetStatusText(), std::string("Sorted: ") + c.sorted);
    EXPECT_EQ(rows.GetPrintFooter(), std::string("Sorted: ") + c.sorted);
    EXPECT_EQ(Items(rows), c.items);
}

// The name generator labels each case by its menu index, for example Index3, so a failing case can
// be told apart in the output.
INSTANTIATE_TEST_SUITE_P(
    Menu, PantryListRowsMenuTest,
    ::testing::Values(MenuCase{1, "Quantity", {"Cocoa \"Dutch\"", "Formula", "Oats", "Rice", "Wheat", "Water"}},
                      // required 0 counts 0; have 12 of 10 counts 120
                      MenuCase{2, "Percent", {"Formula", "Cocoa \"Dutch\"", "Oats", "Water", "Rice", "Wheat"}},
                      MenuCase{3, "Cost", {"Formula", "Wheat", "Rice", "Water", "Oats", "Cocoa \"Dutch\""}},
                      // Survival, Standard, Luxury; ties in catalog order
                      MenuCase{4, "Priority", {"Wheat", "Oats", "Water", "Formula", "Rice", "Cocoa \"Dutch\""}},
                      MenuCase{5, "Priority, Cost", {"Wheat", "Water", "Oats", "Formula", "Rice", "Cocoa \"Dutch\""}}),
    [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(PantryListRowsTest, HeaderClicksUseTheInventoryKeys)
{
    PantryListRows rows(doc);
    // Index 6 is past the sort menu, so SortBy returns false and the default order stays.
    EXPECT_FALSE(rows.SortBy(6));
    // Clicking Goal and then Life makes Life the first key and Goal the tie-breaker, as "Life,
    // Goal" shows. Cocoa and Water have no Life and come first, and their goals 10 and 30 order
    // them. The rest follow by life: 6 M, 1 Y, 18 M, 2 Y.
    rows.OnColumnClick(PantryListRows::Goal);
    rows.OnColumnClick(PantryListRows::Life);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Life, Goal");
    EXPECT_EQ(Items(rows), (std::vector<std::string>{"Cocoa \"Dutch\"", "Water", "Formula", "Oats", "Rice", "Wheat"}));
    // The print title and the export title differ for the same rows.
    EXPECT_EQ(rows.GetPrintTitle(), "Inventory Report");
    EXPECT_EQ(rows.GetExportTitle(), "Pantry List");
}

}  // namespace
