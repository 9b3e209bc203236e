// SPDX-License-Identifier: GPL-3.0-or-later
// The Spoilage Forecast: the walk over one foodstuff's purchases as a table of small
// plans, the rows of the reports' test plan, the export and the detail form's sum.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "model/Group.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "reports/ReportCells.h"
#include "reports/SpoilageForecast.h"

using namespace provisio;

namespace {

const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);

struct PurchaseSpec {
    std::optional<int> expiresInDays;  // none: never expires
    std::uint32_t quantity;
};

struct WalkCase {
    const char* name;
    std::uint32_t qty;  // the foodstuff's quantity per time unit
    std::int32_t time;
    std::int32_t group;
    std::int32_t goalWeeks;
    std::int32_t priority;
    std::uint32_t cost;
    std::vector<PurchaseSpec> purchases;  // in purchase list order
    // Each row as "days from today:Qty:Spoils:Value", in row order.
    std::vector<std::string> rows;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForecastWalkTest : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override { Clock::Pin(kNow); }
    void TearDown() override { Clock::Unpin(); }
};

TEST_P(ForecastWalkTest, SpoilsWhatCannotBeEatenInTime)
{
    const WalkCase& c = GetParam();
    PlanDocument doc;
    doc.GetGoal().m_weeks = c.goalWeeks;
    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL);
    Market& market = doc.GetMarket();
    market.AddAisle(std::make_unique<Aisle>(3, "Dairy"));
    auto food = std::make_unique<Foodstuff>(101);
    food->m_name = "Milk powder";
    food->m_unit = "box";
    food->m_quantity = c.qty;
    food->m_time = c.time;
    food->m_group = c.group;
    food->m_priority = c.priority;
    food->m_cost = c.cost;
    market.AddFoodstuff(std::move(food), market.FindAisle(3));
    PantryItem& item = doc.GetPantry().GetOrCreate(101);
    for (const PurchaseSpec& p : c.purchases)
        item.AppendPurchase(kNow.AddDays(-30), p.quantity,
                            p.expiresInDays ? kNow.AddDays(*p.expiresInDays) : Date::Null());

    ForecastRows rows(doc);
    std::vector<std::string> got;
    std::uint64_t spoiled = 0;
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
        got.push_back(std::string(rows.GetCell(r, 0)) + ":" + std::string(rows.GetCell(r, 4)) + ":" +
                      std::string(rows.GetCell(r, 5)) + ":" + std::string(rows.GetCell(r, 6)));
        spoiled += std::stoull(std::string(rows.GetCell(r, 5)));
    }
    std::vector<std::string> want;
    for (const std::string& row : c.rows) {
        const std::size_t colon = row.find(':');
        want.push_back(ReportShortDateText(kNow.AddDays(std::stoi(row.substr(0, colon)))) + row.substr(colon));
    }
    EXPECT_EQ(got, want);
    if (c.priority == Foodstuff::PRIORITY_SURVIVAL) {
        EXPECT_EQ(SpoilageForecast::SpoiledQuantity(doc, *doc.GetMarket().FindFoodstuff(101)), spoiled);
    }
}

constexpr std::int32_t kWeek = Foodstuff::TIME_WEEK;
constexpr std::int32_t kMonth = Foodstuff::TIME_MONTH;
constexpr std::int32_t kYear = Foodstuff::TIME_YEAR;
constexpr std::int32_t kGoal = Foodstuff::TIME_GOAL_PERIOD;
constexpr std::int32_t kSurvival = Foodstuff::PRIORITY_SURVIVAL;

