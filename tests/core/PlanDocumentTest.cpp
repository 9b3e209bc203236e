// SPDX-License-Identifier: GPL-3.0-or-later
// The document's figures, its update protocol, new plans, the Show commands and
// the report-window bookkeeping, driven through recording fakes of the window hooks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "../support/HintName.h"
#include "document/DocumentView.h"
#include "document/GoalBudget.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "document/WindowHooks.h"
#include "model/Clock.h"
#include "model/Group.h"
#include "model/Random.h"

using namespace provisio;

namespace {

// Every date-dependent figure in the fixture tests is measured from this fixed instant: members'
// ages, goal dates and purchase dates all start here.
const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);

// Tests declared with TEST_F or TEST_P on this fixture run with the clock pinned. Tests declared
// with plain TEST do not pin it and avoid date-dependent figures.
class PlanDocumentClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pinning before each test means a member's age and a goal date's distance in weeks come
        // out the same on every run.
        Clock::Pin(kNow);
        Random::Reset();
    }
    // Unpinning here keeps a pinned clock, including one moved forward by a test, from reaching
    // later tests that use the real clock.
    void TearDown() override { Clock::Unpin(); }
};

// A birthday that makes a member exactly `years` old (in 365.25-day years) now.
Date BornYearsAgo(int years)
{
    // Worked example: 30 years gives 30 × 365.25 = 10957.5, which truncates to 10957 days; the
    // extra 30 days put the birthday a month before kNow's side of that anniversary, away from the
    // edge between two ages.
    return kNow.AddDays(-static_cast<int>(years * 365.25) - 30);
}

// One family member to create: its id, its age in years and its gender code. The factor, when
// present, replaces the member's own factor.
struct MemberSpec {
    std::int32_t id;
    int years;
    std::int32_t gender;
    std::optional<double> factor;
};

// Each spec becomes a member named "P" plus its id. The id is set after construction, and
// ownership passes to the family.
void AddMembers(Family& family, const std::vector<MemberSpec>& members)
{
    for (const auto& m : members) {
        auto member = std::make_unique<FamilyMember>("P" + std::to_string(m.id), m.gender, BornYearsAgo(m.years));
        member->m_id = m.id;
        // Only a spec that carries a factor sets the custom flag, so members without one keep
        // whatever factor the model gives them.
        if (m.factor) {
            member->m_customFactor = true;
            member->m_factor = *m.factor;
        }
        family.AddMember(std::move(member));
    }
}

// Adds one foodstuff to the market and returns a raw pointer that stays valid while the market
// owns it. Tests use that pointer to change quantity or priority in place. Cost defaults to 0,
// priority to survival and aisle to 0.
Foodstuff* AddFood(PlanDocument& doc, std::int32_t id, std::uint32_t qty, std::int32_t time, std::int32_t group,
                   std::uint32_t cost = 0, std::int32_t priority = Foodstuff::PRIORITY_SURVIVAL, std::int32_t aisle = 0)
{
    Market& market = doc.GetMarket();
    Aisle* pAisle = market.FindAisle(aisle);
    // The aisle is created on first use, so tests can name any aisle id without setting up the
    // catalog first.
    if (pAisle == nullptr) {
        market.AddAisle(std::make_unique<Aisle>(aisle, "Aisle " + std::to_string(aisle)));
        pAisle = market.FindAisle(aisle);
    }
    auto food = std::make_unique<Foodstuff>(id);
    food->m_quantity = qty;
    food->m_time = time;
    food->m_group = group;
    food->m_cost = cost;
    food->m_priority = priority;
    Foodstuff* raw = food.get();
    market.AddFoodstuff(std::move(food), pAisle);
    // A pantry item is made for every foodstuff added, so purchases can be recorded against its id
    // and the figures find an entry with no purchases.
    doc.GetPantry().GetOrCreate(id);
    return raw;
}

// ---------------------------------------------------------------- required

struct RequiredCase {
    // Shown as the case's name by PrintTo and by the instantiation's name generator.
    const char* name;
    std::uint32_t qty;
    std::int32_t time;
    std::int32_t group;
    std::int32_t goalWeeks;
    // -1 asks for the goal's own weeks; any other value replaces them, as the case
    // "ExplicitWeeksOverrideTheGoal" shows (2 a week over 10 weeks gives 20).
    std::int32_t weeksArg;
    std::vector<MemberSpec> members;
    std::uint32_t expected;
};

