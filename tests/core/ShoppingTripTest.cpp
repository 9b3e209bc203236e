// SPDX-License-Identifier: GPL-3.0-or-later
// The trip's selection on small plans built in place: which foodstuffs come first,
// what each pass buys, and that nothing wraps round with huge figures.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "document/GoalBudget.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Group.h"
#include "reports/ShoppingTrip.h"

using namespace provisio;

namespace {

const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);

constexpr std::int32_t kSurvival = Foodstuff::PRIORITY_SURVIVAL;
constexpr std::int32_t kStandard = Foodstuff::PRIORITY_STANDARD;
constexpr std::int32_t kLuxury = Foodstuff::PRIORITY_LUXURY;
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

// A foodstuff requiring `required` (per goal period, one per pantry) and holding `have`.
struct Food {
    std::int32_t id;
    std::int32_t aisle;  // 0: the top level; else 5 or 9
    std::int32_t priority;
    std::uint32_t required;
    std::uint32_t have;
    std::uint32_t cost;
};

struct TripCase {
    const char* name;
    std::int32_t weeksLeft;  // weekly purchases until the goal date: the intervals left
    std::int32_t shown;
    std::uint64_t budget;
    std::vector<Food> foods;
    std::vector<std::string> lines;  // "id:quantity" in trip order
    std::uint64_t left;
};