// With "One per Pantry" (a count of 1), 7 per Week is one a day.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForecastWalkTest,
    ::testing::Values(
        WalkCase{"NothingExpires", 7, kWeek, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{{}, 10}, {{}, 3}}, {}},
        WalkCase{"EatenInTime", 7, kWeek, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{5, 5}, {{}, 3}}, {}},
        // Nobody over 21 in an empty family: nothing is eaten, all of it spoils.
        WalkCase{"MemberlessGroup", 7, kWeek, GROUP_OVER_21, 52, kSurvival, 100, {{300, 5}}, {"300:5:5:$5.00"}},
        WalkCase{"ZeroQuantity", 0, kWeek, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{300, 5}}, {"300:5:5:$5.00"}},
        // Already expired, and expiring today (e = 0, not after t = 0).
        WalkCase{"Expired",
                 7,
                 kWeek,
                 GROUP_ONE_PER_PANTRY,
                 52,
                 kSurvival,
                 250,
                 {{-3, 4}, {0, 2}},
                 {"-3:4:4:$10.00", "0:2:2:$5.00"}},
        // The first is eaten by day 4; the second starts then and only 2 of 5 are
        // eaten by day 6; the third starts on day 6 and is eaten by day 16.
        WalkCase{"SecondStartsLate",
                 7,
                 kWeek,
                 GROUP_ONE_PER_PANTRY,
                 52,
                 kSurvival,
                 100,
                 {{20, 10}, {5, 4}, {6, 5}},
                 {"6:5:3:$3.00"}},
        // 10 a week: 4.28 eaten in 3 days, its whole part counts: 6 of 10 spoil.
        WalkCase{"WholePartEaten", 10, kWeek, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{3, 10}}, {"3:10:6:$6.00"}},
        // Equal days go in purchase list order: 1 eaten, then 1 of 3 by day 2...
        WalkCase{"EqualDaysListOrder",
                 7,
                 kWeek,
                 GROUP_ONE_PER_PANTRY,
                 52,
                 kSurvival,
                 100,
                 {{2, 1}, {2, 3}},
                 {"2:3:2:$2.00"}},
        // ...and the other way round: 2 of 3, then all of the 1.
        WalkCase{"EqualDaysReversed",
                 7,
                 kWeek,
                 GROUP_ONE_PER_PANTRY,
                 52,
                 kSurvival,
                 100,
                 {{2, 3}, {2, 1}},
                 {"2:3:1:$1.00", "2:1:1:$1.00"}},
        // 28 a month is 28 x 0.25 / 7 = 1 a day.
        WalkCase{"Month", 28, kMonth, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{2, 5}}, {"2:5:3:$3.00"}},
        // 52 a year is one a week: 2 eaten in 14 days.
        WalkCase{"Year", 52, kYear, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{14, 3}}, {"14:3:1:$1.00"}},
        // 364 per goal period of 52 weeks is one a day.
        WalkCase{"GoalPeriod", 364, kGoal, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{2, 5}}, {"2:5:3:$3.00"}},
        WalkCase{
            "GoalPeriodZeroWeeks", 364, kGoal, GROUP_ONE_PER_PANTRY, 0, kSurvival, 100, {{300, 5}}, {"300:5:5:$5.00"}},
        WalkCase{"UnknownTimeUnit", 7, 9, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{300, 5}}, {"300:5:5:$5.00"}},
        // Only Survival is shown.
        WalkCase{"HiddenPriorityLeftOut",
                 7,
                 kWeek,
                 GROUP_ONE_PER_PANTRY,
                 52,
                 Foodstuff::PRIORITY_LUXURY,
                 100,
                 {{-3, 4}},
                 {}},
        // A purchase of nothing gives no row even when it expired.
        WalkCase{"EmptyPurchase", 7, kWeek, GROUP_ONE_PER_PANTRY, 52, kSurvival, 100, {{-3, 0}}, {}},
        // The value does not wrap at 32 bits.
        WalkCase{"ValueIn64Bits",
                 7,
                 kWeek,
                 GROUP_ONE_PER_PANTRY,
                 52,
                 kSurvival,
                 4000000000u,
                 {{-1, 10}},
                 {"-1:10:10:$400000000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

using ForecastRowsTest = ReportPlanTest;

// Now is noon on 12/16/2026. Expiration|Aisle|Item|Unit|Qty|Spoils|Value|Purchased|Life.
const std::vector<std::string> kForecast = {
    "12/9/2026|Grains|Wheat|lb|5|5|$5.00|1/5/2026|2 Y",
    // worth nothing, but it spoils
    "12/15/2026|Canned, Dry|Water|gal|6|6|$0.00|6/1/2026|",
    // the same day: the lower aisle first (no infant eats the formula), then one
    // foodstuff's purchases in the order of the walk
    "12/16/2026|Baking|Formula|can|3|3|$15.00|12/1/2026|6 M",
    "12/16/2026|Grains|Oats|lb|1|1|$0.30|12/1/2026|1 Y",
    "12/16/2026|Grains|Oats|lb|3|3|$0.90|12/2/2026|1 Y",
    // 10 lb a year: less than one is eaten in 31 days
    "1/16/2027|Grains|Wheat|lb|7|7|$7.00|3/1/2026|2 Y",
    // the rice of 12/16/2027 and 12/17/2027 is eaten in time
    "1/17/2027|Grains|Rice|lb|4|4|$3.20|2/1/2026|18 M",
};

TEST_F(ForecastRowsTest, ListsWhatWouldSpoilEarliestFirst)
{
    ForecastRows rows(doc);
    EXPECT_EQ(RowTexts(rows), kForecast);
    EXPECT_EQ(rows.GetRowId(0), 101);
    EXPECT_EQ(rows.GetTotalValue(), 3140u);
    EXPECT_EQ(rows.GetHeadline(),
              "If you lived on your storage from today, eating what expires first, this would spoil: $31.40");
    EXPECT_FALSE(rows.IsSortable());
    EXPECT_EQ(rows.GetStatusText(), "");
}

TEST_F(ForecastRowsTest, ShowingLuxuryAddsTheExpiredCocoa)
{
    doc.OnShowLuxury();
    ForecastRows rows(doc);
    ASSERT_EQ(rows.GetRowCount(), kForecast.size() + 1);
    EXPECT_EQ(rows.GetCell(0, 2), "Cocoa \"Dutch\"");
    EXPECT_EQ(rows.GetTotalValue(), 3140u + 800u);
}

TEST_F(ForecastRowsTest, ExportHasTheWouldSpoilRow)
{
    ForecastRows rows(doc);
    std::string expected =
        "Spoilage Forecast\r\n12/16/2026\r\nWould spoil: $31.40\r\n"
        "Expiration\tAisle\tItem\tUnit\tQty\tSpoils\tValue\tPurchased\tLife\r\n";
    for (std::string line : kForecast) {
        for (char& ch : line)
            if (ch == '|')
                ch = '\t';
        expected += line + "\r\n";
    }
    // The cocoa's name holds a double quote, but it is hidden.
    EXPECT_EQ(ExportReport::ToBytes(rows), expected);
    EXPECT_EQ(rows.GetExportFileName(), "Spoilage Forecast.txt");
    EXPECT_EQ(rows.GetPrintTitle(), "Spoilage Forecast");
    EXPECT_EQ(rows.GetPrintFooter(), "");
}

TEST_F(ForecastRowsTest, DetailFormSumIsPerFoodstuffWhateverIsShown)
{
    const Market& market = doc.GetMarket();
    EXPECT_EQ(SpoilageForecast::SpoiledQuantity(doc, *market.FindFoodstuff(101)), 12u);
    EXPECT_EQ(SpoilageForecast::SpoiledQuantity(doc, *market.FindFoodstuff(103)), 4u);
    EXPECT_EQ(SpoilageForecast::SpoiledQuantity(doc, *market.FindFoodstuff(102)), 4u);
    // Nothing stored that expires.
    EXPECT_EQ(SpoilageForecast::SpoiledQuantity(doc, *market.FindFoodstuff(107)), 0u);
    // Hidden, yet the form of a selected foodstuff says what it loses.
    EXPECT_EQ(SpoilageForecast::SpoiledQuantity(doc, *market.FindFoodstuff(105)), 2u);
}

TEST_F(ForecastRowsTest, FollowsAPurchaseRecorded)
{
    ForecastRows rows(doc);
    // 20 lb of milk powder that expire tomorrow: at 10 a year nearly all of it spoils.
    doc.GetPantry().AddPurchase(107, Date::FromYmd(2026, 12, 1), 20, Date::FromYmd(2026, 12, 17));
    rows.Refill();
    ASSERT_EQ(rows.GetRowCount(), kForecast.size() + 1);
    EXPECT_EQ(rows.GetCell(5, 2), "Milk powder");
    EXPECT_EQ(rows.GetCell(5, 5), "20");
    EXPECT_EQ(rows.GetTotalValue(), 3140u + 8000u);
}

}  // namespace