// Lets gtest print a failing case by its name instead of a dump of the struct's bytes.
void PrintTo(const RequiredCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanDocumentRequired : public PlanDocumentClock, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(PlanDocumentRequired, ComputesTheRoundedRequirement)
{
    const RequiredCase& c = GetParam();
    PlanDocument doc;
    doc.GetGoal().m_weeks = c.goalWeeks;
    AddMembers(doc.GetFamily(), c.members);
    AddFood(doc, 101, c.qty, c.time, c.group);
    // The cases show that a fraction below 0.4 rounds down and one of 0.4 or more rounds up. For
    // example, a factor of 1.5 on 3 gives 4.5 and expects 5, while 1.25 on 1 expects 1.
    EXPECT_EQ(doc.GetRequired(101, c.weeksArg), c.expected);
}

// Two adults aged 30 and one child aged 10, with gender codes 0, 1 and 0. All three use their
// default factors.
const std::vector<MemberSpec> kThreePeople = {{501, 30, 0, {}}, {502, 30, 1, {}}, {503, 10, 0, {}}};

// Traces: 2 a week × 52 weeks × 3 people is 312. One a month over 26 weeks is 6.5 months, times
// the two members over 21, gives 13. 365 a year over 26 weeks is 182.5, which rounds to 183.
// 4000000000 a week × 52 saturates at 4294967295 instead of wrapping. A factor of -2 makes the
// product negative, and the result is 0. A group equal to a member id (510 to 514) scales by that
// member's factor; 530 names no member and counts 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanDocumentRequired,
    ::testing::Values(
        RequiredCase{"WeekTimesPeople", 2, Foodstuff::TIME_WEEK, GROUP_ONE_PER_PERSON, 52, -1, kThreePeople, 312},
        RequiredCase{"YearByFactorRoundsUp", 25, Foodstuff::TIME_YEAR, GROUP_BY_FACTOR, 52, -1, kThreePeople, 69},
        RequiredCase{"MonthOverTwentyOne", 1, Foodstuff::TIME_MONTH, GROUP_OVER_21, 26, -1, kThreePeople, 13},
        RequiredCase{"GoalPeriodPerPantry", 3, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 52, -1, {}, 3},
        RequiredCase{"GoalPeriodIgnoresWeeks", 3, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 0, -1, {}, 3},
        RequiredCase{
            "GoalPeriodFactorOnePointFive", 3, Foodstuff::TIME_GOAL_PERIOD, 510, 52, -1, {{510, 40, 0, 1.5}}, 5},
        RequiredCase{
            "FractionBelowPointFourRoundsDown", 1, Foodstuff::TIME_GOAL_PERIOD, 511, 52, -1, {{511, 40, 0, 1.25}}, 1},
        RequiredCase{"HalfRoundsUp", 1, Foodstuff::TIME_GOAL_PERIOD, 512, 52, -1, {{512, 40, 0, 0.5}}, 1},
        // Fractions exact in binary on both sides of 0.4, so that only an added
        // constant above 0.59375 and below 0.609375 passes all four.
        RequiredCase{
            "FractionThreeEighthsRoundsDown", 1, Foodstuff::TIME_GOAL_PERIOD, 514, 52, -1, {{514, 40, 0, 2.375}}, 2},
        RequiredCase{"FractionTwentyFiveSixtyFourthsRoundsDown",
                     1,
                     Foodstuff::TIME_GOAL_PERIOD,
                     514,
                     52,
                     -1,
                     {{514, 40, 0, 2.390625}},
                     2},
        RequiredCase{"FractionThirteenThirtySecondsRoundsUp",
                     1,
                     Foodstuff::TIME_GOAL_PERIOD,
                     514,
                     52,
                     -1,
                     {{514, 40, 0, 2.40625}},
                     3},
        RequiredCase{
            "FractionSevenSixteenthsRoundsUp", 1, Foodstuff::TIME_GOAL_PERIOD, 514, 52, -1, {{514, 40, 0, 2.4375}}, 3},
        // A month is four weeks and a year 52: 13 weeks of 3 a month is 9.75 (10, where a
        // 4.33-week month gives 9), of 52 a year 13 (where twelve 4-week months give 14).
        RequiredCase{"MonthIsFourWeeks", 3, Foodstuff::TIME_MONTH, GROUP_ONE_PER_PANTRY, 13, -1, {}, 10},
        RequiredCase{"YearIsFiftyTwoWeeks", 52, Foodstuff::TIME_YEAR, GROUP_ONE_PER_PANTRY, 13, -1, {}, 13},
        RequiredCase{"YearOverHalfAYear", 365, Foodstuff::TIME_YEAR, GROUP_OVER_21, 26, -1, {{501, 30, 0, {}}}, 183},
        RequiredCase{"ExplicitWeeksOverrideTheGoal", 2, Foodstuff::TIME_WEEK, GROUP_ONE_PER_PANTRY, 52, 10, {}, 20},
        RequiredCase{"ZeroWeeksZeroesTimedNeeds", 7, Foodstuff::TIME_YEAR, GROUP_ONE_PER_PANTRY, 0, -1, {}, 0},
        RequiredCase{"UnknownTimeUnitNeedsNothing", 7, 9, GROUP_ONE_PER_PANTRY, 52, -1, {}, 0},
        RequiredCase{"EmptyFamilyNeedsNothingPerPerson", 7, Foodstuff::TIME_WEEK, GROUP_ONE_PER_PERSON, 52, -1, {}, 0},
        RequiredCase{"RemovedMemberCountsZero", 7, Foodstuff::TIME_WEEK, 530, 52, -1, kThreePeople, 0},
        RequiredCase{
            "NegativeFactorIsNotAHugeNumber", 4, Foodstuff::TIME_GOAL_PERIOD, 513, 52, -1, {{513, 40, 0, -2.0}}, 0},
        RequiredCase{"TooLargeIsHeldAtTheTop",
                     4000000000u,
                     Foodstuff::TIME_WEEK,
                     GROUP_ONE_PER_PANTRY,
                     52,
                     -1,
                     {},
                     4294967295u}),
    [](const auto& info) { return std::string(info.param.name); });

// 77 and 5 are sentinels. For an id with no foodstuff the result is 0 and neither output pointer
// is written.
TEST_F(PlanDocumentClock, RequiredForAnUnknownIdIsZeroAndLeavesThePlacesAlone)
{
    PlanDocument doc;
    std::uint32_t cost = 77;
    std::int32_t priority = 5;
    EXPECT_EQ(doc.GetRequired(4242, -1, &cost, &priority), 0u);
    EXPECT_EQ(cost, 77u);
    EXPECT_EQ(priority, 5);
}

// The cost and priority come from the foodstuff, and the required quantity is still returned: 1
// for the goal period, one per pantry.
TEST_F(PlanDocumentClock, RequiredFillsCostAndPriority)
{
    PlanDocument doc;
    AddFood(doc, 101, 1, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 250, Foodstuff::PRIORITY_LUXURY);
    std::uint32_t cost = 0;
    std::int32_t priority = 0;
    EXPECT_EQ(doc.GetRequired(101, -1, &cost, &priority), 1u);
    EXPECT_EQ(cost, 250u);
    EXPECT_EQ(priority, Foodstuff::PRIORITY_LUXURY);
}

// The aisle and the foodstuff carry the same negative id. The lookup must reach the foodstuff,
// which sits in aisle 5, and return its 3, not a match on the aisle.
TEST_F(PlanDocumentClock, RequiredFindsAFoodstuffThatSharesItsIdWithAnAisle)
{
    PlanDocument doc;
    doc.GetMarket().AddAisle(std::make_unique<Aisle>(-16768, "Shared"));
    AddFood(doc, -16768, 3, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 0, 1, 5);
    EXPECT_EQ(doc.GetRequired(-16768), 3u);
}

// ---------------------------------------------------------------- per-foodstuff figures

