// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "document/UpdateHint.h"
#include "reports/ShoppingListRows.h"
#include "reports/SummaryRows.h"

using namespace provisio;

namespace {

using SummaryRowsTest = ReportPlanTest;
using Items_t = std::vector<std::string>;

// % is Qty·100/Goal as a whole number, and Lack is Goal - Qty, left blank at none: Water 24·100/30
// = 80 and lacks 6; Oats 4·100/11 = 36.4, shown as 36, and lacks 7.
TEST_F(SummaryRowsTest, RowsOfTheShownFoodstuffsByAisleAndItem)
{
    // SummaryRows fills its rows when it is built, so they can be read at once.
    SummaryRows rows(doc);
    // Columns: Aisle|Item|Unit|Qty|%|Goal|Lack|Cost|Life|Factor|Vendor|Priority.
    // Mask 3: the Luxury "Cocoa" is left out, the odd priority 3 of "Yeast" is shown.
    EXPECT_EQ(RowTexts(rows), (std::vector<std::string>{
                                  // top level: empty aisle name; have 0 of 10
                                  "|Salt|lb|0|0|10|10|$2.50||1.00||Survival",
                                  // required 0 (an infant group in a family of adults), have 3
                                  "Baking|Formula|can|3|100|0||$0.00|6 M|0.00|Walmart|Standard",
                                  "Baking|Honey|jar|0|0|1|1|$150.00||1.00||Standard",
                                  "Baking|Yeast|pkg|0|0|2|2|$3.00||1.00||3",
                                  "Canned, Dry|Beans, Pinto|lb|0|0|50|50|$150.00|5 Y|1.00|Walmart|Standard",
                                  "Canned, Dry|Milk powder|box|0|0|10|10|$40.00|1 Y|1.00|Costco|Survival",
                                  "Canned, Dry|Water|gal|24|80|30|6|$0.00||1.00||Survival",
                                  // factor sum 2.75: 4 x 2.75 = 11
                                  "Grains|Oats|lb|4|36|11|7|$2.10|1 Y|2.75||Survival",
                                  "Grains|Rice|lb|10|100|10||$0.00|18 M|1.00|Costco|Standard",
                                  // have 12 of 10: capped at 100 in the text
                                  "Grains|Wheat|lb|12|100|10||$0.00|2 Y|1.00|Costco|Survival",
                              }));
}

// Ids follow the row order of the first test: row 0 is Salt, id -5, and row 9 is Wheat, 101.
TEST_F(SummaryRowsTest, EachRowCarriesItsFoodstuffId)
{
    SummaryRows rows(doc);
    ASSERT_EQ(rows.GetRowCount(), 10u);
    EXPECT_EQ(rows.GetRowId(0), -5);
    EXPECT_EQ(rows.GetRowId(9), 101);
    EXPECT_EQ(rows.GetRowId(10), 0);  // past the end
}

TEST_F(SummaryRowsTest, AnIdentifierRepeatedInTwoAislesTakesTheFiguresOfTheFirst)
{
    // Only a hand-edited file repeats an identifier. The plan's figures are those of
    // the foodstuff it finds by it, the one in the lowest aisle, in every row.
    Market& market = doc.GetMarket();
    // A copy of Oats (103) with quantity 99 goes into aisle 7, so two foodstuffs share id 103.
    std::unique_ptr<Foodstuff> pCopy = market.FindFoodstuff(103)->Clone();
    pCopy->m_quantity = 99;
    market.AddFoodstuff(std::move(pCopy), market.FindAisle(7));
    ASSERT_TRUE(market.HasSharedFoodstuffIds());
    SummaryRows summary(doc);
    ShoppingListRows shopping(doc);
    // Both reports are walked through the ReportRows base, so one check covers each.
    for (const ReportRows* pRows :
         {static_cast<const ReportRows*>(&summary), static_cast<const ReportRows*>(&shopping)}) {
        std::vector<std::string> oats;
        for (std::size_t r = 0; r < pRows->GetRowCount(); ++r) {
            if (pRows->GetRowId(r) != 103)
                continue;
            std::string texts;
            // Column 0 is the aisle, which differs between the two rows, so only columns 1 onwards
            // must match.
            for (int c = 1; c < pRows->GetColumnCount(); ++c)
                texts += std::string(pRows->GetCell(r, c)) + "|";
            oats.push_back(texts);
        }
        // Each report shows both copies as rows; neither is dropped.
        ASSERT_EQ(oats.size(), 2u);
        EXPECT_EQ(oats[0], oats[1]);
    }
    // The Summary's Goal: 4 x the factor sum 2.75, not 99 x 2.75.
    for (std::size_t r = 0; r < summary.GetRowCount(); ++r) {
        if (summary.GetRowId(r) == 103) {
            // Column 5 is Goal in the column list of the first test.
            EXPECT_EQ(summary.GetCell(r, 5), "11");
        }
    }
}

// index is the sort menu command, sorted its label in the status text, and items the expected
// order of the Item column.
struct MenuCase {
    int index;
    const char* sorted;
    Items_t items;
};

class SummaryRowsMenuTest : public ReportPlanTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SummaryRowsMenuTest, SortMenuCommandOrdersTheRows)
{
    const MenuCase& c = GetParam();
    SummaryRows rows(doc);
    ASSERT_TRUE(rows.SortBy(c.index));
    EXPECT_EQ(rows.GetStatusText(), std::string("Sorted: ") + c.sorted);
    EXPECT_EQ(rows.GetPrintFooter(), std::string("Sorted: ") + c.sorted);
    EXPECT_EQ(Items(rows), c.items);
}

