// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "reports/ShoppingListRows.h"

using namespace provisio;

namespace {

using ShoppingListRowsTest = ReportPlanTest;

TEST_F(ShoppingListRowsTest, OpensWithEverythingLackingAndTheAmountDisabled)
{
    ShoppingListRows rows(doc);
    EXPECT_TRUE(rows.GetShowAll());
    EXPECT_FALSE(rows.IsAmountEnabled());
    EXPECT_EQ(rows.GetBudget(), 10000u);
    EXPECT_EQ(rows.GetAmountText(), "$100.00");
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Aisle, Item");
    // Aisle|Item|Qty|Unit|Lack|Cost|Vendor|Priority. Not listed: what is stored in
    // full (Wheat, Rice), what nothing is required of (Formula), the hidden Luxury.
    EXPECT_EQ(RowTexts(rows), (std::vector<std::string>{
                                  "|Salt|10|lb|10|$2.50||Survival",
                                  "Baking|Honey|1|jar|1|$150.00||Standard",
                                  "Baking|Yeast|2|pkg|2|$3.00||3",
                                  "Canned, Dry|Beans, Pinto|50|lb|50|$150.00|Walmart|Standard",
                                  "Canned, Dry|Milk powder|10|box|10|$40.00|Costco|Survival",
                                  "Canned, Dry|Water|6|gal|6|$0.00||Survival",
                                  "Grains|Oats|7|lb|7|$2.10||Survival",
                              }));
}

struct BudgetCase {
    const char* name;
    std::uint32_t cents;
    std::vector<std::string> rows;  // Item|Qty|Cost in Aisle, Item order
};

class ShoppingListRowsBudgetTest : public ReportPlanTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(ShoppingListRowsBudgetTest, ListsWhatTheAmountBuysOfEachFoodstuffByItself)
{
    const BudgetCase& c = GetParam();
    ShoppingListRows rows(doc);
    rows.SetShowAll(false);
    EXPECT_TRUE(rows.IsAmountEnabled());
    rows.SetBudget(c.cents);
    std::vector<std::string> got;
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
        got.push_back(std::string(rows.GetCell(r, ShoppingListRows::Item)) + "|" +
                      std::string(rows.GetCell(r, ShoppingListRows::Quantity)) + "|" +
                      std::string(rows.GetCell(r, ShoppingListRows::Cost)));
    EXPECT_EQ(got, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, ShoppingListRowsBudgetTest,
    ::testing::Values(
        // 10 at $4.00 fits whole; 50 at $3.00 gives 33 for $99.00; a $150.00 unit does
        // not fit; the lines add up to more than the amount.
        BudgetCase{"Hundred",
                   10000,
                   {"Salt|10|$2.50", "Yeast|2|$3.00", "Beans, Pinto|33|$99.00", "Milk powder|10|$40.00",
                    "Water|6|$0.00", "Oats|7|$2.10"}},
        // Exactly the whole lacking cost of Salt: all of it; Yeast only one of two.
        BudgetCase{"ExactlyEnough", 250, {"Salt|10|$2.50", "Yeast|1|$1.50", "Water|6|$0.00", "Oats|7|$2.10"}},
        // Only what costs nothing.
        BudgetCase{"Nothing", 0, {"Water|6|$0.00"}},
        BudgetCase{"EverythingFits",
                   4294967295u,
                   {"Salt|10|$2.50", "Honey|1|$150.00", "Yeast|2|$3.00", "Beans, Pinto|50|$150.00",
                    "Milk powder|10|$40.00", "Water|6|$0.00", "Oats|7|$2.10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoppingListRowsTest, CheckingShowEverythingAgainListsWholeLackingQuantities)
{
    ShoppingListRows rows(doc);
    const auto all = RowTexts(rows);
    rows.SetShowAll(false);
    rows.SetBudget(0);
    rows.SetShowAll(true);
    EXPECT_EQ(RowTexts(rows), all);
}

TEST_F(ShoppingListRowsTest, SortByCostUsesTheQuantityToBuyNotTheLackingCost)
{
    ShoppingListRows rows(doc);
    rows.SetShowAll(false);
    rows.SetBudget(4000);  // Beans: 13 for $39.00 (lacking cost $150.00); Milk powder: 10 for $40.00
    ASSERT_TRUE(rows.SortBy(4));
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Cost");
    EXPECT_EQ(Items(rows), (std::vector<std::string>{"Water", "Oats", "Salt", "Yeast", "Beans, Pinto", "Milk powder"}));
}

TEST_F(ShoppingListRowsTest, SortMenuAndHeadersUseTheShoppingKeys)
{
    ShoppingListRows rows(doc);
    ASSERT_TRUE(rows.SortBy(7));
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Vendor, Priority, Cost");
    EXPECT_EQ(Items(rows),
              (std::vector<std::string>{"Water", "Oats", "Salt", "Honey", "Yeast", "Milk powder", "Beans, Pinto"}));
    EXPECT_FALSE(rows.SortBy(8));
    rows.OnColumnClick(ShoppingListRows::Quantity);
    rows.OnColumnClick(ShoppingListRows::Quantity);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Quantity");
    EXPECT_EQ(Items(rows).front(), "Beans, Pinto");
    EXPECT_EQ(rows.GetPrintFooter(), "");  // the Shopping List prints no footer
}

TEST_F(ShoppingListRowsTest, NothingLackingGivesNoRows)
{
    doc.SetShownPriorities(4);  // only the Luxury cocoa, now shown... and lacking 8
    ShoppingListRows rows(doc);
    EXPECT_EQ(RowTexts(rows), (std::vector<std::string>{"Baking|Cocoa \"Dutch\"|8|oz|8|$32.00|Walmart|Luxury"}));
    doc.SetShownPriorities(0);
    rows.Refill();
    EXPECT_EQ(rows.GetRowCount(), 0u);
}

TEST_F(ShoppingListRowsTest, CostsBeyond32BitsNeitherWrapNorSeemAffordable)
{
    // 65536 lacking at $655.36: $42,949,672.96, which is 2^32 cents and would wrap to 0.
    auto pFood = std::make_unique<Foodstuff>(120);
    pFood->SetName("Gold flakes");
    pFood->m_time = Foodstuff::TIME_GOAL_PERIOD;
    pFood->m_quantity = 65536;
    pFood->m_cost = 65536;
    pFood->m_priority = Foodstuff::PRIORITY_SURVIVAL;
    pFood->m_group = 1007;
    ASSERT_TRUE(doc.GetMarket().AddFoodstuff(std::move(pFood), doc.GetMarket().FindAisle(3)));
    doc.GetPantry().GetOrCreate(120);

    ShoppingListRows rows(doc);
    rows.SortBy(4);  // by Cost: the dearest last
    ASSERT_EQ(rows.GetCell(rows.GetRowCount() - 1, ShoppingListRows::Item), "Gold flakes");
    EXPECT_EQ(rows.GetCell(rows.GetRowCount() - 1, ShoppingListRows::Cost), "$42949672.96");
    rows.SetShowAll(false);  // $100.00 buys not one unit
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
        EXPECT_NE(rows.GetCell(r, ShoppingListRows::Item), "Gold flakes");
}

// ---- The amount field (the amount's reading rule is Money's, tested with it).

TEST_F(ShoppingListRowsTest, LeavingTheAmountFieldTakesANewAmountAndRestoresTheDollarSign)
{
    ShoppingListRows rows(doc);
    rows.SetShowAll(false);
    EXPECT_EQ(rows.GetAmountEditText(), "100.00");
    // Unchanged: only the text is restored.
    EXPECT_FALSE(rows.EnterAmount("100.00"));
    EXPECT_EQ(rows.GetAmountText(), "$100.00");
    // A new amount rebuilds the rows.
    EXPECT_TRUE(rows.EnterAmount("250"));
    EXPECT_EQ(rows.GetBudget(), 25000u);
    EXPECT_EQ(rows.GetAmountText(), "$250.00");
    EXPECT_EQ(rows.GetAmountEditText(), "250.00");
    EXPECT_EQ(Items(rows),
              (std::vector<std::string>{"Salt", "Honey", "Yeast", "Beans, Pinto", "Milk powder", "Water", "Oats"}));
    EXPECT_TRUE(rows.EnterAmount("nonsense"));
    EXPECT_EQ(rows.GetAmountText(), "$0.00");
    EXPECT_EQ(Items(rows), (std::vector<std::string>{"Water"}));
}

}  // namespace