struct ItemCase {
    // Case name, used by PrintTo and the name generator.
    const char* name;
    std::uint32_t required;
    std::uint32_t have;
    std::uint32_t cost;
    // Expected shortfall: required minus stored, never below zero.
    std::uint64_t lacking;
    // Expected shortfall times the unit cost, in 64 bits.
    std::uint64_t value;
    // Expected stored quantity as a percentage of required; 100 when nothing is required.
    std::uint64_t percent;
};

// Prints the case by its name in gtest output.
void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanDocumentItemFigures : public PlanDocumentClock, public ::testing::WithParamInterface<ItemCase> {};

// The foodstuff is for the goal period and one per pantry, so its required figure equals the
// quantity given, and GetRequired needs no family or weeks.
TEST_P(PlanDocumentItemFigures, LackingValueAndPercent)
{
    const ItemCase& c = GetParam();
    PlanDocument doc;
    AddFood(doc, 101, c.required, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, c.cost);
    // A zero quantity is skipped, so the "nothing stored" path has no purchase at all.
    if (c.have != 0)
        doc.GetPantry().AddPurchase(101, kNow, c.have, Date::Null());
    const FoodstuffFigures fig = doc.GetFoodstuffFigures(101);
    EXPECT_EQ(fig.m_required, c.required);
    EXPECT_EQ(fig.m_have, c.have);
    EXPECT_EQ(fig.m_lacking, c.lacking);
    EXPECT_EQ(fig.m_lackingValue, c.value);
    EXPECT_EQ(fig.PercentComplete(), c.percent);
}

