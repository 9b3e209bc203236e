// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress chart's bars and its table: the figures of the reports' test plan
// worked out by hand, the order of the aisles, the cap on a bar's length only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "model/Group.h"
#include "reports/ExportReport.h"
#include "reports/ProgressBar.h"
#include "reports/ProgressRows.h"

using namespace provisio;

namespace {

using ProgressRowsTest = ReportPlanTest;

// Survival and Standard shown. Required (have): Salt 10 (0) at the top level;
// Baking: Honey 1 (0), Yeast 2 (0), Formula 0 (not counted: nobody is an infant);
// Canned, Dry: Beans 50 (0), Milk powder 10 (0), Water 30 (24) = 80 %;
// Grains: Oats 11 (4) = 36 %, Rice 10 (10) = 100 %, Wheat 10 (12) = 120 %.
// Baking lacks $150 + $3, Canned, Dry $150 + $40, Grains 7 x $0.30; the whole plan
// adds the salt's $2.50 and averages (80 + 36 + 100 + 120) / 9 = 37.
const std::vector<std::string> kProgressRows = {
    "Whole plan|9|37|$347.60",
    "Baking|2|0|$153.00",
    "Canned, Dry|3|26|$190.00",
    "Grains|3|85|$2.10",
};

TEST_F(ProgressRowsTest, BarsOfTheTestPlan)
{
    const std::vector<ProgressBar> bars = ProgressBar::Collect(doc);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_TRUE(bars[0].IsWholePlan());
    EXPECT_EQ(bars[0].GetLabel(), "Whole plan  37 %  $347.60 lacking");
    EXPECT_EQ(bars[1].GetLabel(), "Baking  0 %  $153.00 lacking");
    EXPECT_EQ(bars[2].GetLabel(), "Canned, Dry  26 %  $190.00 lacking");
    EXPECT_EQ(bars[3].GetLabel(), "Grains  85 %  $2.10 lacking");
    EXPECT_EQ(bars[3].m_aisleId, 3);
    EXPECT_EQ(bars[3].GetLengthPercent(), 85u);

    ProgressRows rows(doc);
    EXPECT_EQ(RowTexts(rows), kProgressRows);
    EXPECT_EQ(rows.GetRowId(3), 3);
    EXPECT_EQ(ExportReport::ToBytes(rows),
              "Progress\r\n12/16/2026\r\nAisle\tCounted\t%\tLacking\r\n"
              "Whole plan\t9\t37\t$347.60\r\nBaking\t2\t0\t$153.00\r\n"
              "Canned, Dry\t3\t26\t$190.00\r\nGrains\t3\t85\t$2.10\r\n");
    EXPECT_EQ(rows.GetPrintTitle(), "Progress Report");
    EXPECT_EQ(rows.GetExportFileName(), "Progress.txt");
}

TEST_F(ProgressRowsTest, FollowsTheShownPriorities)
{
    // Survival only: of Baking only the yeast (priority 3) is left; Beans and Rice go.
    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL);
    ProgressRows rows(doc);
    EXPECT_EQ(RowTexts(rows), (std::vector<std::string>{"Whole plan|6|39|$47.60", "Baking|1|0|$3.00",
                                                        "Canned, Dry|2|40|$40.00", "Grains|2|78|$2.10"}));
    // Luxury only: the cocoa is all there is, 2 of 10 at $4.
    doc.SetShownPriorities(Foodstuff::PRIORITY_LUXURY);
    rows.Refill();
    EXPECT_EQ(RowTexts(rows), (std::vector<std::string>{"Whole plan|1|20|$32.00", "Baking|1|20|$32.00"}));
}

// A plan of our own: one-per-pantry foodstuffs, 1 per Goal Period unless said.
class ProgressBarsTest : public ::testing::Test {
protected:
    void AddFood(std::int32_t aisle, std::int32_t id, std::uint32_t qty, std::uint32_t have, std::uint32_t cost)
    {
        Market& market = doc.GetMarket();
        auto food = std::make_unique<Foodstuff>(id);
        food->m_quantity = qty;
        food->m_time = Foodstuff::TIME_GOAL_PERIOD;
        food->m_group = GROUP_ONE_PER_PANTRY;
        food->m_cost = cost;
        food->m_priority = Foodstuff::PRIORITY_SURVIVAL;
        market.AddFoodstuff(std::move(food), market.FindAisle(aisle));
        if (have != 0)
            doc.GetPantry().AddPurchase(id, Date::FromYmd(2026, 1, 1), have, Date::Null());
    }
    void SetUp() override
    {
        doc.GetGoal().m_weeks = 52;
        doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL);
        Market& market = doc.GetMarket();
        market.AddAisle(std::make_unique<Aisle>(9, "Spices"));
        market.AddAisle(std::make_unique<Aisle>(4, "Spices"));
        market.AddAisle(std::make_unique<Aisle>(5, "Zucchini"));
        market.AddAisle(std::make_unique<Aisle>(6, "Empty"));
        market.AddAisle(std::make_unique<Aisle>(7, "Nothing required"));
        market.AddAisle(std::make_unique<Aisle>(8, "apples"));
        AddFood(9, 90, 2, 5, 100);   // 250 %
        AddFood(4, 40, 4, 1, 100);   // 25 %, lacks $3
        AddFood(5, 50, 2, 3, 100);   // 150 %
        AddFood(7, 70, 0, 3, 100);   // nothing required: not counted
        AddFood(8, 80, 10, 0, 7);    // 0 %, lacks $0.70
        AddFood(0, 10, 1, 0, 1000);  // top level: 0 %, lacks $10
    }
    PlanDocument doc;
};

TEST_F(ProgressBarsTest, OrderCapAndWholePlan)
{
    const std::vector<ProgressBar> bars = ProgressBar::Collect(doc);
    std::vector<std::string> labels;
    std::vector<std::uint64_t> lengths;
    for (const ProgressBar& bar : bars) {
        labels.push_back(bar.GetLabel());
        lengths.push_back(bar.GetLengthPercent());
    }
    // Byte order puts capitals first; equal names by id; the top level, the empty
    // aisle and an aisle counting nothing have no bar. The whole plan averages
    // (250 + 25 + 150 + 0 + 0) / 5 = 85.
    EXPECT_EQ(labels, (std::vector<std::string>{"Whole plan  85 %  $13.70 lacking", "Spices  25 %  $3.00 lacking",
                                                "Spices  250 %  $0.00 lacking", "Zucchini  150 %  $0.00 lacking",
                                                "apples  0 %  $0.70 lacking"}));
    EXPECT_EQ(bars[1].m_aisleId, 4);
    EXPECT_EQ(bars[2].m_aisleId, 9);
    EXPECT_EQ(lengths, (std::vector<std::uint64_t>{85, 25, 100, 100, 0}));
    // The table keeps the percent as it is.
    ProgressRows rows(doc);
    EXPECT_EQ(rows.GetCell(2, 2), "250");
}

TEST(ProgressBarsEmpty, AnEmptyPlanHasOnlyTheWholePlanAtOneHundred)
{
    PlanDocument doc;
    const std::vector<ProgressBar> bars = ProgressBar::Collect(doc);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].GetLabel(), "Whole plan  100 %  $0.00 lacking");
    EXPECT_EQ(bars[0].m_figures.m_counted, 0u);
}

}  // namespace