void PrintTo(const TripCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShoppingTripTest : public ::testing::TestWithParam<TripCase> {
protected:
    void SetUp() override { Clock::Pin(kNow); }
    void TearDown() override { Clock::Unpin(); }

    static void Fill(PlanDocument& doc, const TripCase& c)
    {
        doc.GetGoal().m_weeks = 52;
        doc.GetGoal().m_interval = 0;  // weekly
        doc.GetGoal().SetHaveBy(kNow.AddDays(7 * c.weeksLeft + 3));
        doc.SetShownPriorities(c.shown);
        Market& market = doc.GetMarket();
        market.AddAisle(std::make_unique<Aisle>(5, "Canned"));
        market.AddAisle(std::make_unique<Aisle>(9, "Baking"));
        for (const Food& f : c.foods) {
            auto food = std::make_unique<Foodstuff>(f.id);
            food->m_name = "Food " + std::to_string(f.id);
            food->m_quantity = f.required;
            food->m_time = Foodstuff::TIME_GOAL_PERIOD;
            food->m_group = GROUP_ONE_PER_PANTRY;
            food->m_priority = f.priority;
            food->m_cost = f.cost;
            market.AddFoodstuff(std::move(food), market.FindAisle(f.aisle));
            PantryItem& item = doc.GetPantry().GetOrCreate(f.id);
            if (f.have > 0)
                item.AppendPurchase(kNow.AddDays(-30), f.have, Date::Null());
        }
    }
};

TEST_P(ShoppingTripTest, BuysEachIntervalsShareInOrderThenMoreOfTheSame)
{
    const TripCase& c = GetParam();
    PlanDocument doc;
    Fill(doc, c);
    const ShoppingTrip trip = ShoppingTrip::Select(doc, doc.GetShownPriorities(), c.budget);
    std::vector<std::string> got;
    std::uint64_t spent = 0;
    for (const ShoppingTripLine& line : trip.GetLines()) {
        got.push_back(std::to_string(line.m_id) + ":" + std::to_string(line.m_quantity));
        EXPECT_EQ(line.m_cost, line.m_quantity * line.m_unitCost) << line.m_id;
        EXPECT_LE(line.m_quantity, line.m_lacking) << line.m_id;
        spent += line.m_cost;
    }
    EXPECT_EQ(got, c.lines);
    EXPECT_EQ(trip.GetLeft(), c.left);
    EXPECT_EQ(trip.GetBudget(), c.budget);
    EXPECT_EQ(spent + trip.GetLeft(), c.budget);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShoppingTripTest,
    ::testing::Values(
        // Equal priority and completeness (nothing held; 1 of 4 against 2 of 8): the
        // top level before aisle 5 before aisle 9, then the foodstuff id.
        TripCase{"TiesGoByAisleThenId",
                 0,
                 7,
                 100000,
                 {{30, 9, kSurvival, 4, 0, 10},
                  {20, 5, kSurvival, 4, 0, 10},
                  {11, 5, kSurvival, 4, 0, 10},
                  {40, 0, kSurvival, 4, 0, 10},
                  {50, 9, kSurvival, 4, 1, 10},
                  {51, 5, kSurvival, 8, 2, 10}},
                 {"40:4", "11:4", "20:4", "30:4", "51:6", "50:3"},
                 100000 - 250},
        // Survival before Standard before Luxury, whatever is more complete; within a
        // priority the least complete first (1 of 10 before 5 of 10 before 9 of 10).
        TripCase{"PriorityThenLeastComplete",
                 0,
                 7,
                 100000,
                 {{1, 0, kLuxury, 10, 0, 1},
                  {2, 0, kStandard, 10, 9, 1},
                  {3, 0, kSurvival, 10, 9, 1},
                  {4, 0, kSurvival, 10, 1, 1},
                  {5, 0, kSurvival, 10, 5, 1}},
                 {"4:9", "5:5", "3:1", "2:1", "1:10"},
                 100000 - 26},
        // The first candidate's share does not fit (one unit costs more than the
        // budget); the next one's does, and the one after buys with what is left.
        TripCase{"ShareThatDoesNotFitThenOneThatDoes",
                 0,
                 7,
                 1500,
                 {{1, 0, kSurvival, 2, 0, 2000}, {2, 0, kSurvival, 3, 0, 400}, {3, 0, kSurvival, 5, 0, 100}},
                 {"2:3", "3:3"},
                 0},
        // Four intervals left: shares of 3 (10 / 4 rounded up) and 1 (2 / 4); the
        // second pass spends the rest in the same order, up to what is lacking.
        TripCase{"ManyIntervalsThenSecondPass",
                 4,
                 7,
                 1000,
                 {{1, 0, kSurvival, 10, 0, 50}, {2, 0, kSurvival, 2, 0, 100}, {3, 0, kStandard, 40, 0, 10}},
                 {"1:10", "2:2", "3:30"},
                 0},
        // The same plan with one interval left: every share is the whole lack, as far
        // as the budget goes.
        TripCase{"OneIntervalLeft",
                 0,
                 7,
                 1000,
                 {{1, 0, kSurvival, 10, 0, 50}, {2, 0, kSurvival, 2, 0, 100}, {3, 0, kStandard, 40, 0, 10}},
                 {"1:10", "2:2", "3:30"},
                 0},
        // Four intervals and little money: the first pass gives each its share, which
        // the second cannot add to.
        TripCase{"ManyIntervalsShareOnly",
                 4,
                 7,
                 260,
                 {{1, 0, kSurvival, 10, 0, 50}, {2, 0, kSurvival, 2, 0, 100}, {3, 0, kStandard, 40, 0, 1}},
                 {"1:3", "2:1", "3:10"},
                 0},
        // An unpriced foodstuff takes its share even with no money, and nothing more.
        TripCase{"UnpricedTakesItsShareOnly",
                 4,
                 7,
                 0,
                 {{1, 0, kSurvival, 10, 0, 0}, {2, 0, kSurvival, 10, 0, 5}},
                 {"1:3"},
                 0},
        TripCase{"UnpricedWithMoneyLeft",
                 4,
                 7,
                 1000,
                 {{1, 0, kSurvival, 10, 0, 0}, {2, 0, kSurvival, 10, 0, 5}},
                 {"1:3", "2:10"},
                 950},
        // More money than everything lacking costs: all of it, the rest left.
        TripCase{"BudgetAboveTheWholeLack",
                 0,
                 7,
                 5000,
                 {{1, 0, kSurvival, 10, 4, 250}, {2, 5, kStandard, 3, 0, 100}, {3, 5, kSurvival, 3, 3, 100}},
                 {"1:6", "2:3"},
                 5000 - 1500 - 300},
        // 4294967295 units at $42,949,672.95 each: the product needs all 64 bits.
        TripCase{"HugeFiguresDoNotWrap",
                 0,
                 7,
                 kMax64,
                 {{1, 0, kSurvival, static_cast<std::uint32_t>(kMax32), 0, static_cast<std::uint32_t>(kMax32)},
                  {2, 0, kSurvival, static_cast<std::uint32_t>(kMax32), 0, 0}},
                 {"1:4294967295", "2:4294967295"},
                 kMax64 - kMax32* kMax32},
        TripCase{"HugeCostOneUnitFits",
                 0,
                 7,
                 kMax32,
                 {{1, 0, kSurvival, static_cast<std::uint32_t>(kMax32), 0, static_cast<std::uint32_t>(kMax32)},
                  {2, 0, kSurvival, 5, 0, 1}},
                 {"1:1"},
                 0},
        // Show Survival only, then Luxury only: hidden foodstuffs are no candidates.
        TripCase{"ShownSurvivalOnly",
                 0,
                 kSurvival,
                 100000,
                 {{1, 0, kLuxury, 10, 0, 1}, {2, 0, kStandard, 10, 0, 1}, {3, 0, kSurvival, 10, 0, 1}},
                 {"3:10"},
                 100000 - 10},
        TripCase{"ShownLuxuryOnly",
                 0,
                 kLuxury,
                 100000,
                 {{1, 0, kLuxury, 10, 0, 1}, {2, 0, kStandard, 10, 0, 1}, {3, 0, kSurvival, 10, 0, 1}},
                 {"1:10"},
                 100000 - 10},
        TripCase{"NothingLacking", 0, 7, 100, {{1, 0, kSurvival, 10, 10, 1}, {2, 0, kSurvival, 0, 0, 1}}, {}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShoppingTripBudgetTest, PlanBudgetIsTheBudgetPerIntervalOfTheGoalsInterval)
{
    Clock::Pin(kNow);
    PlanDocument doc;
    doc.GetGoal().m_weeks = 52;
    doc.GetGoal().SetHaveBy(kNow.AddDays(365));
    Market& market = doc.GetMarket();
    auto food = std::make_unique<Foodstuff>(1);
    food->m_quantity = 520;
    food->m_time = Foodstuff::TIME_GOAL_PERIOD;
    food->m_group = GROUP_ONE_PER_PANTRY;
    food->m_priority = kSurvival;
    food->m_cost = 100;
    market.AddFoodstuff(std::move(food), market.FindAisle(0));
    doc.GetPantry().GetOrCreate(1);
    // 52,000 cents lacking, 52 weeks left: 1,000 weekly ... 52,000 all at once.
    const std::uint64_t expected[] = {1000, 2000, 4333, 13000, 26000, 52000};
    for (std::int32_t interval = 0; interval < 6; ++interval) {
        doc.GetGoal().m_interval = interval;
        EXPECT_EQ(ShoppingTrip::PlanBudget(doc), expected[interval]) << interval;
        EXPECT_EQ(ShoppingTrip::Select(doc, 7, 0).GetIntervalCount(), 52000 / expected[interval]) << interval;
    }
    Clock::Unpin();
}

}  // namespace