// Traces: 10 required, 4 held leaves 6 lacking, worth 6 × 250 = 1500, at 4/10 = 40 percent.
// Holding 12 gives 120 percent with nothing lacking. In the last case 4000000000 × 4000000000 is
// 1.6e19, which fits in 64 bits but would wrap in 32.
INSTANTIATE_TEST_SUITE_P(Cases, PlanDocumentItemFigures,
                         ::testing::Values(ItemCase{"PartlyStored", 10, 4, 250, 6, 1500, 40},
                                           ItemCase{"MoreThanRequired", 10, 12, 250, 0, 0, 120},
                                           ItemCase{"NothingRequired", 0, 3, 250, 0, 0, 100},
                                           ItemCase{"ValueDoesNotWrap", 4000000000u, 0, 4000000000u, 4000000000u,
                                                    16000000000000000000ull, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- lacking cost and budget

// Two shown foodstuffs lacking 6 at 250 and 2 at 100 cents, a hidden one lacking 10 at 50.
void AddLackingCostCase(PlanDocument& doc)
{
    // Survival item: 10 required, 4 bought below, so 6 lacking at 250 cents, worth 1500.
    AddFood(doc, 101, 10, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 250, Foodstuff::PRIORITY_SURVIVAL);
    doc.GetPantry().AddPurchase(101, kNow, 4, Date::Null());
    // Standard item: 2 required, none bought, worth 200.
    AddFood(doc, 102, 2, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 100, Foodstuff::PRIORITY_STANDARD);
    // Luxury item: 10 lacking at 50, worth 500. It counts only when the luxury bit is shown.
    AddFood(doc, 103, 10, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 50, Foodstuff::PRIORITY_LUXURY);
    // An item naming no foodstuff counts nothing.
    doc.GetPantry().AddPurchase(999, kNow, 1, Date::Null());
    // The priorities are bit flags: survival 1, standard 2 and luxury 4, as the Show command
    // test's masks 1, 5 and 7 show.
    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD);
}

TEST_F(PlanDocumentClock, LackingCostCountsShownFoodstuffsOnly)
{
    PlanDocument doc;
    AddLackingCostCase(doc);
    // 1500 + 200 from the two shown items.
    EXPECT_EQ(doc.GetLackingCost(), 1700u);
    // Mask 7 shows all three bits and adds the luxury 500.
    doc.SetShownPriorities(7);
    EXPECT_EQ(doc.GetLackingCost(), 2200u);
}

TEST_F(PlanDocumentClock, LackingCostIsWeeksDependent)
{
    PlanDocument doc;
    doc.GetGoal().m_weeks = 52;
    AddFood(doc, 101, 1, Foodstuff::TIME_WEEK, GROUP_ONE_PER_PANTRY, 10);
    // 1 a week × 52 goal weeks × 10 cents. An explicit 4 weeks gives 4 × 10.
    EXPECT_EQ(doc.GetLackingCost(), 520u);
    EXPECT_EQ(doc.GetLackingCost(4), 40u);
}

// Interval codes as the cases use them: 0 weekly, 1 fortnightly, 2 monthly, 3 quarterly, 4
// half-yearly, 5 all at once; -1 is unset.
struct BudgetCase {
    const char* name;
    // Goal date offset from kNow; negative values put the goal in the past.
    int daysAhead;
    std::int32_t interval;
    std::int32_t count;
    // Expected lacking cost over the interval count, truncated to whole cents.
    std::uint64_t budget;
};

// Prints the case by its name.
void PrintTo(const BudgetCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanDocumentBudget : public PlanDocumentClock, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(PlanDocumentBudget, IntervalCountAndBudget)
{
    const BudgetCase& c = GetParam();
    PlanDocument doc;
    // 520 lacking at 100 cents is 52000. The goal-period time unit keeps the figure independent of
    // the horizon, so only the count varies.
    AddFood(doc, 101, 520, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 100);  // lacking 52,000 cents
    const Date goal = kNow.AddDays(c.daysAhead);
    EXPECT_EQ(doc.GetIntervalCount(goal, c.interval), c.count);
    // -1 asks for the goal's own weeks; a goal-period foodstuff needs the same 520 whatever they
    // are.
    EXPECT_EQ(doc.GetBudgetPerInterval(-1, goal, c.interval), c.budget);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanDocumentBudget,
    ::testing::Values(
        BudgetCase{"YearWeekly", 365, 0, 52, 1000}, BudgetCase{"YearBiWeekly", 365, 1, 26, 2000},
        BudgetCase{"YearMonthly", 365, 2, 12, 4333}, BudgetCase{"YearQuarterly", 365, 3, 4, 13000},
        BudgetCase{"YearSemiAnnually", 365, 4, 2, 26000}, BudgetCase{"YearAtOnce", 365, 5, 1, 52000},
        BudgetCase{"UnsetIntervalIsOnePurchase", 365, -1, 1, 52000}, BudgetCase{"ThreeDaysWeekly", 3, 0, 1, 52000},
        BudgetCase{"ThreeDaysMonthly", 3, 2, 1, 52000}, BudgetCase{"PastGoalWeekly", -30, 0, 1, 52000},
        BudgetCase{"PastGoalSemiAnnually", -400, 4, 1, 52000}, BudgetCase{"FarPastGoalMonthly", -40000, 2, 1, 52000},
        // Horizons that tell the divisors apart: 99 weeks is 23 months of 4.3
        // weeks (24 of 4, 22 of 4.33), 7 quarters of 13 (8 of 12) and 3 halves
        // of 26 (3 of 25 too, but 100 weeks is 3 of 26 and 4 of 25).
        BudgetCase{"NinetyNineWeeksWeekly", 693, 0, 99, 525},
        BudgetCase{"NinetyNineWeeksAndSixDaysWeekly", 699, 0, 99, 525},
        BudgetCase{"NinetyNineWeeksBiWeekly", 693, 1, 49, 1061}, BudgetCase{"NinetyNineWeeksMonthly", 693, 2, 23, 2260},
        BudgetCase{"NinetyNineWeeksQuarterly", 693, 3, 7, 7428},
        BudgetCase{"NinetyNineWeeksSemiAnnually", 693, 4, 3, 17333},
        BudgetCase{"HundredWeeksSemiAnnually", 700, 4, 3, 17333},
        BudgetCase{"NinetyOneWeeksQuarterly", 637, 3, 7, 7428}, BudgetCase{"NinetyOneWeeksMonthly", 637, 2, 21, 2476},
        BudgetCase{"HundredFourWeeksMonthly", 728, 2, 24, 2166},
        BudgetCase{"HundredFourWeeksSemiAnnually", 728, 4, 4, 13000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanDocumentClock, IntervalCountOfANullGoalDateIsOne)
{
    PlanDocument doc;
    // A null goal date has no horizon to divide, so it counts as a single purchase.
    EXPECT_EQ(doc.GetIntervalCount(Date::Null(), 0), 1);
}

// The planning summary of a period being edited: both figures are of the period
// asked for, not of the goal the plan holds, and the budget is the lacking cost
// over the interval count truncated to the cent (rounding would give one cent more
// in each case below).
TEST_F(PlanDocumentClock, GoalBudgetIsOfThePeriodAskedFor)
{
    PlanDocument doc;
    doc.GetGoal().m_weeks = 52;
    AddFood(doc, 101, 3, Foodstuff::TIME_WEEK, GROUP_ONE_PER_PANTRY, 10);
    const Date goal = kNow.AddDays(693);  // 99 weeks ahead
    // Asks for a 13-week period and a monthly interval (code 2), while the plan's goal stays at 52
    // weeks.
    const GoalBudget edited = GoalBudget::Of(doc, 13, goal, 2);
    EXPECT_EQ(edited.m_lackingCost, 390u);  // 39 at 10 cents
    EXPECT_EQ(edited.m_perInterval, 16u);   // 390 over 23 months is 16.96
    EXPECT_EQ(doc.GetBudgetPerInterval(13, goal, 2), edited.m_perInterval);
    // -1 weeks takes the goal's 52, and interval 1 is fortnightly over the same 99 weeks.
    const GoalBudget held = GoalBudget::Of(doc, -1, goal, 1);
    EXPECT_EQ(held.m_lackingCost, 1560u);  // 156 at 10 cents
    EXPECT_EQ(held.m_perInterval, 31u);    // 1560 over 49 fortnights is 31.84
    EXPECT_EQ(doc.GetBudgetPerInterval(-1, goal, 1), held.m_perInterval);
}

// ---------------------------------------------------------------- update protocol

// Records every update as "name:type" ("null" for a null hint), in one shared log.
class RecordingView : public DocumentView {
public:
    // The log is held by reference, so several views write into one vector and the test can check
    // the order in which all of them were called.
    RecordingView(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    // Logs the hint type before running the hook, so any broadcast the hook starts appears in the
    // log after this view's own entry.
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override
    {
        m_log.push_back(m_name + ":" + (pHint ? HintName(pHint->m_type) : "null"));
        // The sender is recorded separately because the log line does not show it.
        m_senders.push_back(pSender);
        // An empty hook is skipped. Tests set one to act while being notified: broadcasting again,
        // detaching a view or reading figures.
        if (m_onUpdate)
            m_onUpdate(pHint);
    }
    std::string m_name;
    std::vector<std::string>& m_log;
    std::vector<DocumentView*> m_senders;
    // Called after logging on each update, with the hint or null.
    std::function<void(const UpdateHint*)> m_onUpdate;
};

class RecordingActivator : public PantryWindowActivator {
public:
    explicit RecordingActivator(std::vector<std::string>& log)
        : m_log(log)
    {
    }
    // Only the call is logged, so its place in the shared log shows whether activation came before
    // or after the views were told.
    void ActivatePantryWindows(PlanDocument&) override { m_log.push_back("activate"); }
    std::vector<std::string>& m_log;
};

TEST(PlanDocumentUpdate, NotifiesEveryViewButTheSenderInAttachmentOrder)
{
    PlanDocument doc;
    std::vector<std::string> log;
    RecordingView a("A", log), b("B", log), c("C", log);
    doc.AddView(&b);
    doc.AddView(&a);
    doc.AddView(&c);
    // After the duplicate, the order stays B, A, C, as the null broadcast's log confirms.
    doc.AddView(&a);  // attaching twice changes nothing
    // A is the sender and is skipped; only B and C hear the change.
    doc.UpdateAllViews(&a, HintType::NameChanged, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"B:NameChanged", "C:NameChanged"}));
    EXPECT_EQ(b.m_senders, (std::vector<DocumentView*>{&a}));
    log.clear();
    // With no sender, every view is told, including A. A null hint is logged as "null".
    doc.UpdateAllViews(nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"B:null", "A:null", "C:null"}));
    log.clear();
    // After removal, A gets nothing even though no sender excludes it.
    doc.RemoveView(&a);
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"B:ItemChanged", "C:ItemChanged"}));
}