// Menu indexes are a numbering of their own, not columns: 9 sorts by Vendor, Priority, Cost while
// column 9 is Factor; index 0 gives the same order the rows are built in.
INSTANTIATE_TEST_SUITE_P(Menu, SummaryRowsMenuTest,
                         ::testing::Values(
                             // Percent: required 0 counts 0 (Formula among the zeros), have 12 of 10 counts
                             // 120 (Wheat after Rice at 100); ties in catalog order.
                             MenuCase{4,
                                      "Percent",
                                      {"Salt", "Formula", "Honey", "Yeast", "Beans, Pinto", "Milk powder", "Oats",
                                       "Water", "Rice", "Wheat"}},
                             // Empty vendor first, then Survival, Standard, the odd 3; then lacking cost.
                             MenuCase{9,
                                      "Vendor, Priority, Cost",
                                      {"Water", "Oats", "Salt", "Honey", "Yeast", "Wheat", "Milk powder", "Rice",
                                       "Formula", "Beans, Pinto"}},
                             MenuCase{5,
                                      "Life",
                                      {"Salt", "Honey", "Yeast", "Water", "Formula", "Oats", "Milk powder", "Rice",
                                       "Wheat", "Beans, Pinto"}},
                             MenuCase{3,
                                      "Quantity",
                                      {"Salt", "Honey", "Yeast", "Beans, Pinto", "Milk powder", "Formula", "Oats",
                                       "Rice", "Wheat", "Water"}},
                             MenuCase{6,
                                      "Cost",
                                      {"Formula", "Wheat", "Rice", "Water", "Oats", "Salt", "Yeast", "Milk powder",
                                       "Honey", "Beans, Pinto"}},
                             MenuCase{0,
                                      "Aisle, Item",
                                      {"Salt", "Formula", "Honey", "Yeast", "Beans, Pinto", "Milk powder", "Water",
                                       "Oats", "Rice", "Wheat"}}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(SummaryRowsTest, FactorHeaderOrdersByTheRealGroupCount)
{
    SummaryRows rows(doc);
    // SummaryRows::Factor names the column by position, 9 in the column list of the first test.
    rows.OnColumnClick(SummaryRows::Factor);
    const Items_t items = Items(rows);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.front(), "Formula");  // 0.00
    EXPECT_EQ(items.back(), "Oats");      // 2.75 after all the 1.00
}

TEST_F(SummaryRowsTest, ShowingLuxuryAddsItsRowsInTheCurrentOrder)
{
    SummaryRows rows(doc);
    // Cost sorts upwards, so the rows at $0.00 come first.
    rows.SortBy(6);  // by Cost
    doc.OnShowLuxury();
    // Refill after OnShowLuxury reads the rows again, and the Cost sort survives it.
    rows.Refill();
    const Items_t items = Items(rows);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Cost");
    // Cocoa: have 2 of 10 at $4.00 -> $32.00, between Milk powder ($40.00) and $3.00.
    EXPECT_EQ(items[6], "Yeast");
    // The quotes in Cocoa's name reach the cell as they are.
    EXPECT_EQ(items[7], "Cocoa \"Dutch\"");
    EXPECT_EQ(items[8], "Milk powder");
}

TEST_F(SummaryRowsTest, PrintAndExportTexts)
{
    // The print subtitle is taken from this title.
    doc.SetTitle("home.pvo");
    SummaryRows rows(doc);
    EXPECT_EQ(rows.GetPrintTitle(), "Summary Report");
    EXPECT_EQ(rows.GetPrintSubtitle(), "home.pvo");
    EXPECT_EQ(rows.GetExportFileName(), "Summary.txt");
    EXPECT_EQ(rows.GetExportTitle(), "Summary");
    // Twelve columns, as listed at the first test; index 9 is Factor.
    ASSERT_EQ(rows.GetColumnCount(), 12);
    EXPECT_EQ(rows.GetColumn(9).m_header, "Factor");
    EXPECT_EQ(rows.GetColumn(9).m_align, ReportAlign::Center);
    EXPECT_EQ(rows.GetColumn(9).m_width, 45);
}

// With hasHint false the test passes nullptr, and type is not looked at.
struct HintCase {
    bool hasHint;
    HintType type;
    bool rebuilds;
};

class ReportHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(ReportHintTest, EveryHintButSelectRebuilds)
{
    const HintCase& c = GetParam();
    const UpdateHint hint(c.type, 0);
    // RebuildsOn takes a null pointer as well as a hint.
    EXPECT_EQ(ReportRows::RebuildsOn(c.hasHint ? &hint : nullptr), c.rebuilds);
}

// No hint and Select leave the rows as they are; each other hint type tried here rebuilds.
INSTANTIATE_TEST_SUITE_P(
    Hints, ReportHintTest,
    ::testing::Values(HintCase{true, HintType::Select, false}, HintCase{false, HintType::ItemChanged, false},
                      HintCase{true, HintType::ItemAdded, true}, HintCase{true, HintType::ItemChanged, true},
                      HintCase{true, HintType::PrioritiesChanged, true}, HintCase{true, HintType::AisleDeleted, true}));

}  // namespace