TEST(PlanDocumentUpdate, NestedBroadcastCompletesBeforeTheOuterOneGoesOn)
{
    PlanDocument doc;
    std::vector<std::string> log;
    // Registered because a Select broadcast calls the activator, and the log should show where
    // that happens within the nested broadcast.
    RecordingActivator activator(log);
    doc.SetPantryWindowActivator(&activator);
    RecordingView a("A", log), b("B", log), c("C", log);
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    // A tree that changes its selection while reacting announces it at once.
    a.m_onUpdate = [&](const UpdateHint* pHint) {
        if (pHint && pHint->m_type == HintType::ItemDeleted)
            doc.UpdateAllViews(&a, HintType::Select, 5);
    };
    doc.UpdateAllViews(nullptr, HintType::ItemDeleted, 9);
    // The nested Select runs in full (activator, then B and C) inside A's handling, before B and C
    // hear the outer ItemDeleted.
    EXPECT_EQ(log, (std::vector<std::string>{"A:ItemDeleted", "activate", "B:Select", "C:Select", "B:ItemDeleted",
                                             "C:ItemDeleted"}));
}

TEST(PlanDocumentUpdate, AViewDetachedDuringABroadcastIsNotCalled)
{
    PlanDocument doc;
    std::vector<std::string> log;
    RecordingView a("A", log), b("B", log), c("C", log);
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    // B is removed while A is being notified. The broadcast then skips B and still reaches C, so
    // it must not iterate a list that the removal invalidates.
    a.m_onUpdate = [&](const UpdateHint*) { doc.RemoveView(&b); };
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"A:DocumentChanged", "C:DocumentChanged"}));
}

// A view with a pending value: it writes it (a broadcast) or refuses it.
class PendingEditView : public RecordingView {
public:
    // bAccept fixes the answer for every commit request: true writes and announces the value,
    // false refuses it.
    PendingEditView(std::string name, std::vector<std::string>& log, PlanDocument& doc, bool bAccept)
        : RecordingView(std::move(name), log)
        , m_doc(doc)
        , m_accept(bAccept)
    {
    }
    // An accepted value is announced with this view as sender, so it reaches every other attached
    // view but not itself, and the ItemChanged hint marks the document modified.
    bool CommitPendingEdits() override
    {
        m_log.push_back(m_name + ":commit");
        if (m_accept)
            m_doc.UpdateAllViews(this, HintType::ItemChanged, 1);
        return m_accept;
    }
    PlanDocument& m_doc;
    bool m_accept;
};

TEST(PlanDocumentUpdate, PendingEditsAreCommittedInAttachmentOrderUntilOneIsRefused)
{
    PlanDocument doc;
    std::vector<std::string> log;
    PendingEditView a("A", log, doc, true), b("B", log, doc, false), c("C", log, doc, true);
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    // The overall result is false as soon as one view refuses.
    EXPECT_FALSE(doc.CommitPendingEdits());
    // A's value is written and announced; B refuses, so C is never asked.
    EXPECT_EQ(log, (std::vector<std::string>{"A:commit", "B:ItemChanged", "C:ItemChanged", "B:commit"}));
    EXPECT_TRUE(doc.IsModified());
    log.clear();
    doc.RemoveView(&b);
    EXPECT_TRUE(doc.CommitPendingEdits());
    // The second view to commit, C, hears nothing of its own write but tells A. That is why
    // "A:ItemChanged" comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"A:commit", "C:ItemChanged", "C:commit", "A:ItemChanged"}));
    // Views that hold nothing pending accept by default.
    RecordingView plain("P", log);
    PlanDocument other;
    other.AddView(&plain);
    // A view that doesn't override CommitPendingEdits returns true and broadcasts nothing, so the
    // document stays unmodified.
    EXPECT_TRUE(other.CommitPendingEdits());
    EXPECT_FALSE(other.IsModified());
}

// Expected side effects of one hint type: setting the modified flag, dropping the cached lacking
// cost, and calling the pantry window activator.
struct HintEffectCase {
    HintType code;
    bool modifies;
    bool dropsCache;
    bool activates;
};

// Prints the case by its hint's name.
void PrintTo(const HintEffectCase& c, std::ostream* os)
{
    *os << HintName(c.code);
}

class PlanDocumentHintEffect : public PlanDocumentClock, public ::testing::WithParamInterface<HintEffectCase> {};

TEST_P(PlanDocumentHintEffect, SideEffectHappensBeforeAnyViewIsCalled)
{
    const HintEffectCase& c = GetParam();
    PlanDocument doc;
    std::vector<std::string> log;
    RecordingActivator activator(log);
    doc.SetPantryWindowActivator(&activator);
    AddFood(doc, 101, 10, Foodstuff::TIME_GOAL_PERIOD, GROUP_ONE_PER_PANTRY, 100);
    // Fills the cache with 10 lacking at 100 cents before the pantry changes.
    ASSERT_EQ(doc.GetLackingCost(), 1000u);
    // Changed behind the document's back: only a dropped cache shows the new figure.
    doc.GetPantry().AddPurchase(101, kNow, 4, Date::Null());

    RecordingView view("V", log);
    bool sawModified = false;
    std::uint64_t sawCost = 0;
    // Reading the flag and the cost inside the view proves both effects happen before the first
    // view is called, not after the broadcast ends.
    view.m_onUpdate = [&](const UpdateHint*) {
        sawModified = doc.IsModified();
        sawCost = doc.GetLackingCost();
    };
    doc.AddView(&view);
    // 101 is the item id carried by the hint.
    doc.UpdateAllViews(nullptr, c.code, 101);

    EXPECT_EQ(doc.IsModified(), c.modifies);
    EXPECT_EQ(sawModified, c.modifies);
    EXPECT_EQ(sawCost, c.dropsCache ? 600u : 1000u);
    // Select is the only case that activates, and its activation must come before the view's
    // entry.
    const std::vector<std::string> expected = c.activates
                                                  ? std::vector<std::string>{"activate", "V:" + HintName(c.code)}
                                                  : std::vector<std::string>{"V:" + HintName(c.code)};
    EXPECT_EQ(log, expected);
}

// Values outside the known hint types, here 10 and -1, have no side effect; only the views are
// told.
INSTANTIATE_TEST_SUITE_P(Codes, PlanDocumentHintEffect,
                         ::testing::Values(HintEffectCase{HintType::Select, false, false, true},
                                           HintEffectCase{HintType::ItemAdded, true, false, false},
                                           HintEffectCase{HintType::NameChanged, true, false, false},
                                           HintEffectCase{HintType::ItemChanged, true, true, false},
                                           HintEffectCase{HintType::ItemDeleted, true, true, false},
                                           HintEffectCase{HintType::ItemMoved, true, false, false},
                                           HintEffectCase{HintType::DocumentChanged, true, true, false},
                                           // A Show command sums the parts it keeps again: it changes
                                           // which foodstuffs count, not what each one lacks.
                                           HintEffectCase{HintType::PrioritiesChanged, true, false, false},
                                           HintEffectCase{HintType::AisleAdded, true, false, false},
                                           HintEffectCase{HintType::AisleDeleted, true, false, false},
                                           HintEffectCase{static_cast<HintType>(10), false, false, false},
                                           HintEffectCase{static_cast<HintType>(-1), false, false, false}));

TEST_F(PlanDocumentClock, OtherPeriodsNeitherReadNorWriteTheCache)
{
    PlanDocument doc;
    doc.GetGoal().m_weeks = 52;
    AddFood(doc, 101, 1, Foodstuff::TIME_WEEK, GROUP_ONE_PER_PANTRY, 10);
    // Caches the goal-period figure: 1 a week × 52 × 10 cents.
    ASSERT_EQ(doc.GetLackingCost(), 520u);
    doc.GetPantry().AddPurchase(101, kNow, 50, Date::Null());
    EXPECT_EQ(doc.GetLackingCost(52), 20u);   // computed afresh
    // The cached 520 survives, since the explicit 52 above neither read nor replaced it.
    EXPECT_EQ(doc.GetLackingCost(-1), 520u);  // the goal-period value still cached
    // ItemChanged drops the cache, so the next read sums again: 52 needed minus 50 held is 2, at
    // 10 cents.
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 101);
    EXPECT_EQ(doc.GetLackingCost(-1), 20u);
}

// ---------------------------------------------------------------- Show commands

TEST_F(PlanDocumentClock, ShowCommandsFlipOneBitAndRecomputeTheLackingCost)
{
    PlanDocument doc;
    AddLackingCostCase(doc);
    // Leaves only survival shown: the 6 lacking at 250 cents, worth 1500.
    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL);
    std::vector<std::string> log;
    RecordingView view("V", log);
    doc.AddView(&view);
    ASSERT_EQ(doc.GetLackingCost(), 1500u);

    // Luxury sets bit 4, so the mask is 5 and the luxury item adds 500.
    doc.OnShowLuxury();
    EXPECT_EQ(doc.GetShownPriorities(), 5);
    EXPECT_EQ(doc.GetLackingCost(), 2000u);
    doc.OnShowStandard();
    EXPECT_EQ(doc.GetShownPriorities(), 7);
    EXPECT_EQ(doc.GetLackingCost(), 2200u);
    // These three calls clear every bit. With nothing shown, the lacking cost is 0 even though
    // items still lack stock.
    doc.OnShowSurvival();
    doc.OnShowStandard();
    doc.OnShowLuxury();
    EXPECT_EQ(doc.GetShownPriorities(), 0);
    EXPECT_EQ(doc.GetLackingCost(), 0u);
    doc.OnShowSurvival();
    EXPECT_EQ(doc.GetShownPriorities(), 1);
    // Each of the six Show commands sent exactly one PrioritiesChanged with no sender.
    EXPECT_EQ(log.size(), 6u);
    for (const auto& entry : log)
        EXPECT_EQ(entry, "V:PrioritiesChanged");
    EXPECT_EQ(view.m_senders, std::vector<DocumentView*>(6, nullptr));
    // The Show commands alone mark the document modified, since PrioritiesChanged is a modifying
    // hint.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PlanDocumentClock, TheCachedLackingCostFollowsShowCommandsAndEditsExactly)
{
    PlanDocument doc;
    doc.GetGoal().m_weeks = 26;
    // The 8-year-old has a custom factor of 1.5. Because the clock moves forward below, that
    // member's age groups can change during the run.
    AddMembers(doc.GetFamily(), {{501, 30, FamilyMember::kFemale, std::nullopt}, {502, 8, FamilyMember::kMale, 1.5}});
    // 502 is a member id used as a group, next to the named groups, so per-member scaling is
    // covered too.
    const std::int32_t groups[] = {GROUP_ONE_PER_PANTRY, GROUP_OVER_12, GROUP_CHILD_UNDER_12, GROUP_BY_FACTOR, 502};
    const std::int32_t times[] = {Foodstuff::TIME_WEEK, Foodstuff::TIME_MONTH, Foodstuff::TIME_YEAR,
                                  Foodstuff::TIME_GOAL_PERIOD};
    // A fixed seed makes the 300 steps the same on every run. std::mt19937's output sequence is
    // fixed by the C++ standard, so a failure at a given step can be reproduced.
    std::mt19937 random(21);
    // Picks an element by the generator's value modulo the list size and returns a reference to
    // it, so a picked Foodstuff pointer can be changed in place.
    auto pick = [&random](auto& list) -> auto&
    {
        return list[random() % std::size(list)];
    };
    std::vector<Foodstuff*> foods;
    // Forty foodstuffs with quantity 1 to 9, cost 5 to 304 cents and one of the three priority
    // bits. Each gets a random time unit and group.
    for (std::int32_t id = 101; id <= 140; ++id)
        foods.push_back(
            AddFood(doc, id, 1 + random() % 9, pick(times), pick(groups), 5 + random() % 300, 1 << (random() % 3)));
    // What the cache must hold: the same sum computed afresh (another period never
    // reads the cache, and this one is the goal period).
    auto fresh = [&doc] { return doc.GetLackingCost(doc.GetGoal().m_weeks); };
    ASSERT_EQ(doc.GetLackingCost(), fresh());
    auto show = [&doc, &random] {
        switch (random() % 3) {
        case 0: doc.OnShowSurvival(); break;
        case 1: doc.OnShowStandard(); break;
        default: doc.OnShowLuxury(); break;
        }
    };
    // Each step makes one change and then compares the cached figure with a fresh sum. The first
    // mismatch stops the test and reports the step and the kind of change.
    for (int step = 0; step < 300; ++step) {
        Foodstuff& food = *pick(foods);
        std::string what;
        switch (random() % 6) {
        case 0:
            what = "Show command";
            show();
            break;
        case 1:
            what = "priority";
            food.m_priority = 1 << (random() % 3);
            // Each direct change to a foodstuff is announced with ItemChanged, which drops the
            // cache.
            doc.UpdateAllViews(nullptr, HintType::ItemChanged, food.m_id);
            break;
        case 2:
            what = "purchase";
            doc.GetPantry().AddPurchase(food.m_id, kNow, 1 + random() % 40, Date::Null());
            doc.UpdateAllViews(nullptr, HintType::ItemChanged, food.m_id);
            break;
        case 3:
            what = "quantity";
            food.m_quantity = random() % 12;
            doc.UpdateAllViews(nullptr, HintType::ItemChanged, food.m_id);
            break;
        // Each changes every part, unannounced; the Show command that follows must
        // not sum the parts it kept.
        case 4:
            what = "goal period";
            doc.GetGoal().m_weeks = 1 + static_cast<std::int32_t>(random() % 104);
            show();
            break;
        default:
            what = "clock";
            // Moving the clock forward by up to 399 days ages every member, so a group tied to age
            // can count differently.
            Clock::Pin(Clock::Now().AddDays(static_cast<int>(random() % 400)));
            show();
            break;
        }
        ASSERT_EQ(doc.GetLackingCost(), fresh()) << "step " << step << " after a change of the " << what;
    }
}

// ---------------------------------------------------------------- new plan and Setup

class FakeSetup : public SetupRunner {
public:
    // confirm sets what RunSetup does: accept and set the goal to 52 weeks, or cancel and change
    // nothing.
    explicit FakeSetup(bool confirm)
        : m_confirm(confirm)
    {
    }
    bool RunSetup(PlanDocument& doc) override
    {
        ++m_runs;
        // Captured while the setup runs, to show how far the new plan has already been built by
        // then.
        m_itemsSeen = doc.GetPantry().GetItemCount();
        m_maskSeen = doc.GetShownPriorities();
        if (m_confirm)
            doc.GetGoal().m_weeks = 52;
        return m_confirm;
    }
    bool m_confirm;
    int m_runs = 0;
    std::size_t m_itemsSeen = 0;
    // -1 until the first run, so a setup that never ran can be told apart from one that saw mask
    // 0.
    std::int32_t m_maskSeen = -1;
};

// A catalog template with version 3, two aisles and the requested number of foodstuffs. Ids start
// at 100, and priorities cycle through 1, 2 and 4.
Market MakeTemplate(int foodstuffs)
{
    Market t;
    t.m_version = 3;
    t.AddAisle(std::make_unique<Aisle>(3, "Grains"));
    t.AddAisle(std::make_unique<Aisle>(-4, "Mine"));
    for (int i = 0; i < foodstuffs; ++i) {
        auto f = std::make_unique<Foodstuff>(100 + i);
        f->m_name = "Food " + std::to_string(i);
        f->m_priority = 1 << (i % 3);
        t.AddFoodstuff(std::move(f), t.FindAisle(i % 3 == 0 ? 0 : (i % 3 == 1 ? 3 : -4)));
    }
    return t;
}

TEST_F(PlanDocumentClock, NewPlanCopiesTheCatalogAndRunsSetupFirst)
{
    const Market templ = MakeTemplate(30);
    // Both outcomes are checked: confirmed and cancelled setups build the same catalog and pantry,
    // and differ only in goal, modified flag and broadcast.
    for (const bool confirm : {true, false}) {
        PlanDocument doc;
        // A path set beforehand shows that a new plan clears it.
        doc.SetPathName("/old/path.pvo");
        std::vector<std::string> log;
        RecordingView view("V", log);
        doc.AddView(&view);
        FakeSetup setup(confirm);
        doc.SetSetupRunner(&setup);
        EXPECT_TRUE(doc.OnNewDocument(templ));
        EXPECT_EQ(setup.m_runs, 1);
        // The setup already sees all 30 pantry items and mask 1, so the catalog is copied and the
        // mask reset before the setup runs.
        EXPECT_EQ(setup.m_itemsSeen, 30u);
        EXPECT_EQ(setup.m_maskSeen, 1);
        EXPECT_EQ(doc.GetPathName(), "");
        EXPECT_EQ(doc.GetMarket().GetFoodstuffCount(), 30);
        EXPECT_EQ(doc.GetMarket().m_version, 3);
        // One pantry item per copied foodstuff, each without purchases, and every one names a
        // foodstuff in the market.
        EXPECT_EQ(doc.GetPantry().GetItemCount(), 30u);
        for (std::size_t i = 0; i < 30; ++i) {
            const PantryItem* item = doc.GetPantry().GetItemAt(i);
            ASSERT_NE(item, nullptr);
            EXPECT_NE(doc.GetMarket().FindFoodstuff(item->m_id), nullptr);
            EXPECT_EQ(item->GetPurchaseCount(), 0u);
        }
        EXPECT_EQ(doc.GetShownPriorities(), 1);
        EXPECT_EQ(doc.IsModified(), confirm);
        // A cancelled setup broadcasts nothing and leaves the document unmodified, yet
        // OnNewDocument still returns true.
        EXPECT_EQ(log, confirm ? std::vector<std::string>{"V:DocumentChanged"} : std::vector<std::string>{});
        EXPECT_EQ(doc.GetGoal().m_weeks, confirm ? 52 : 0);
    }
}

TEST_F(PlanDocumentClock, NewPlanWithoutSetupKeepsTheDefaultsAndDoesNotShareTheTemplate)
{
    const Market templ = MakeTemplate(4);
    PlanDocument doc;
    doc.OnNewDocument(templ);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetGoal().m_weeks, 0);
    EXPECT_EQ(doc.GetGoal().m_interval, -1);
    // With no setup runner, the have-by date defaults to 365 days after the pinned now, the goal
    // weeks to 0 and the interval to -1.
    EXPECT_EQ(doc.GetGoal().m_haveBy, kNow.AddDays(365));
    EXPECT_EQ(doc.GetFamily().GetMemberCount(), 0u);
    // Renaming the copy leaves the template unchanged, so the document holds its own foodstuffs
    // and does not point into the template.
    doc.GetMarket().FindFoodstuff(100)->m_name = "Changed";
    EXPECT_EQ(templ.FindFoodstuff(100)->m_name, "Food 0");
}

TEST(PlanDocumentSetup, ConfirmedSetupBroadcastsDocumentChangedWithoutSender)
{
    PlanDocument doc;
    std::vector<std::string> log;
    RecordingView view("V", log);
    doc.AddView(&view);
    // With no runner set, OnSetup does nothing and tells no view.
    doc.OnSetup();  // no hook: nothing happens
    EXPECT_TRUE(log.empty());
    FakeSetup cancel(false);
    doc.SetSetupRunner(&cancel);
    // A cancelled setup neither broadcasts nor marks the document modified.
    doc.OnSetup();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(doc.IsModified());
    FakeSetup ok(true);
    doc.SetSetupRunner(&ok);
    doc.OnSetup();
    EXPECT_EQ(log, std::vector<std::string>{"V:DocumentChanged"});
    // The confirmed setup's DocumentChanged has no sender, so every view, this one included, hears
    // it.
    EXPECT_EQ(view.m_senders, std::vector<DocumentView*>{nullptr});
}

// ---------------------------------------------------------------- report windows

class FakeReportWindow : public ReportWindow {
public:
    // Keeps the document so that a close, whether the test's or the document's, reports back
    // through OnReportWindowClosed.
    FakeReportWindow(PlanDocument& doc, std::string title)
        : m_doc(doc)
        , m_title(std::move(title))
    {
    }
    void SetTitle(const std::string& title) override { m_title = title; }
    // Marks the window closed and tells its document, as closing from the window itself would, so
    // the document can forget it.
    void Close() override
    {
        m_closed = true;
        m_doc.OnReportWindowClosed(this);
    }
    PlanDocument& m_doc;
    std::string m_title;
    bool m_closed = false;
};

class FakeReportFactory : public ReportWindowFactory {
public:
    // Records the kind asked for and keeps ownership of every window it opens. The returned
    // pointer therefore stays valid after the document forgets the window.
    ReportWindow* OpenReportWindow(PlanDocument& doc, ReportWindowKind kind, const std::string& title) override
    {
        m_kinds.push_back(kind);
        m_windows.push_back(std::make_unique<FakeReportWindow>(doc, title));
        return m_windows.back().get();
    }
    std::vector<ReportWindowKind> m_kinds;
    std::vector<std::unique_ptr<FakeReportWindow>> m_windows;
};

TEST(PlanDocumentReportWindows, EachCommandTogglesOneWindowWithItsTitle)
{
    PlanDocument doc;
    // The report titles are built from this document title.
    doc.SetTitle("Provisio1");
    FakeReportFactory factory;
    doc.SetReportWindowFactory(&factory);

    doc.OnViewSummary();
    doc.OnViewShoppingList();
    doc.OnViewPantryList();
    doc.OnViewRotation();
    ASSERT_EQ(factory.m_windows.size(), 4u);
    // Each title is the document title, a colon and the report's name, in the order of
    // kAllReportWindowKinds.
    const char* titles[] = {"Provisio1: Summary", "Provisio1: Shopping List", "Provisio1: Pantry List",
                            "Provisio1: Rotation"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(factory.m_kinds[i], kAllReportWindowKinds[i]);
        EXPECT_EQ(factory.m_windows[i]->m_title, titles[i]);
        EXPECT_EQ(doc.GetReportWindow(kAllReportWindowKinds[i]), factory.m_windows[i].get());
    }

    // A second Summary command closes the open window through Close, which clears the document's
    // slot, and opens no new one.
    doc.OnViewSummary();  // second time: closes it
    EXPECT_TRUE(factory.m_windows[0]->m_closed);
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Summary), nullptr);
    EXPECT_EQ(factory.m_windows.size(), 4u);
    // Opening and closing report windows does not mark the document modified.
    EXPECT_FALSE(doc.IsModified());
}

TEST(PlanDocumentReportWindows, AWindowClosedOnItsOwnIsForgottenAndCanBeReopened)
{
    PlanDocument doc, other;
    FakeReportFactory factory;
    doc.SetReportWindowFactory(&factory);
    // One factory serves both documents, so the test can check that each document tracks only the
    // windows it opened.
    other.SetReportWindowFactory(&factory);
    doc.OnViewRotation();
    other.OnViewRotation();
    ASSERT_EQ(factory.m_windows.size(), 2u);

    // Close calls back OnReportWindowClosed on the first document only; the second keeps its
    // Rotation window.
    factory.m_windows[0]->Close();  // its own close box
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Rotation), nullptr);
    EXPECT_EQ(other.GetReportWindow(ReportWindowKind::Rotation), factory.m_windows[1].get());

    // With its slot empty, the same command opens a fresh window instead of closing one.
    doc.OnViewRotation();
    ASSERT_EQ(factory.m_windows.size(), 3u);
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Rotation), factory.m_windows[2].get());
    // The pointer given does not match this document's Rotation window, so nothing is cleared.
    doc.OnReportWindowClosed(factory.m_windows[1].get());  // another document's window: ignored
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Rotation), factory.m_windows[2].get());
}

TEST(PlanDocumentReportWindows, WithoutAFactoryNothingOpens)
{
    PlanDocument doc;
    // With no factory set, the command leaves the slot empty.
    doc.OnViewSummary();
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Summary), nullptr);
}

TEST(PlanDocumentFileName, TakesTheTextAfterTheLastSlashOrBackslash)
{
    // The name is the text after the last slash or backslash, whichever comes later; a string with
    // neither is returned whole.
    EXPECT_EQ(PlanDocument::FileNameOf("D:\\Plans\\home.pvo"), "home.pvo");
    EXPECT_EQ(PlanDocument::FileNameOf("/home/ann/plans/home.pvo"), "home.pvo");
    EXPECT_EQ(PlanDocument::FileNameOf("/mixed\\dir/x\\y.pvo"), "y.pvo");
    EXPECT_EQ(PlanDocument::FileNameOf("plain.pvo"), "plain.pvo");
}

}  // namespace
